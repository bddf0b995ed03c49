// S-1200 read from its INI text: the worker's sections, then each statement's
// (dmDev001…), their lists numbered inside the statement they belong to
// (itensRemun0010011002 is the second rubric of the first pay item of the
// first establishment of the first statement).
#include "esocial/events/EvtRemun.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/LeitorINI.h"

using namespace esS1200;

// Inside the event's namespace its group names win over the shared ones.
namespace esS1200 {
namespace {

using namespace campos;
using namespace leitura;

// A day of the month or a count of days: 0 to 255.
template <auto M, typename G = GrupoDe<M>>
void Dia(G& g, const TFonteDeCampos& f, const TChave& c) {
  if (const auto v = f.Inteiro(c)) {
    if (*v < 0 || *v > 255) f.Invalido(c, QString::number(*v));
    g.*M = static_cast<quint8>(*v);
  }
}

const TCampo<TeS1200IdeTrabalhador> kIdeTrabalhador[] = {
    {{"cpfTrab"}, Texto<&TideTrabalhador::cpfTrab, TeS1200IdeTrabalhador>},
    {{"nisTrab"}, Texto<&TideTrabalhador2::nisTrab, TeS1200IdeTrabalhador>},
};
const TCampo<TInfoComplem> kInfoComplem[] = {
    {{"nmTrab"}, Texto<&TInfoComplem::nmTrab>},
    {{"dtNascto", "0"}, Data<&TInfoComplem::dtNascto>},
};
// The previous employer as layout 2.5 named it…
const TCampo<TSucessaoVinc> kSucessaoAnterior[] = {
    {{"tpInscAnt", "1"}, Codigo<&TSucessaoVinc::tpInsc, StrToTpInsc>},
    {{"cnpjEmpregAnt"}, Texto<&TSucessaoVinc::nrInsc>},
    {{"matricAnt"}, Texto<&TSucessaoVinc::matricAnt>},
    {{"dtAdm", "0"}, Data<&TSucessaoVinc::dtAdm>},
    {{"observacao"}, Texto<&TSucessaoVinc::observacao>},
};
// …and as S-1.0 names it; read after the other, it prevails.
const TCampo<TSucessaoVinc> kSucessao[] = {
    {{"tpInsc", "1"}, Codigo<&TSucessaoVinc::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TSucessaoVinc::nrInsc>},
    {{"matricAnt"}, Texto<&TSucessaoVinc::matricAnt>},
    {{"dtAdm", "0"}, Data<&TSucessaoVinc::dtAdm>},
    {{"observacao"}, Texto<&TSucessaoVinc::observacao>},
};
const TCampo<TinfoIntermCollectionItem> kQtdDiasInterm[] = {
    {{"qtdDiasInterm"}, Dia<&TinfoIntermCollectionItem::qtdDiasInterm>},
};
const TCampo<TinfoIntermCollectionItem> kDiaInterm[] = {
    {{"dia"}, Dia<&TinfoIntermCollectionItem::dia>},
};
const TCampo<TDMDevCollectionItemS1200> kDmDev[] = {
    {{"ideDmDev"}, Texto<&TDMDevCollectionItemS1200::ideDmDev>},
    {{"codCateg", "0"}, Inteiro<&TDMDevCollectionItemS1200::codCateg>},
    {{"indRRA"}, Codigo<&TDMDevCollectionItemS1200::indRRA, StrToSimNaoFacultativo>},
};
const TCampo<TIdeEstabLotCollectionItemS1200> kIdeEstabLot[] = {
    {{"nrInsc"}, Texto<&TIdeEstabLotCollectionItemS1200::nrInsc>},
    {{"tpInsc", "1"}, Codigo<&TIdeEstabLotCollectionItemS1200::tpInsc, StrToTpInsc>},
    {{"codLotacao"}, Texto<&TIdeEstabLotCollectionItemS1200::codLotacao>},
};
const TCampo<TIdeEstabLotCollectionItemS1200> kQtdDiasAv[] = {
    {{"qtdDiasAv", "0"}, Inteiro<&TIdeEstabLotCollectionItemS1200::qtdDiasAv>},
};
// An absent Simples indicator is left out: only an employer of the Simples
// taxed as class 03 informs it, and no code may stand in for the clerk's.
const TCampo<TRemunPer1200CollectionItem> kRemunPer[] = {
    {{"matricula"}, Texto<&TRemunPerCollectionItem::matricula, TRemunPer1200CollectionItem>},
    {{"indSimples"}, Codigo<&TRemunPerCollectionItem::indSimples, StrToIndSimples, TRemunPer1200CollectionItem>},
};
const TCampo<TIdeADCCollectionItem> kIdeADC[] = {
    {{"dtAcConv", "0"}, Data<&TIdeADCCollectionItem::dtAcConv>},
    {{"tpAcConv", "A"}, Codigo<&TIdeADCCollectionItem::tpAcConv, StrToTpAcConv>},
    {{"compAcConv"}, Texto<&TIdeADCCollectionItem::compAcConv>},
    {{"dtEfAcConv", "0"}, Data<&TIdeADCCollectionItem::dtEfAcConv>},
    {{"dsc"}, Texto<&TIdeADCCollectionItem::dsc>},
    {{"remunSuc", "S"}, Codigo<&TIdeADCCollectionItem::remunSuc, StrToSimNao>},
};
const TCampo<TIdePeriodoCollectionItem> kIdePeriodo[] = {
    {{"perRef"}, Texto<&TIdePeriodoCollectionItem::perRef>},
};
const TCampo<TInfoTrabIntermCollectionItem> kInfoTrabInterm[] = {
    {{"codConv"}, Texto<&TInfoTrabIntermCollectionItem::codConv>},
};
const TCampo<TInfoComplCont> kInfoComplCont[] = {
    {{"codCBO"}, Texto<&TInfoComplCont::codCBO>},
    {{"natAtividade", "0"}, Codigo<&TInfoComplCont::natAtividade, StrToNatAtividade>},
    {{"qtdDiasTrab", "0"}, Inteiro<&TInfoComplCont::qtdDiasTrab>},
};

bool ExpensasInformadas(const TFonteDeCampos& f) {
  return f.Preenchido("vlrDespCustas") || f.Preenchido("vlrDespAdvogados");
}

void LeInfoAgNocivo(TLeitorDeGrupos& l, const QString& sufixo, TRemunPer1200CollectionItem& item) {
  l.Grupo(QStringLiteral("infoAgNocivo") + sufixo, "", Chave("grauExp"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kInfoAgNocivo, item.infoAgNocivo()); });
}

// The pay items of an establishment of the period have no key of their own
// to end them: item f exists while its first rubric, its first health-plan
// operator or its harmful agents are there.
void LeRemunPerApur(TLeitorDeGrupos& l, const TLeitorINI& ini, TIdeEstabLotCollectionItemS1200& estab,
                    const QString& de, bool apuraIR) {
  for (int f = 1; f <= 9; ++f) {
    const QString sufixo = de + QString::number(f);
    if (!ini.Ini().SecaoExiste(QStringLiteral("itensRemun") + sufixo + QStringLiteral("001")) &&
        !ini.Ini().SecaoExiste(QStringLiteral("detOper") + sufixo + QStringLiteral("01")) &&
        !ini.Ini().SecaoExiste(QStringLiteral("infoAgNocivo") + sufixo))
      return;
    TRemunPer1200CollectionItem& item = estab.remunPerApur.Novo();
    l.Grupo(QStringLiteral("remunPerApur") + sufixo, "", {}, kRemunPer, item);
    LeRubricas(l, QStringLiteral("itensRemun") + sufixo, item.itensRemun,
               apuraIR ? &kIndApurIR : &kIndApurIRInformado);
    LeInfoSaudeColet(l, sufixo, "nmDep", [&]() -> TInfoSaudeColet& { return item.infoSaudeColet(); });
    LeInfoAgNocivo(l, sufixo, item);
  }
}

// The agreements of earlier periods: ideADC > idePeriodo > ideEstabLot >
// remunPerAnt > rubrics, each list ended by its own key.
void LeInfoPerAnt(TLeitorDeGrupos& l, TDMDevCollectionItemS1200& dm, const QString& d, bool apuraIR) {
  Itens(
      l, QStringLiteral("ideADC") + d, 1, kIdeADC,
      [&]() -> TIdeADCCollectionItem& { return dm.infoPerAnt().ideADC.Novo(); },
      [&](TIdeADCCollectionItem& adc, const QString& b) {
        Itens(
            l, QStringLiteral("idePeriodo") + d + b, 3, kIdePeriodo,
            [&]() -> TIdePeriodoCollectionItem& { return adc.idePeriodo.Novo(); },
            [&](TIdePeriodoCollectionItem& periodo, const QString& p) {
              Itens(
                  l, QStringLiteral("ideEstabLot") + d + b + p, 3, kIdeEstabLot,
                  [&]() -> TIdeEstabLotCollectionItemS1200& { return periodo.ideEstabLot.Novo(); },
                  [&](TIdeEstabLotCollectionItemS1200& estab, const QString& e) {
                    Itens(
                        l, QStringLiteral("remunPerAnt") + d + b + p + e, 1, kRemunPer,
                        [&]() -> TRemunPer1200CollectionItem& { return estab.remunPerAnt.Novo(); },
                        [&](TRemunPer1200CollectionItem& item, const QString& j) {
                          const QString sufixo = d + b + p + e + j;
                          LeRubricas(l, QStringLiteral("itensRemun") + sufixo, item.itensRemun,
                                     apuraIR ? &kIndApurIR : &kIndApurIRInformado);
                          LeInfoAgNocivo(l, sufixo, item);
                        });
                  });
            });
      });
}

// From 07/2021 every rubric states its income-tax computation, an absent key
// the normal one, "0"; before, none does (the layout takes it only from then).
bool ApuraIR(const QString& perApur) {
  return perApur.size() == 4 ? perApur >= QLatin1String("2021") : perApur >= QLatin1String("2021-07");
}

void LeDmDev(TLeitorDeGrupos& l, const TLeitorINI& ini, TDMDevCollectionItemS1200& dm, const QString& d,
             bool apuraIR) {
  // The statement's court-ordered arrears exist only when the text gives them,
  // and their expenses only when one of them is typed.
  const QString rra = QStringLiteral("infoRRA") + d;
  if (ini.Ini().SecaoExiste(rra)) {
    l.Grupo(rra, "", {}, kInfoRRA, dm.infoRRA());
    l.Grupo(rra, "", ExpensasInformadas,
            [&](const TFonteDeCampos& f) { LeCampos(f, kDespProcJud, dm.infoRRA().despProcJud()); });
  }
  Itens(l, QStringLiteral("ideAdv") + d, 2, kIdeAdv,
        [&]() -> TIdeAdvCollectionItem& { return dm.infoRRA().ideAdv().Novo(); });
  Itens(
      l, QStringLiteral("ideEstabLot") + d, 3, kIdeEstabLot,
      [&]() -> TIdeEstabLotCollectionItemS1200& { return dm.infoPerApur().ideEstabLot.Novo(); },
      [&](TIdeEstabLotCollectionItemS1200& estab, const QString& e) {
        l.Grupo(QStringLiteral("ideEstabLot") + d + e, "", {}, kQtdDiasAv, estab);
        LeRemunPerApur(l, ini, estab, d + e, apuraIR);
      });
  LeInfoPerAnt(l, dm, d, apuraIR);
  Itens(l, QStringLiteral("infoTrabInterm") + d, 2, kInfoTrabInterm,
        [&]() -> TInfoTrabIntermCollectionItem& { return dm.infoTrabInterm.Novo(); });
  l.Grupo(QStringLiteral("infoComplCont") + d, "", Chave("codCBO"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kInfoComplCont, dm.infoComplCont()); });
}

}  // namespace
}  // namespace esS1200

bool TEvtRemun::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, VersaoDaConfiguracao());
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento3(g, ideEvento); });
  TeS1200IdeTrabalhador& trabalhador = ideTrabalhador;
  l.Grupo("ideTrabalhador", "", {}, kIdeTrabalhador, trabalhador);
  if (l.Grupo("infoMV", "", Chave("indMV"),
              [&](const TFonteDeCampos& f) { LeCampos(f, kInfoMV, trabalhador.infoMV()); }))
    Itens(l, QStringLiteral("remunOutrEmpr"), 3, "nrInsc", kRemunOutrEmpr,
          [&]() -> TRemunOutrEmprCollectionItem& { return trabalhador.infoMV().remunOutrEmpr.Novo(); });
  l.Grupo("infoComplem", "", Chave("nmTrab"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kInfoComplem, trabalhador.infoComplem()); });
  l.Grupo("sucessaoVinc", "", Chave("cnpjEmpregAnt"), [&](const TFonteDeCampos& f) {
    LeCampos(f, kSucessaoAnterior, trabalhador.infoComplem().sucessaoVinc());
  });
  l.Grupo("sucessaoVinc", "", Chave("nrInsc"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kSucessao, trabalhador.infoComplem().sucessaoVinc()); });
  Itens(l, QStringLiteral("procJudTrab"), 2, "nrProcJud", kProcJudTrab,
        [&]() -> TProcJudTrabCollectionItem& { return trabalhador.procJudTrab().Novo(); });
  l.Grupo("infoInterm", "", Chave("qtdDiasInterm"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kQtdDiasInterm, trabalhador.infoInterm().Novo()); });
  Itens(l, QStringLiteral("infoInterm"), 2, kDiaInterm,
        [&]() -> TinfoIntermCollectionItem& { return trabalhador.infoInterm().Novo(); });
  Itens(
      l, QStringLiteral("dmDev"), 3, kDmDev, [&]() -> TDMDevCollectionItemS1200& { return dmDev.Novo(); },
      [&](TDMDevCollectionItemS1200& dm, const QString& d) { LeDmDev(l, leitor, dm, d, ApuraIR(ideEvento.perApur)); });
  leitor.Conclui(*this);
  return true;
}
