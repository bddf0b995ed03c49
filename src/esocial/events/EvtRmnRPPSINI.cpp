// S-1202 read from its INI text: the servant, then each statement dmDev001…
// with its lists numbered inside it (itensRemun0010011001 is the first rubric
// of the first pay item of the first establishment of the first statement).
#include "esocial/events/EvtRmnRPPS.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"

using namespace esS1202;

namespace esS1202 {
namespace {

using namespace campos;
using namespace leitura;

const TCampo<TideTrabalhador> kIdeTrabalhador[] = {
    {{"cpfTrab"}, Texto<&TideTrabalhador::cpfTrab>},
};
const TCampo<TInfoComplem> kInfoComplem[] = {
    {{"nmTrab"}, Texto<&TInfoComplem::nmTrab>},
    {{"dtNascto", "0"}, Data<&TInfoComplem::dtNascto>},
};
const TCampo<TSucessaoVinc3> kSucessaoVinc[] = {
    {{"cnpjOrgaoAnt"}, Texto<&TSucessaoVinc3::cnpjOrgaoAnt>},
    {{"matricAnt"}, Texto<&TSucessaoVinc3::matricAnt>},
    {{"dtExercicio", "0"}, Data<&TSucessaoVinc3::dtExercicio>},
    {{"observacao"}, Texto<&TSucessaoVinc3::observacao>},
};
const TCampo<TDMDevCollectionItem> kDmDev[] = {
    {{"ideDmDev"}, Texto<&TDMDevCollectionItem::ideDmDev>},
    {{"codCateg", "0"}, Inteiro<&TDMDevCollectionItem::codCateg>},
    {{"indRRA"}, Codigo<&TDMDevCollectionItem::indRRA, StrToSimNaoFacultativo>},
};
const TCampo<TIdeEstabCollectionItem> kIdeEstab[] = {
    {{"nrInsc"}, Texto<&TIdeEstabCollectionItem::nrInsc>},
    {{"tpInsc", "1"}, Codigo<&TIdeEstabCollectionItem::tpInsc, StrToTpInsc>},
};
const TCampo<TRemunPerCollectionItem> kRemunPer[] = {
    {{"matricula"}, Texto<&TRemunPerCollectionItem::matricula>},
};
const TCampo<TIdePeriodoCollectionItem> kIdePeriodo[] = {
    {{"perRef"}, Texto<&TIdePeriodoCollectionItem::perRef>},
};
const TCampo<TInfoPerAnt> kInfoPerAnt[] = {
    {{"remunOrgSuc", "N"}, Codigo<&TInfoPerAnt::remunOrgSuc, StrToSimNao>},
};

// The establishments of `secao` and their pay items `grupo`, each with its rubrics.
void LeEstabelecimentos(TLeitorDeGrupos& l, const QString& sufixo, TParada parada, const QString& grupo,
                        const std::function<TIdeEstabCollection&()>& lista) {
  Itens(
      l, QStringLiteral("ideEstab") + sufixo, 3, parada, kIdeEstab,
      [&]() -> TIdeEstabCollectionItem& { return lista().Novo(); },
      [&](TIdeEstabCollectionItem& estab, const QString& e) {
        Itens(
            l, grupo + sufixo + e, 1, kRemunPer,
            [&]() -> TRemunPerCollectionItem& {
              return (grupo == QLatin1String("remunPerApur") ? estab.remunPerApur : estab.remunPerAnt).Novo();
            },
            [&](TRemunPerCollectionItem& item, const QString& f) {
              LeRubricas(l, QStringLiteral("itensRemun") + sufixo + e + f, item.itensRemun, &kIndApurIR);
            });
      });
}

void LeDmDev(TLeitorDeGrupos& l, const TLeitorINI& ini, TDMDevCollectionItem& dm, const QString& d) {
  LeInfoRRA(l, ini, d, "nrInsc", [&]() -> TInfoRRA& { return dm.infoRRA(); });
  LeEstabelecimentos(l, d, "nrInsc", QStringLiteral("remunPerApur"),
                     [&]() -> TIdeEstabCollection& { return dm.infoPerApur().ideEstab; });
  // Earlier periods exist only with their first idePeriodo: a statement of the
  // month alone has none.
  Itens(
      l, QStringLiteral("idePeriodo") + d, 3, kIdePeriodo,
      [&]() -> TIdePeriodoCollectionItem& { return dm.infoPerAnt().idePeriodo.Novo(); },
      [&](TIdePeriodoCollectionItem& periodo, const QString& p) {
        LeEstabelecimentos(l, d + p, "tpInsc", QStringLiteral("remunPerAnt"),
                           [&]() -> TIdeEstabCollection& { return periodo.ideEstab; });
      });
  if (dm.TemInfoPerAnt()) l.Grupo(QStringLiteral("infoPerAnt") + d, "", {}, kInfoPerAnt, dm.infoPerAnt());
}

}  // namespace
}  // namespace esS1202

bool TEvtRmnRPPS::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, VersaoDaConfiguracao());
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento3(g, ideEvento); });
  l.Grupo("ideTrabalhador", "", {}, kIdeTrabalhador, ideTrabalhador);
  l.Grupo("ideTrabalhador", "", Chave("nmTrab"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kInfoComplem, ideTrabalhador.infoComplem()); });
  // The earlier public body only when it is named.
  l.Grupo("sucessaoVinc", "", Chave("cnpjOrgaoAnt"), [&](const TFonteDeCampos& f) {
    LeCampos(f, kSucessaoVinc, ideTrabalhador.infoComplem().sucessaoVinc());
  });
  Itens(
      l, QStringLiteral("dmDev"), 3, kDmDev, [&]() -> TDMDevCollectionItem& { return dmDev.Novo(); },
      [&](TDMDevCollectionItem& dm, const QString& d) { LeDmDev(l, leitor, dm, d); });
  leitor.Conclui(*this);
  return true;
}
