#pragma once

#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/events/PeriodosDoDemonstrativo.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-1207; S-1200, S-1202 and S-1210 have classes of these names.
namespace esS1207 {

class TIdeBenef {
 public:
  QString cpfBenef;
};

class TIdeEstabCollectionItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  TRubricaCollection itensRemun;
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
  TIdePeriodoCollection idePeriodo;
};

class TDMDevCollectionItem : public TPeriodosDoDemonstrativo<TInfoPerApur, TInfoPerAnt> {
 public:
  QString ideDmDev;
  QString nrBeneficio;
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::vNaoInformado;
};
class TDMDevCollection : public TListaeSocial<TDMDevCollectionItem> {};

}  // namespace esS1207

// S-1207: the pension benefits a public employer's own regime paid to one
// beneficiary, per statement, for the period and for earlier periods. It has
// no reader of its XML: one loaded from XML is kept as it came.
class TEvtBenPrRP : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  esS1207::TIdeBenef ideBenef;
  esS1207::TDMDevCollection dmDev;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraIdeEstab(const esS1207::TIdeEstabCollection& lista);
};

class TS1207CollectionItem : public TItemDeEvento<TEvtBenPrRP, TTipoEvento::teS1207> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtBenPrRP& evtBenPrRP() const { return Evento(); }
};

class TS1207Collection : public TListaDeEventos<TS1207CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
