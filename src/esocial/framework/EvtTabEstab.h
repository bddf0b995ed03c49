#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1005: one establishment or construction work of the employer.
namespace s1005 {

class TIdeEstab {
 public:
  tpTpInsc tpInsc = tpTpInsc::v1;
  QString nrInsc;
  QString iniValid;
  QString fimValid;
};

class TinfoCaepf {
 public:
  tpTpCaepf tpCaepf = tpTpCaepf::v0;
};

class TInfoObra {
 public:
  tpIndSubstPatrObra indSubstPatrObra = tpIndSubstPatrObra::v0;
};

class TInfoEntEducCollectionItem {
 public:
  QString nrInsc;
};
class TInfoEntEducCollection : public TListaeSocial<TInfoEntEducCollectionItem> {};

class TInfoApr {
 public:
  QString nrProcJud;
  TInfoEntEducCollection infoEntEduc;
};

class TInfoPCD {
 public:
  QString nrProcJud;
};

class TInfoTrab {
 public:
  TInfoApr& infoApr() { return m_infoApr.Obtem(); }
  const TInfoApr* infoAprCriado() const { return m_infoApr.Criado(); }
  bool TemInfoApr() const { return m_infoApr.Existe(); }
  TInfoPCD& infoPCD() { return m_infoPCD.Obtem(); }
  const TInfoPCD* infoPCDCriado() const { return m_infoPCD.Criado(); }
  bool TemInfoPCD() const { return m_infoPCD.Existe(); }

 private:
  TSobDemanda<TInfoApr> m_infoApr;
  TSobDemanda<TInfoPCD> m_infoPCD;
};

class TDadosEstab {
 public:
  QString cnaePrep;
  QString cnpjResp;
  TAliqGilRat aliqGilrat;
  TInfoTrab infoTrab;
  TinfoCaepf& infoCaepf() { return m_infoCaepf.Obtem(); }
  const TinfoCaepf* infoCaepfCriado() const { return m_infoCaepf.Criado(); }
  bool TemInfoCaepf() const { return m_infoCaepf.Existe(); }
  TInfoObra& infoObra() { return m_infoObra.Obtem(); }
  const TInfoObra* infoObraCriado() const { return m_infoObra.Criado(); }
  bool TemInfoObra() const { return m_infoObra.Existe(); }

 private:
  TSobDemanda<TinfoCaepf> m_infoCaepf;
  TSobDemanda<TInfoObra> m_infoObra;
};

class TInfoEstab : public TComNovaValidade {
 public:
  TIdeEstab ideEstab;
  TDadosEstab& dadosEstab() { return m_dadosEstab.Obtem(); }
  const TDadosEstab* dadosEstabCriado() const { return m_dadosEstab.Criado(); }

 private:
  TSobDemanda<TDadosEstab> m_dadosEstab;
};

}  // namespace s1005

class TEvtTabEstab : public TEventoDeTabela {
 public:
  explicit TEvtTabEstab(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1005::TInfoEstab infoEstab;

  bool GeraXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1005CollectionItem : public TItemDeTabela<TEvtTabEstab, TTipoEvento::teS1005> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TEvtTabEstab& evtTabEstab() { return Evento(); }
};
class TS1005Collection : public TeSocialCollectionDe<TS1005CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
