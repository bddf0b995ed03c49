#include "esocial/events/EventoExcluido.h"

#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/Gerador.h"

namespace {

using namespace campos;

const TCampo<TEventoExcluido> kEventoExcluido[] = {
    {{"tpEvento"}, Codigo<&TEventoExcluido::tpEvento, StrToTipoEvento>},
    {{"nrRecEvt"}, Texto<&TEventoExcluido::nrRecEvt>},
};

}  // namespace

void LeEventoExcluido(TLeitorDeGrupos& leitor, TEventoExcluido& evento) {
  leitor.Grupo("infoExclusao", "", {}, kEventoExcluido, evento);
}

void GeraEventoExcluido(TGerador& gerador, const TEventoExcluido& evento) {
  gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, QStringLiteral("tpEvento"), 1, 6, 1,
                       TipoEventoToStr(evento.tpEvento));
  gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, QStringLiteral("nrRecEvt"), 1, 40, 1, evento.nrRecEvt);
}
