/*
 * Reads a benefit's reactivation from INI text and writes it as the evtReativBen XML. One table
 * drives each direction: the fields to read and the elements to write. LeINI hands LeReativBen to
 * the shared INI routine, and GeraXML gives MontaXML one callback for the event's identification
 * and one for the body.
 */
#include "esocial/events/EvtReativBen.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2418;

namespace {

using T = TTipoCampoXML;

const TElemento<TInfoReativ> kInfoReativ[] = {
    {T::tcData, "dtEfetReativ", 10, 10, 1, [](const TInfoReativ& r) -> QVariant { return r.dtEfetReativ; }},
    {T::tcData, "dtEfeito", 10, 10, 1, [](const TInfoReativ& r) -> QVariant { return r.dtEfeito; }},
};

using namespace campos;

const TCampo<TInfoReativ> kLeituraInfoReativ[] = {
    {{"dtEfetReativ", "0"}, Data<&TInfoReativ::dtEfetReativ>},
    {{"dtEfeito", "0"}, Data<&TInfoReativ::dtEfeito>},
};

// Fills only the event's own groups; parsing the text and finishing the event are left to
// LeINIPeloPlano, which receives this function.
void LeReativBen(TEvtReativBen& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeBeneficio(l, e.ideBeneficio);
  l.Grupo("infoReativ", "infoReativ", {}, kLeituraInfoReativ, e.infoReativ);
}

}  // namespace

bool TEvtReativBen::GeraXML() {
  return MontaXML(
      QStringLiteral("evtReativBen"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        // These calls set the order of the elements in the XML, so the benefit must precede
        // infoReativ.
        EscreveIdeBeneficio(Gerador, VersaoDF, ideBeneficio);
        GeraInfoReativ(infoReativ);
      });
}

void TEvtReativBen::GeraInfoReativ(const TInfoReativ& r) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("infoReativ"), {VersaoDF}, r, kInfoReativ);
}

bool TEvtReativBen::LeINI(const QString& textoOuArquivo) {
  return LeINIPeloPlano(*this, textoOuArquivo, LeReativBen);
}
