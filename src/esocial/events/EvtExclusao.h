#pragma once

#include <QString>

#include "esocial/events/EventoExcluido.h"
#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"

namespace s3000 {

// What is excluded: the event's type and receipt and, by its type, the
// worker and the period it concerned.
class TInfoExclusao : public TEventoExcluido {
 public:
  TideTrabalhador2 ideTrabalhador;
  TIdeFolhaPagto ideFolhaPagto;
};

// The key groups that name the excluded event to the government.
enum class TPeriodoDaExclusao { Nenhum, ApuracaoEPeriodo, SoPeriodo };
struct TChavesDaExclusao {
  bool trabalhador = false;
  TPeriodoDaExclusao periodo = TPeriodoDaExclusao::Nenhum;
};
TChavesDaExclusao ChavesDaExclusao(TTipoEvento tipo);

}  // namespace s3000

// S-3000: the exclusion of an event sent and accepted. It has no reader of its
// XML: one loaded from XML is kept as it came.
class TEvtExclusao : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento ideEvento;
  TIdeEmpregador ideEmpregador;
  s3000::TInfoExclusao infoExclusao;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);
};

class TS3000CollectionItem : public TItemDeEvento<TEvtExclusao, TTipoEvento::teS3000> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtExclusao& evtExclusao() const { return Evento(); }
};

class TS3000Collection : public TListaDeEventos<TS3000CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
