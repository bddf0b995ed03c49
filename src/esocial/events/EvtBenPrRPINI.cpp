// S-1207 read from its INI text: the beneficiary, then each statement
// dmDev001… with its establishments and their rubrics numbered inside it.
#include "esocial/events/EvtBenPrRP.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"

using namespace esS1207;

namespace esS1207 {
namespace {

using namespace campos;
using namespace leitura;

const TCampo<TIdeBenef> kIdeBenef[] = {
    {{"cpfBenef"}, Texto<&TIdeBenef::cpfBenef>},
};
// The keys found in the dmDev section itself. The periods and establishments have sections of
// their own, read by LeDmDev.
const TCampo<TDMDevCollectionItem> kDmDev[] = {
    {{"ideDmDev"}, Texto<&TDMDevCollectionItem::ideDmDev>},
    {{"nrBeneficio"}, Texto<&TDMDevCollectionItem::nrBeneficio>},
    {{"indRRA"}, Codigo<&TDMDevCollectionItem::indRRA, StrToSimNaoFacultativo>},
};
const TCampo<TIdeEstabCollectionItem> kIdeEstab[] = {
    {{"nrInsc"}, Texto<&TIdeEstabCollectionItem::nrInsc>},
    {{"tpInsc", "1"}, Codigo<&TIdeEstabCollectionItem::tpInsc, StrToTpInsc>},
};
const TCampo<TIdePeriodoCollectionItem> kIdePeriodo[] = {
    {{"perRef"}, Texto<&TIdePeriodoCollectionItem::perRef>},
};

// The suffix carries the numbers of the enclosing sections. In statement 001, establishment 002 of
// the current period is ideEstab001002 and its rubrics start with itensRemun001002; inside earlier
// period 003 the same establishment is ideEstab001003002. The list comes as a function so that the
// group owning it is asked for only when an item is to be added, not on entry.
void LeEstabelecimentos(TLeitorDeGrupos& l, const QString& sufixo,
                        const std::function<TIdeEstabCollection&()>& lista) {
  Itens(
      l, QStringLiteral("ideEstab") + sufixo, 3, kIdeEstab,
      [&]() -> TIdeEstabCollectionItem& { return lista().Novo(); },
      [&](TIdeEstabCollectionItem& estab, const QString& e) {
        LeRubricas(l, QStringLiteral("itensRemun") + sufixo + e, estab.itensRemun, &kIndApurIR);
      });
}

void LeDmDev(TLeitorDeGrupos& l, const TLeitorINI& ini, TDMDevCollectionItem& dm, const QString& d) {
  LeInfoRRA(l, ini, d, "nrInsc", [&]() -> TInfoRRA& { return dm.infoRRA(); });
  // Calling infoPerApur() here directly would touch the group even for a statement without
  // establishments, and GeraXML writes the group whenever infoPerApurCriado returns one. The
  // lambda puts the call off.
  LeEstabelecimentos(l, d, [&]() -> TIdeEstabCollection& { return dm.infoPerApur().ideEstab; });
  Itens(
      l, QStringLiteral("idePeriodo") + d, 3, kIdePeriodo,
      [&]() -> TIdePeriodoCollectionItem& { return dm.infoPerAnt().idePeriodo.Novo(); },
      [&](TIdePeriodoCollectionItem& periodo, const QString& p) {
        // The period already exists at this point, so its list can be returned directly. Joining d
        // and p keeps equal period numbers of different statements apart.
        LeEstabelecimentos(l, d + p, [&]() -> TIdeEstabCollection& { return periodo.ideEstab; });
      });
}

}  // namespace
}  // namespace esS1207

// The header and the beneficiary are read first, then the statements, and Conclui comes last
// because it receives the event with its groups filled. The result is true whenever the reading
// reaches the end.
bool TEvtBenPrRP::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, VersaoDaConfiguracao());
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento3(g, ideEvento); });
  l.Grupo("ideBenef", "", {}, kIdeBenef, ideBenef);
  // The number d of each statement is passed down to LeDmDev, which builds from it the names of
  // all nested sections.
  Itens(
      l, QStringLiteral("dmDev"), 3, kDmDev, [&]() -> TDMDevCollectionItem& { return dmDev.Novo(); },
      [&](TDMDevCollectionItem& dm, const QString& d) { LeDmDev(l, leitor, dm, d); });
  leitor.Conclui(*this);
  return true;
}
