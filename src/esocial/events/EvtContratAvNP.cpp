/*
 * Writes the S-1270 event as XML and fills it from INI text. Two tables describe the same
 * remunAvNP record, one for each direction, and GeraXML and LeINI hand them to shared routines
 * that do the field work. A field added to the record therefore needs a row in both tables, or it
 * is read and not written, or the reverse.
 */
#include "esocial/events/EvtContratAvNP.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/EscritaDeGrupos.h"

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;
using namespace campos;
using namespace leitura;

QVariant Quantia(const TNumeroDecimal& n) { return QVariant::fromValue(n); }

// tpInsc is turned into its code text and then into a number, because its row is declared as an
// integer; the amounts pass through Quantia to become variants.
const TElemento<TRemunAvNPItem> kRemunAvNP[] = {
    {T::tcInteiro, "tpInsc", 1, 1, 1, [](const TRemunAvNPItem& r) -> QVariant { return TpInscToStr(r.tpInsc).toInt(); }},
    {T::tcTexto, "nrInsc", 1, 15, 1, [](const TRemunAvNPItem& r) -> QVariant { return r.nrInsc; }},
    {T::tcTexto, "codLotacao", 1, 30, 1, [](const TRemunAvNPItem& r) -> QVariant { return r.codLotacao; }},
    {T::tcDecimal2, "vrBcCp00", 1, 14, 1, [](const TRemunAvNPItem& r) { return Quantia(r.vrBcCp00); }},
    {T::tcDecimal2, "vrBcCp15", 1, 14, 1, [](const TRemunAvNPItem& r) { return Quantia(r.vrBcCp15); }},
    {T::tcDecimal2, "vrBcCp20", 1, 14, 1, [](const TRemunAvNPItem& r) { return Quantia(r.vrBcCp20); }},
    {T::tcDecimal2, "vrBcCp25", 1, 14, 1, [](const TRemunAvNPItem& r) { return Quantia(r.vrBcCp25); }},
    {T::tcDecimal2, "vrBcCp13", 1, 14, 1, [](const TRemunAvNPItem& r) { return Quantia(r.vrBcCp13); }},
    {T::tcDecimal2, "vrBcFgts", 1, 14, 1, [](const TRemunAvNPItem& r) { return Quantia(r.vrBcFgts); }},
    {T::tcDecimal2, "vrDescCP", 1, 14, 1, [](const TRemunAvNPItem& r) { return Quantia(r.vrDescCP); }},
};

const TCampo<TRemunAvNPItem> kRemunAvNPINI[] = {
    {{"tpInsc"}, Codigo<&TRemunAvNPItem::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TRemunAvNPItem::nrInsc>},
    {{"codLotacao"}, Texto<&TRemunAvNPItem::codLotacao>},
    {{"vrBcCp00"}, Decimal<&TRemunAvNPItem::vrBcCp00>},
    {{"vrBcCp15"}, Decimal<&TRemunAvNPItem::vrBcCp15>},
    {{"vrBcCp20"}, Decimal<&TRemunAvNPItem::vrBcCp20>},
    {{"vrBcCp25"}, Decimal<&TRemunAvNPItem::vrBcCp25>},
    {{"vrBcCp13"}, Decimal<&TRemunAvNPItem::vrBcCp13>},
    {{"vrBcFgts"}, Decimal<&TRemunAvNPItem::vrBcFgts>},
    {{"vrDescCP"}, Decimal<&TRemunAvNPItem::vrDescCP>},
};

}  // namespace

bool TEvtContratAvNP::GeraXML() {
  return MontaXML(
      QStringLiteral("evtContratAvNP"), ideEmpregador,
      [this] {
        // The last two flags are opposites: layout 2.5 passes true and false, S-1.0 and later
        // false and true.
        const bool s1 = VersaoDF >= V::veS01_00_00;
        GeraIdeEvento3(ideEvento, true, !s1, s1);
      },
      [this] {
        EscreveLista(Gerador, remunAvNP, QStringLiteral("remunAvNP"), 999, QStringLiteral("Lista de Remuneração"),
                     [this](const TRemunAvNPItem& item) {
                       EscreveGrupoDeElementos(Gerador, QStringLiteral("remunAvNP"), {VersaoDF}, item, kRemunAvNP);
                     });
      });
}

bool TEvtContratAvNP::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  // Reading goes by the layout version in the component's configuration, while GeraXML tests the
  // event's own VersaoDF.
  TLeitorDeGruposINI l(leitor, ComponenteeSocial()->Configuracoes().Geral().VersaoDF);
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento3(g, ideEvento); });
  // The lambda supplies a newly added list item for the reader to fill.
  Itens(l, QStringLiteral("remunAvNP"), 3, kRemunAvNPINI, [&]() -> TRemunAvNPItem& { return remunAvNP.Novo(); });
  // Comes last because it finishes the event with what has been read; a group read after it would
  // come too late.
  leitor.Conclui(*this);
  return true;
}
