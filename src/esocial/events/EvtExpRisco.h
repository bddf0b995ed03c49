#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// The groups of S-2240, the worker's working conditions and the harmful
// agents he meets.
namespace s2240 {

class TInfoAmbCollectionItem {
 public:
  // Only the layouts before S-1.0 name the environment by its code.
  QString codAmb;
  tpLocalAmb localAmb{};
  QString dscSetor;
  tpTpInsc tpInsc{};
  QString nrInsc;
};
class TInfoAmbCollection : public TListaeSocial<TInfoAmbCollectionItem> {};

class TInfoAtiv {
 public:
  QString dscAtivDes;
};

class TEpiCollectionItem {
 public:
  QString caEPI;
  QString dscEPI;
  tpSimNao medProtecao{};
  tpSimNao condFuncto{};
  tpSimNao usoInint{};
  tpSimNao przValid{};
  tpSimNao periodicTroca{};
  tpSimNao higienizacao{};
  QString docAval;
};
class TEpiCollection : public TListaeSocial<TEpiCollectionItem> {};

class TEpiCompl {
 public:
  tpSimNaoFacultativo medProtecao{};
  tpSimNaoFacultativo condFuncto{};
  tpSimNaoFacultativo usoInint{};
  tpSimNaoFacultativo przValid{};
  tpSimNaoFacultativo periodicTroca{};
  tpSimNaoFacultativo higienizacao{};
};

class TEpcEpi {
 public:
  tpUtilizEPC utilizEPC{};
  tpSimNao eficEpc{};
  tpUtilizEPI utilizEPI{};
  tpSimNaoFacultativo eficEpi{};
  TEpiCompl epiCompl;

  TEpiCollection& epi() { return m_epi.Obtem(); }
  bool TemEpi() const { return m_epi.Existe(); }
  const TEpiCollection* epiCriado() const { return m_epi.Criado(); }

 private:
  TSobDemanda<TEpiCollection> m_epi;
};

class TAgNocCollectionItem {
 public:
  QString codAgNoc;
  QString dscAgNoc;
  tpTpAval tpAval{};
  TNumeroDecimal intConc;
  TNumeroDecimal limTol;
  int unMed = 0;
  QString tecMedicao;
  QString nrProcJud;
  TEpcEpi epcEpi;
};
class TAgNocCollection : public TListaeSocial<TAgNocCollectionItem> {};

class TRespRegCollectionItem {
 public:
  QString cpfResp;
  QString nisResp;
  QString nmResp;
  tpIdeOC ideOC{};
  QString dscOC;
  QString nrOC;
  QString ufOC;
};
class TRespRegCollection : public TListaeSocial<TRespRegCollectionItem> {};

class TObs {
 public:
  QString metErg;
  QString obsCompl;
};

class TinfoExpRisco {
 public:
  QDate dtIniCondicao;
  QDate dtFimCondicao;
  TInfoAmbCollection infoAmb;
  TInfoAtiv infoAtiv;
  TAgNocCollection agNoc;
  TRespRegCollection respReg;
  TObs obs;
};

}  // namespace s2240

// S-2240: the working conditions of a worker from a date on.
class TEvtExpRisco : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2240::TinfoExpRisco infoExpRisco;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);
  // The event's XML read back into its groups, every environment and agent;
  // false, and nothing read, when it holds no evtExpRisco.
  bool LeXML();

  void GeraInfoExpRisco(const s2240::TinfoExpRisco& info);
  void GeraInfoAmb(const s2240::TInfoAmbCollection& infoAmb);
  void GeraInfoAtiv(const s2240::TInfoAtiv& infoAtiv);
  void GeraAgNoc(const s2240::TAgNocCollection& agNoc);
  void GeraEpcEpi(const s2240::TEpcEpi& epcEpi);
  void GeraEpi(const s2240::TEpiCollection& epi);
  void GeraEpiCompl(const s2240::TEpiCompl& epiCompl);
  void GeraRespReg(const s2240::TRespRegCollection& respReg);
  void GeraObs(const s2240::TObs& obs);
};

class TS2240CollectionItem : public TItemDeEvento<TEvtExpRisco, TTipoEvento::teS2240> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtExpRisco& evtExpRisco() const { return Evento(); }
};

class TS2240Collection : public TListaDeEventos<TS2240CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
