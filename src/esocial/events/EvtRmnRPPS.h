#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/events/PeriodosDoDemonstrativo.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/eSocialEvento.h"

// The servant's earlier public body, when the link came from another one.
class TSucessaoVinc3 {
 public:
  QString cnpjOrgaoAnt;
  QString matricAnt;
  QDate dtExercicio;
  QString observacao;
};

class TRemunPerApur1202Collection : public TListaeSocial<TRemunPerCollectionItem> {};

// The groups of S-1202; S-1200 and S-1207 have classes of these names.
namespace esS1202 {

class TInfoComplem {
 public:
  QString nmTrab;
  QDate dtNascto;

  TSucessaoVinc3& sucessaoVinc() { return m_sucessaoVinc.Obtem(); }
  bool TemSucessaoVinc() const { return m_sucessaoVinc.Existe(); }
  const TSucessaoVinc3* sucessaoVincCriado() const { return m_sucessaoVinc.Criado(); }

 private:
  TSobDemanda<TSucessaoVinc3> m_sucessaoVinc;
};

class TIdeEstabCollectionItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  TRemunPerApur1202Collection remunPerApur;
  TRemunPerApur1202Collection remunPerAnt;
};
class TIdeEstabCollection : public TListaeSocial<TIdeEstabCollectionItem> {};

class TInfoPerApur {
 public:
  TIdeEstabCollection ideEstab;
};

class TIdePeriodoCollectionItem {
 public:
  QString perRef;
  TIdeEstabCollection ideEstab;
};
class TIdePeriodoCollection : public TListaeSocial<TIdePeriodoCollectionItem> {};

class TInfoPerAnt {
 public:
  tpSimNao remunOrgSuc = tpSimNao::vN;
  TIdePeriodoCollection idePeriodo;
};

class TDMDevCollectionItem : public TPeriodosDoDemonstrativo<TInfoPerApur, TInfoPerAnt> {
 public:
  QString ideDmDev;
  int codCateg = 0;
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::vNaoInformado;
};
class TDMDevCollection : public TListaeSocial<TDMDevCollectionItem> {};

}  // namespace esS1202

class TeS1202IdeTrabalhador : public TideTrabalhador {
 public:
  esS1202::TInfoComplem& infoComplem() { return m_infoComplem.Obtem(); }
  bool TemInfoComplem() const { return m_infoComplem.Existe(); }
  const esS1202::TInfoComplem* infoComplemCriado() const { return m_infoComplem.Criado(); }

 private:
  TSobDemanda<esS1202::TInfoComplem> m_infoComplem;
};

// S-1202: the pay of a servant of a public employer's own pension regime, per
// statement, for the period and for earlier periods. It has no reader of its
// XML: one loaded from XML is kept as it came.
class TEvtRmnRPPS : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  TeS1202IdeTrabalhador ideTrabalhador;
  esS1202::TDMDevCollection dmDev;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraIdeTrabalhador();
  void GeraDmDev();
  // `grupo` names the pay items: remunPerApur or remunPerAnt.
  void GeraIdeEstab(const esS1202::TIdeEstabCollection& lista, const QString& grupo);
};

class TS1202CollectionItem : public TItemDeEvento<TEvtRmnRPPS, TTipoEvento::teS1202> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtRmnRPPS& evtRmnRPPS() const { return Evento(); }
};

class TS1202Collection : public TListaDeEventos<TS1202CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
