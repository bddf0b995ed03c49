/*
 * Reads a worker's reinstatement from INI text and writes it as the evtReintegr XML. One table
 * lists the keys to read and another the elements to write, the latter with conditions on the kind
 * of reinstatement and on the layout. LeINI passes LeReintegr to the shared INI routine, while
 * GeraXML gives MontaXML the callbacks that write the groups.
 */
#include "esocial/events/EvtReintegr.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2298;

namespace {

using T = TTipoCampoXML;

// The functions at the end of some rows decide whether the element applies. With tpReint v2 the
// law number applies and the court case number does not; with a kind other than v1 and v2, neither
// does.
const TElemento<TInfoReintegr> kInfoReintegr[] = {
    {T::tcTexto, "tpReint", 1, 1, 1, [](const TInfoReintegr& i) -> QVariant { return TpReintToStr(i.tpReint); }},
    {T::tcTexto, "nrProcJud", 1, 20, 0, [](const TInfoReintegr& i) -> QVariant { return i.nrProcJud; },
     [](const TInfoReintegr& i, const TContextoDaEscrita&) { return i.tpReint == tpTpReint::v1; }},
    {T::tcTexto, "nrLeiAnistia", 5, 13, 0, [](const TInfoReintegr& i) -> QVariant { return i.nrLeiAnistia; },
     [](const TInfoReintegr& i, const TContextoDaEscrita&) { return i.tpReint == tpTpReint::v2; }},
    {T::tcData, "dtEfetRetorno", 10, 10, 1, [](const TInfoReintegr& i) -> QVariant { return i.dtEfetRetorno; }},
    {T::tcData, "dtEfeito", 10, 10, 1, [](const TInfoReintegr& i) -> QVariant { return i.dtEfeito; }},
    {T::tcTexto, "indPagtoJuizo", 1, 1, 1,
     [](const TInfoReintegr& i) -> QVariant { return SimNaoToStr(i.indPagtoJuizo); }, AteV25<TInfoReintegr>},
};

using namespace campos;

// A kind outside the table stops the reading: it never becomes a court
// decision nobody stated.
const TCampo<TInfoReintegr> kLeituraInfoReintegr[] = {
    {{"tpReint", "1"}, Codigo<&TInfoReintegr::tpReint, StrToTpReint>},
    {{"nrProcJud"}, Texto<&TInfoReintegr::nrProcJud>},
    {{"nrLeiAnistia", "LEI6683_1979"}, Texto<&TInfoReintegr::nrLeiAnistia>},
    {{"dtEfetRetorno", "0"}, Data<&TInfoReintegr::dtEfetRetorno>},
    {{"dtEfeito", "0"}, Data<&TInfoReintegr::dtEfeito>},
    {{"indPagtoJuizo", "S"}, Codigo<&TInfoReintegr::indPagtoJuizo, StrToSimNao>},
};

// Reads both nrProcJud and nrLeiAnistia whatever the kind is. One that does not match tpReint
// stays in the object, and the conditions in the writing table keep it out of the XML.
void LeReintegr(TEvtReintegr& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeVinculoSemCategoria(l, e.ideVinculo);
  l.Grupo("infoReintegr", "infoReintegr", {}, kLeituraInfoReintegr, e.infoReintegr);
}

}  // namespace

bool TEvtReintegr::GeraXML() {
  return MontaXML(
      QStringLiteral("evtReintegr"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeVinculo(ideVinculo, true);
        GeraInfoReintegr(infoReintegr);
      });
}

// Passes the layout version along with the group, because the condition on indPagtoJuizo depends
// on it.
void TEvtReintegr::GeraInfoReintegr(const TInfoReintegr& info) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("infoReintegr"), {VersaoDF}, info, kInfoReintegr);
}

bool TEvtReintegr::LeINI(const QString& textoOuArquivo) { return LeINIPeloPlano(*this, textoOuArquivo, LeReintegr); }
