#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2210, the work accident report (CAT).
namespace s2210 {

class TideLocalAcid {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
};

class TLocalAcidente {
 public:
  tpTpLocal tpLocal{};
  QString dscLocal;
  // Only the layouts before S-1.0 carry the work environment's code.
  QString codAmb;
  QString tpLograd;
  QString dscLograd;
  QString nrLograd;
  QString complemento;
  QString bairro;
  QString cep;
  int codMunic = 0;
  QString uf;
  QString pais;
  QString codPostal;
  TideLocalAcid ideLocalAcid;
};

class TParteAtingidaItem {
 public:
  int codParteAting = 0;
  tpLateralidade lateralidade{};
};
class TParteAtingidaCollection : public TListaeSocial<TParteAtingidaItem> {};

class TAgenteCausadorItem {
 public:
  int codAgntCausador = 0;
};
class TAgenteCausadorCollection : public TListaeSocial<TAgenteCausadorItem> {};

class TAtestado {
 public:
  QString codCNES;
  QDate dtAtendimento;
  // hhmm.
  QString hrAtendimento;
  tpSimNao indInternacao{};
  int durTrat = 0;
  tpSimNao indAfast{};
  int dscLesao = 0;
  QString dscCompLesao;
  QString diagProvavel;
  QString codCID;
  QString observacao;
  TEmitente emitente;
};

class TCatOrigem {
 public:
  QString nrRecCatOrig;
};

class TCat {
 public:
  QDate dtAcid;
  QString tpAcid;
  QString hrAcid;
  QString hrsTrabAntesAcid;
  tpTpCat tpCat{};
  tpSimNao indCatObito{};
  QDate dtObito;
  tpSimNao indComunPolicia{};
  int codSitGeradora = 0;
  tpIniciatCAT iniciatCAT{};
  QString obsCAT;
  QDate ultDiaTrab;
  tpSimNao houveAfast{};
  TLocalAcidente localAcidente;
  TParteAtingidaCollection parteAtingida;
  TAgenteCausadorCollection agenteCausador;
  TAtestado atestado;
  TCatOrigem catOrigem;
};

// The last day worked and whether a leave followed are asked only of
// accidents from the day the government started to take them: 16/01/2023 in
// production, 16/01/2022 in restricted production.
bool InformaUltimoDiaTrabalhado(const QDate& dtAcid, bool producao);

}  // namespace s2210

// S-2210: the report of one worker's work accident.
class TEvtCAT : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2210::TCat cat;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);
  // The event's XML read back into its groups; false, and nothing read, when
  // it holds no evtCAT.
  bool LeXML();

  void GeraCAT(const s2210::TCat& cat);
  void GeraLocalAcidente(const s2210::TLocalAcidente& local);
  void GeraIdeLocalAcid(const s2210::TideLocalAcid& ideLocalAcid);
  void GeraParteAtingida(const s2210::TParteAtingidaCollection& partes);
  void GeraAgenteCausador(const s2210::TAgenteCausadorCollection& agentes);
  void GeraAtestado(const s2210::TAtestado& atestado);
  void GeraCatOrigem(const s2210::TCatOrigem& catOrigem);
};

class TS2210CollectionItem : public TItemDeEvento<TEvtCAT, TTipoEvento::teS2210> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtCAT& evtCAT() const { return Evento(); }
};

class TS2210Collection : public TListaDeEventos<TS2210CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
