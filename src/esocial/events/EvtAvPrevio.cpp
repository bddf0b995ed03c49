/*
 * Writes a notice of termination, its cancellation or both as XML, and fills the same groups from
 * INI text. Each group has two tables: one lists its elements in writing order with type, size
 * limits and getter, the other ties each INI key to the member that receives it. LeINI hands
 * LeAvPrevio to the shared reading routine, while GeraXML walks the groups already in memory. The
 * first date of each group links both ways, since it is the key on reading and decides on writing
 * whether the group appears.
 */
#include "esocial/events/EvtAvPrevio.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2250;

namespace {

using T = TTipoCampoXML;

// The rows are written in this order, so moving one moves its element in the XML. The 1 or 0
// before the getter marks the element as required or optional: both dates are required, the note
// is not.
const TElemento<TDetAvPrevio> kDetAvPrevio[] = {
    {T::tcData, "dtAvPrv", 10, 10, 1, [](const TDetAvPrevio& d) -> QVariant { return d.dtAvPrv; }},
    {T::tcData, "dtPrevDeslig", 10, 10, 1, [](const TDetAvPrevio& d) -> QVariant { return d.dtPrevDeslig; }},
    {T::tcTexto, "observacao", 1, 255, 0, [](const TDetAvPrevio& d) -> QVariant { return d.observacao; }},
};
const TElemento<TCancAvPrevio> kCancAvPrevio[] = {
    {T::tcData, "dtCancAvPrv", 10, 10, 1, [](const TCancAvPrevio& c) -> QVariant { return c.dtCancAvPrv; }},
    {T::tcTexto, "observacao", 1, 255, 0, [](const TCancAvPrevio& c) -> QVariant { return c.observacao; }},
};

using namespace campos;

const TCampo<TDetAvPrevio> kLeituraDetAvPrevio[] = {
    {{"dtAvPrv"}, Data<&TDetAvPrevio::dtAvPrv>},
    {{"dtPrevDeslig", "0"}, Data<&TDetAvPrevio::dtPrevDeslig>},
    {{"observacao"}, Texto<&TDetAvPrevio::observacao>},
};
const TCampo<TCancAvPrevio> kLeituraCancAvPrevio[] = {
    {{"dtCancAvPrv"}, Data<&TCancAvPrevio::dtCancAvPrv>},
    {{"observacao"}, Texto<&TCancAvPrevio::observacao>},
};

void LeAvPrevio(TEvtAvPrevio& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeVinculoSemCategoria(l, e.ideVinculo);
  // The key is the same date that GeraInfoAvPrevio tests, so a notice read without it would not be
  // written either.
  l.Grupo("detAvPrevio", "infoAvPrevio/detAvPrevio", Chave("dtAvPrv"), kLeituraDetAvPrevio,
          e.infoAvPrevio.detAvPrevio);
  l.Grupo("cancAvPrevio", "infoAvPrevio/cancAvPrevio", Chave("dtCancAvPrv"), kLeituraCancAvPrevio,
          e.infoAvPrevio.cancAvPrevio);
}

}  // namespace

bool TEvtAvPrevio::GeraXML() {
  return MontaXML(
      QStringLiteral("evtAvPrevio"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeVinculo(ideVinculo, true);
        GeraInfoAvPrevio(infoAvPrevio);
      });
}

void TEvtAvPrevio::GeraInfoAvPrevio(const TInfoAvPrevio& info) {
  Gerador.EscreveGrupo(QStringLiteral("infoAvPrevio"));
  // The two tests are independent: with both dates both groups come out, and with neither
  // infoAvPrevio is written with nothing inside.
  if (DataInformada(info.detAvPrevio.dtAvPrv)) GeraDetAvPrevio(info.detAvPrevio);
  if (DataInformada(info.cancAvPrevio.dtCancAvPrv)) GeraCancAvPrevio(info.cancAvPrevio);
  Gerador.EscreveGrupo(QStringLiteral("/infoAvPrevio"));
}

void TEvtAvPrevio::GeraDetAvPrevio(const TDetAvPrevio& aviso) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("detAvPrevio"), {VersaoDF}, aviso, kDetAvPrevio);
}

void TEvtAvPrevio::GeraCancAvPrevio(const TCancAvPrevio& cancelamento) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("cancAvPrevio"), {VersaoDF}, cancelamento, kCancAvPrevio);
}

bool TEvtAvPrevio::LeINI(const QString& textoOuArquivo) { return LeINIPeloPlano(*this, textoOuArquivo, LeAvPrevio); }
