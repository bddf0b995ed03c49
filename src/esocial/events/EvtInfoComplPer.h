#pragma once

#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

class TInfoSubstPatr {
 public:
  tpIndSubstPatr indSubstPatr{};
  TNumeroDecimal percRedContrib;
};

class TInfoAtivConcom {
 public:
  TNumeroDecimal fatorMes;
  TNumeroDecimal fator13;
};

class TInfoSubstPatrOpPortItem {
 public:
  QString cnpjOpPortuario;
  QString codLotacao;
};
class TInfoSubstPatrOpPortColecao : public TListaeSocial<TInfoSubstPatrOpPortItem> {};

class TinfoPercTransf11096 {
 public:
  int percTransf = 0;
};

// S-1280: the period's complementary information (contribution substitution,
// port operators, concurrent activities, transfer percentage). It has no
// reader of its XML: one loaded from XML is kept as it came.
class TEvtInfoComplPer : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;

  TInfoSubstPatr& infoSubstPatr() { return m_infoSubstPatr.Obtem(); }
  bool TemInfoSubstPatr() const { return m_infoSubstPatr.Existe(); }
  TInfoAtivConcom& infoAtivConcom() { return m_infoAtivConcom.Obtem(); }
  bool TemInfoAtivConcom() const { return m_infoAtivConcom.Existe(); }
  TInfoSubstPatrOpPortColecao& infoSubstPatrOpPort() { return m_infoSubstPatrOpPort.Obtem(); }
  bool TemInfoSubstPatrOpPort() const { return m_infoSubstPatrOpPort.Existe(); }
  TinfoPercTransf11096& infoPercTransf11096() { return m_infoPercTransf11096.Obtem(); }
  bool TemInfoPercTransf11096() const { return m_infoPercTransf11096.Existe(); }

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  TSobDemanda<TInfoSubstPatr> m_infoSubstPatr;
  TSobDemanda<TInfoAtivConcom> m_infoAtivConcom;
  TSobDemanda<TInfoSubstPatrOpPortColecao> m_infoSubstPatrOpPort;
  TSobDemanda<TinfoPercTransf11096> m_infoPercTransf11096;
};

class TS1280CollectionItem : public TItemDeEvento<TEvtInfoComplPer, TTipoEvento::teS1280> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtInfoComplPer& evtInfoComplPer() const { return Evento(); }
};
class TS1280Collection : public TListaDeEventos<TS1280CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
