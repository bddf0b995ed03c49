#pragma once

#include <QDate>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"

// S-2206: the new contract of a worker with an employment link, from a date
// on. There is no reader of its XML: a loaded S-2206 keeps its text.
namespace s2206 {

class TServPubl {
 public:
  tpMtvAlter mtvAlter = tpMtvAlter::v1;
};

// The shared contract and, for a public servant, why it changed.
class TInfoContratoS2206 : public TInfoContrato {
 public:
  TServPubl& servPubl() { return m_servPubl.Obtem(); }
  bool TemServPubl() const { return m_servPubl.Existe(); }
  const TServPubl* servPublCriado() const { return m_servPubl.Criado(); }

 private:
  TSobDemanda<TServPubl> m_servPubl;
};

class TAltContratual {
 public:
  QDate dtAlteracao;
  QDate dtEf;
  QString dscAlt;
  // Only tpRegPrev is written.
  TVinculo vinculo;
  TInfoRegimeTrab infoRegimeTrab;
  TInfoContratoS2206 infoContrato;
};

}  // namespace s2206

class TEvtAltContratual : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2206::TAltContratual& altContratual() { return m_altContratual; }
  const s2206::TAltContratual& altContratual() const { return m_altContratual; }

  // A failure is raised again as "ID: <Id>" CR LF " <mensagem>".
  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  void GeraAltContratual();
  void GeraInfoCeletista(const TInfoCeletista& infoCeletista);
  void GeraTrabTemporario(const TTrabTemporario& trabTemporario);
  void GeraInfoEstatutario(const TInfoEstatutario& infoEstatutario);
  void GeraInfoContrato(const s2206::TInfoContratoS2206& infoContrato);
  void GeraServPubl(const s2206::TServPubl& servPubl);

 private:
  s2206::TAltContratual m_altContratual;
};

class TS2206CollectionItem : public TItemDeEvento<TEvtAltContratual, TTipoEvento::teS2206> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtAltContratual& evtAltContratual() const { return Evento(); }
};

class TS2206Collection : public TListaDeEventos<TS2206CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
