// S-1210 read from its INI text: the payments infoPgto01… (or infoPgto001…
// when the first has no two-digit section), their details numbered inside
// them, then the complementary income-tax blocks infoDep01001…, each adding
// to the beneficiary's one infoIRComplem.
#include "esocial/events/CamposDoIRComplementar.h"
#include "esocial/events/EvtPgtos.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/LeitorINI.h"

using namespace esS1210;

namespace esS1210 {
namespace {

using namespace campos;
using namespace leitura;

// The lists the layout ends only at "FIM": a leading key present but empty
// still makes an item.
TParada SoFim(const char* chave) { return {chave, TFimDaLista::SoFim}; }

// The income type as a whole number; one that is not is taken as 1 (kept as
// the layout reads it, for review).
template <auto M, typename G = GrupoDe<M>>
void TipoDeRendimento(G& g, const TFonteDeCampos& f, const TChave& c) {
  // When the source yields no text the field keeps its default; the fallback to 1 applies only to
  // text that is there.
  if (const auto v = f.Texto(c)) {
    bool ok = false;
    // toInt clears ok for text that is not entirely a number: "12" gives 12, while "1A" gives 1
    // through the fallback and not through its first digit.
    const int numero = v->toInt(&ok);
    g.*M = ok ? numero : 1;
  }
}

// The dependant's type as offices type it: "3" is "03".
tpTpDep TipoDeDependente(bool& ok, const QString& texto) {
  // Only a single character gets the zero. "10" and an empty text go on unchanged, and ok reports
  // what StrToTpDep made of them.
  return StrToTpDep(ok, texto.size() == 1 ? QLatin1Char('0') + texto : texto);
}

const TCampo<TIdeBenef> kIdeBenef[] = {
    {{"cpfBenef"}, Texto<&TIdeBenef::cpfBenef>},
};
const TCampo<TDeps> kDeps[] = {
    {{"vrDedDep"}, Decimal<&TDeps::vrDedDep>},
};
// The keys PerRef and IdeDmDev begin with a capital here, unlike perRef and ideDmDev in the detail
// tables.
const TCampo<TInfoPgtoItem> kInfoPgto[] = {
    {{"dtPgto", "0"}, Data<&TInfoPgtoItem::dtPgto>},
    {{"tpPgto", "1"}, Codigo<&TInfoPgtoItem::tpPgto, StrToTpPgto>},
    {{"indResBr", "S"}, Codigo<&TInfoPgtoItem::indResBr, StrToSimNao>},
    {{"PerRef"}, Texto<&TInfoPgtoItem::perRef>},
    {{"IdeDmDev"}, Texto<&TInfoPgtoItem::ideDmDev>},
    {{"vrLiq"}, Decimal<&TInfoPgtoItem::vrLiq>},
    {{"paisResidExt"}, Texto<&TInfoPgtoItem::paisResidExt>},
};
const TCampo<TdetPgtoFlItem> kDetPgtoFl[] = {
    {{"perRef"}, Texto<&TdetPgtoFlItem::perRef>},
    {{"ideDmDev"}, Texto<&TdetPgtoFlItem::ideDmDev>},
    {{"indPagtoTt", "S"}, Codigo<&TdetPgtoFlItem::indPgtoTt, StrToSimNao>},
    {{"vrLiq"}, Decimal<&TdetPgtoFlItem::vrLiq>},
    {{"nrRecArq"}, Texto<&TdetPgtoFlItem::nrRecArq>},
};
// Kept apart from kRubrica so that matricula is read only where the caller asks for it, in the
// infoPgtoParc of detPgtoFl.
const TCampo<TRubricaCollectionItem> kMatricula[] = {
    {{"matricula"}, Texto<&TRubricaCollectionItem::matricula>},
};
// For the alimony inside a payment's rubric. The penAlim of the complementary data has other
// fields and its own table, kPenAlim, although both kinds of section begin with the same word.
const TCampo<TPensaoAlimCollectionItem> kPenAlimRubrica[] = {
    {{"cpfBenef"}, Texto<&TPensaoAlimCollectionItem::cpfBenef>},
    {{"dtNasctoBenef", "0"}, Data<&TPensaoAlimCollectionItem::dtNasctoBenef>},
    {{"nmBenefic"}, Texto<&TPensaoAlimCollectionItem::nmBenefic>},
    {{"vlrPensao"}, Decimal<&TPensaoAlimCollectionItem::vlrPensao>},
};
const TCampo<TDetPgtoBenPr> kDetPgtoBenPr[] = {
    {{"perRef"}, Texto<&TDetPgtoBenPr::perRef>},
    {{"ideDmDev"}, Texto<&TDetPgtoBenPr::ideDmDev>},
    {{"indPgtoTt", "S"}, Codigo<&TDetPgtoBenPr::indPgtoTt, StrToSimNao>},
    {{"vrLiq"}, Decimal<&TDetPgtoBenPr::vrLiq>},
};
const TCampo<TDetPgtoFerItem> kDetPgtoFer[] = {
    {{"codCateg"}, Inteiro<&TDetPgtoFerItem::codCateg>},
    {{"matricula"}, Texto<&TDetPgtoFerItem::matricula>},
    {{"dtIniGoz", "0"}, Data<&TDetPgtoFerItem::dtIniGoz>},
    {{"qtDias", "0"}, Inteiro<&TDetPgtoFerItem::qtDias>},
    {{"vrLiq"}, Decimal<&TDetPgtoFerItem::vrLiq>},
};
const TCampo<TDetPgtoAntItem> kDetPgtoAnt[] = {
    {{"codCateg"}, Inteiro<&TDetPgtoAntItem::codCateg>},
};
const TCampo<TInfoPgtoAntItem> kInfoPgtoAnt[] = {
    {{"tpBcIRRF"}, Codigo<&TInfoPgtoAntItem::tpBcIRRF, StrToCodIncIRRF>},
    {{"vrBcIRRF"}, Decimal<&TInfoPgtoAntItem::vrBcIRRF>},
};
const TCampo<TIdePais> kIdePais[] = {
    {{"codPais"}, Texto<&TIdePais::codPais>},
    {{"indNIF", "1"}, Codigo<&TIdePais::indNIF, StrToIndNIF>},
    {{"nifBenef"}, Texto<&TIdePais::nifBenef>},
};
// Read from the same idePgtoExt section as kIdePais, so the keys of the two tables must not clash.
const TCampo<TEndExt> kEndExtPgto[] = {
    {{"dscLograd"}, Texto<&TEndExt::dscLograd>}, {{"nrLograd"}, Texto<&TEndExt::nrLograd>},
    {{"complem"}, Texto<&TEndExt::complem>},     {{"bairro"}, Texto<&TEndExt::bairro>},
    {{"nmCid"}, Texto<&TEndExt::nmCid>},         {{"codPostal"}, Texto<&TEndExt::codPostal>},
};
const TCampo<TInfoPgtoExt> kInfoPgtoExt[] = {
    {{"indNIF", "1"}, Codigo<&TInfoPgtoExt::indNIF, StrToIndNIF>},
    {{"nifBenef"}, Texto<&TInfoPgtoExt::nifBenef>},
    {{"frmTribut", "0"}, Inteiro<&TInfoPgtoExt::frmTribut>},
};
// Read from the endExt section into infoPgtoExt. Its keys differ from those of kEndExtPgto, so the
// two tables are not interchangeable.
const TCampo<TEndExtV110> kEndExt[] = {
    {{"endDscLograd"}, Texto<&TEndExtV110::endDscLograd>}, {{"endNrLograd"}, Texto<&TEndExtV110::endNrLograd>},
    {{"endComplem"}, Texto<&TEndExtV110::endComplem>},     {{"endBairro"}, Texto<&TEndExtV110::endBairro>},
    {{"endCidade"}, Texto<&TEndExtV110::endCidade>},       {{"endEstado"}, Texto<&TEndExtV110::endEstado>},
    {{"endCodPostal"}, Texto<&TEndExtV110::endCodPostal>}, {{"telef"}, Texto<&TEndExtV110::telef>},
};

// The shared table is instantiated with this namespace's TinfoIRComplem, since other events have a
// class of that name with other members.
const auto& kInfoIRComplem = campos_do_ir_complementar::kInfoIRComplem<TinfoIRComplem>;
// Passing TipoDeDependente as the converter is what makes a one-digit type acceptable in infoDep.
const auto& kInfoDep = campos_do_ir_complementar::kInfoDep<TinfoDepCollectionItem, TipoDeDependente>;
const TCampo<TinfoIRCRCollectionItem> kInfoIRCR[] = {
    {{"tpCR"}, Texto<&TinfoIRCRCollectionItem::tpCR>},
};
// tpRend goes through TipoDeRendimento and not Inteiro, here and in kPenAlim, so a value that is
// not a number becomes 1.
const TCampo<TdedDepenCollectionItem> kDedDepen[] = {
    {{"tpRend"}, TipoDeRendimento<&TdedDepenCollectionItem::tpRend>},
    {{"cpfDep"}, Texto<&TdedDepenCollectionItem::cpfDep>},
    {{"vlrDedDep"}, Decimal<&TdedDepenCollectionItem::vlrDedDep>},
};
const TCampo<TpenAlimCollectionItem> kPenAlim[] = {
    {{"tpRend"}, TipoDeRendimento<&TpenAlimCollectionItem::tpRend>},
    {{"cpfDep"}, Texto<&TpenAlimCollectionItem::cpfDep>},
    {{"vlrDedPenAlim"}, Decimal<&TpenAlimCollectionItem::vlrDedPenAlim>},
};
const TCampo<TprevidComplCollectionItem> kPrevidCompl[] = {
    {{"tpPrev"}, Codigo<&TprevidComplCollectionItem::tpPrev, StrToTpPrev>},
    {{"cnpjEntidPC"}, Texto<&TprevidComplCollectionItem::cnpjEntidPC>},
    {{"vlrDedPC"}, Decimal<&TprevidComplCollectionItem::vlrDedPC>},
    {{"vlrPatrocFunp"}, Decimal<&TprevidComplCollectionItem::vlrPatrocFunp>},
};
const auto& kInfoProcRet = campos_do_ir_complementar::kInfoProcRet<TinfoProcRetCollectionItem>;
const auto& kInfoValores = campos_do_ir_complementar::kInfoValores<TinfoValoresCollectionItem>;
const TCampo<TdedSuspCollectionItem> kDedSusp[] = {
    {{"indTpDeducao"}, Codigo<&TdedSuspCollectionItem::indTpDeducao, StrToIndTpDeducao>},
    {{"vlrDedSusp"}, Decimal<&TdedSuspCollectionItem::vlrDedSusp>},
    {{"cnpjEntidPC"}, Texto<&TdedSuspCollectionItem::cnpjEntidPC>},
    {{"vlrPatrocFunp"}, Decimal<&TdedSuspCollectionItem::vlrPatrocFunp>},
};
using campos_do_ir_complementar::kBenefPen;
const TCampo<TplanSaudeCollectionItem> kPlanSaude[] = {
    {{"cnpjOper"}, Texto<&TplanSaudeCollectionItem::cnpjOper>},
    {{"regANS"}, Texto<&TplanSaudeCollectionItem::regANS>},
    {{"vlrSaudeTit"}, Decimal<&TplanSaudeCollectionItem::vlrSaudeTit>},
};
const TCampo<TinfoDepSauCollectionItem> kInfoDepSau[] = {
    {{"cpfDep"}, Texto<&TinfoDepSauCollectionItem::cpfDep>},
    {{"vlrSaudeDep"}, Decimal<&TinfoDepSauCollectionItem::vlrSaudeDep>},
};
const TCampo<TInfoReembMedCollectionItem> kInfoReembMed[] = {
    {{"indOrgReemb"}, Texto<&TInfoReembMedCollectionItem::indOrgReemb>},
    {{"cnpjOper"}, Texto<&TInfoReembMedCollectionItem::cnpjOper>},
    {{"regANS"}, Texto<&TInfoReembMedCollectionItem::regANS>},
};
// Serves both detReembTit and detReembDep, so a field added here is read for the holder and for
// the dependants alike.
const TCampo<TdetReembCollectionItem> kDetReemb[] = {
    {{"tpInsc"}, Codigo<&TdetReembCollectionItem::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TdetReembCollectionItem::nrInsc>},
    {{"vlrReemb"}, Decimal<&TdetReembCollectionItem::vlrReemb>},
    {{"vlrReembAnt"}, Decimal<&TdetReembCollectionItem::vlrReembAnt>},
};
const TCampo<TinfoReembDepCollectionItem> kInfoReembDep[] = {
    {{"cpfBenef"}, Texto<&TinfoReembDepCollectionItem::cpfBenef>},
};

// Rubrics that may carry alimony, with their penAlim<sufixo><k><l> sections.
void LeRubricasComPensao(TLeitorDeGrupos& l, const QString& secao, const QString& sufixo,
                         const std::function<TRubricasComPensaoCollection&()>& lista) {
  // Lista does not hand over the rubric's number, so k counts the calls. It must go up exactly
  // once per rubric, or the alimony would be looked up under another rubric's number.
  int k = 0;
  l.Lista(secao + sufixo, 2, "", "codRubr", [&](const TFonteDeCampos& f) {
    // lista() is called only once a rubric has been found, so an optional list is not created when
    // there are no sections for it.
    TRubricasComPensaoItem& rubrica = lista().Novo();
    LeCampos(f, kRubrica, rubrica);
    // Three kinds of section begin with penAlim, and only the number of digits tells them apart.
    // Payment 01, detail 001, rubric 01, alimony 01 gives penAlim010010101; holiday detail 1 gives
    // penAlim0110101; the complementary data gives penAlim010101. Changing a width could make two
    // of them meet.
    Itens(l, QStringLiteral("penAlim") + sufixo + Numero(++k, 2), 2, kPenAlimRubrica,
          [&]() -> TPensaoAlimCollectionItem& { return rubrica.penAlim().Novo(); });
  });
}

// Plain rubrics of retPgtoTot and infoPgtoParc, two digits each.
void LeRubricasDoPagamento(TLeitorDeGrupos& l, const QString& secao, bool comMatricula,
                           const std::function<TRubricaCollection&()>& lista) {
  // The first rubric of payment 01 is in retPgtoTot0101 when it belongs to detPgtoBenPr, while
  // that of detail 001 of detPgtoFl is in retPgtoTot0100101.
  l.Lista(secao, 2, "", "codRubr", [&](const TFonteDeCampos& f) {
    TRubricaCollectionItem& rubrica = lista().Novo();
    LeCampos(f, kRubrica, rubrica);
    if (comMatricula) LeCampos(f, kMatricula, rubrica);
  });
}

// i is the payment's number as written in its section, "01" or "001". Every nested section repeats
// it in front of its own number, so the width chosen for the payments carries through to all the
// details.
void LePagamento(TLeitorDeGrupos& l, TInfoPgtoItem& pagamento, const QString& i) {
  Itens(
      l, QStringLiteral("detPgtoFl") + i, 3, SoFim("perRef"), kDetPgtoFl,
      [&]() -> TdetPgtoFlItem& { return pagamento.detPgtoFl.Novo(); },
      [&](TdetPgtoFlItem& detalhe, const QString& j) {
        // For payment 01 and detail 001 the suffix is 01001, and the rubrics are
        // retPgtoTot0100101, retPgtoTot0100102 and so on.
        LeRubricasComPensao(l, QStringLiteral("retPgtoTot"), i + j,
                            [&]() -> TRubricasComPensaoCollection& { return detalhe.retPgtoTot(); });
        LeRubricasDoPagamento(l, QStringLiteral("infoPgtoParc") + i + j, true,
                              [&]() -> TRubricaCollection& { return detalhe.infoPgtoParc(); });
      });
  // detPgtoBenPr() is called inside the lambda so that the group is created only if its section is
  // read. Passing it as an argument would create it for every payment.
  l.Grupo(QStringLiteral("detPgtoBenPr") + i, "", Chave("perRef"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kDetPgtoBenPr, pagamento.detPgtoBenPr()); });
  // These rubrics do not depend on the detPgtoBenPr section: the first one found creates the group
  // even if that section gave nothing.
  LeRubricasDoPagamento(l, QStringLiteral("retPgtoTot") + i, false,
                        [&]() -> TRubricaCollection& { return pagamento.detPgtoBenPr().retPgtoTot(); });
  LeRubricasDoPagamento(l, QStringLiteral("infoPgtoParc") + i, false,
                        [&]() -> TRubricaCollection& { return pagamento.detPgtoBenPr().infoPgtoParc(); });
  // The holiday number has one digit: payment 01 has detPgtoFer011, whose first rubric is
  // detRubrFer01101.
  Itens(
      l, QStringLiteral("detPgtoFer") + i, 1, kDetPgtoFer,
      [&]() -> TDetPgtoFerItem& { return pagamento.detPgtoFer().Novo(); },
      [&](TDetPgtoFerItem& ferias, const QString& r) {
        LeRubricasComPensao(l, QStringLiteral("detRubrFer"), i + r,
                            [&]() -> TRubricasComPensaoCollection& { return ferias.detRubrFer; });
      });
  // The two levels have two digits each, so detPgtoAnt0101 owns infoPgtoAnt010101,
  // infoPgtoAnt010102 and so on.
  Itens(
      l, QStringLiteral("detPgtoAnt") + i, 2, kDetPgtoAnt,
      [&]() -> TDetPgtoAntItem& { return pagamento.detPgtoAnt().Novo(); },
      [&](TDetPgtoAntItem& anterior, const QString& r) {
        Itens(l, QStringLiteral("infoPgtoAnt") + i + r, 2, kInfoPgtoAnt,
              [&]() -> TInfoPgtoAntItem& { return anterior.infoPgtoAnt.Novo(); });
      });
  // codPais decides for the whole section: without it the address is not read either.
  l.Grupo(QStringLiteral("idePgtoExt") + i, "", Chave("codPais"), [&](const TFonteDeCampos& f) {
    LeCampos(f, kIdePais, pagamento.idePgtoExt.idePais);
    LeCampos(f, kEndExtPgto, pagamento.idePgtoExt.endExt);
  });
  // Every payment gets its payment abroad; the layout decides whether it goes out.
  l.Grupo(QStringLiteral("infoPgtoExt") + i, "", {}, kInfoPgtoExt, pagamento.infoPgtoExt());
  // The second call to infoPgtoExt() returns the object created just above, so the address joins
  // the fields already read.
  l.Grupo(QStringLiteral("endExt") + i, "", {}, kEndExt, pagamento.infoPgtoExt().endExt);
}

// One block c of the complementary income-tax data.
void LeComplemento(TLeitorDeGrupos& l, TinfoIRComplem& complemento, const QString& c) {
  // A later block without its own date does not erase an earlier one's.
  const QString secao = QStringLiteral("infoIRComplem") + c;
  l.Grupo(secao, "", Chave("dtLaudo"), kInfoIRComplem, complemento);
  // Dependants have three digits, infoDep01001, while the other lists of the block have two.
  // TemComplemento repeats these widths in its probes, so both places must change together.
  Itens(l, QStringLiteral("infoDep") + c, 3, SoFim("cpfDep"), kInfoDep,
        [&]() -> TinfoDepCollectionItem& { return complemento.infoDep().Novo(); });
  // Each level adds two digits to its parent's number. From infoIRCR0101 come infoProcRet010101,
  // infoValores01010101, dedSusp0101010101 and benefPen010101010101; only dedDepen ends in three
  // digits, as in dedDepen0101001.
  Itens(
      l, QStringLiteral("infoIRCR") + c, 2, SoFim("tpCR"), kInfoIRCR,
      [&]() -> TinfoIRCRCollectionItem& { return complemento.infoIRCR().Novo(); },
      [&](TinfoIRCRCollectionItem& credito, const QString& r) {
        const QString cr = c + r;
        Itens(l, QStringLiteral("dedDepen") + cr, 3, SoFim("tpRend"), kDedDepen,
              [&]() -> TdedDepenCollectionItem& { return credito.dedDepen().Novo(); });
        Itens(l, QStringLiteral("penAlim") + cr, 2, SoFim("tpRend"), kPenAlim,
              [&]() -> TpenAlimCollectionItem& { return credito.penAlim().Novo(); });
        Itens(l, QStringLiteral("previdCompl") + cr, 2, SoFim("tpPrev"), kPrevidCompl,
              [&]() -> TprevidComplCollectionItem& { return credito.previdCompl().Novo(); });
        Itens(
            l, QStringLiteral("infoProcRet") + cr, 2, SoFim("tpProcRet"), kInfoProcRet,
            [&]() -> TinfoProcRetCollectionItem& { return credito.infoProcRet().Novo(); },
            [&](TinfoProcRetCollectionItem& processo, const QString& q) {
              // The accessors run inside the lambdas, so each optional list comes into being with
              // its first item, and a process without values keeps none.
              Itens(
                  l, QStringLiteral("infoValores") + cr + q, 2, kInfoValores,
                  [&]() -> TinfoValoresCollectionItem& { return processo.infoValores().Novo(); },
                  [&](TinfoValoresCollectionItem& valor, const QString& p) {
                    Itens(
                        l, QStringLiteral("dedSusp") + cr + q + p, 2, SoFim("indTpDeducao"), kDedSusp,
                        [&]() -> TdedSuspCollectionItem& { return valor.dedSusp().Novo(); },
                        [&](TdedSuspCollectionItem& deducao, const QString& s) {
                          Itens(l, QStringLiteral("benefPen") + cr + q + p + s, 2, SoFim("cpfDep"), kBenefPen,
                                [&]() -> TbenefPenCollectionItem& { return deducao.benefPen().Novo(); });
                        });
                  });
            });
      });
  // The plan planSaude0101 owns the dependants infoDepSau010101, infoDepSau010102 and so on.
  Itens(
      l, QStringLiteral("planSaude") + c, 2, SoFim("cnpjOper"), kPlanSaude,
      [&]() -> TplanSaudeCollectionItem& { return complemento.planSaude().Novo(); },
      [&](TplanSaudeCollectionItem& plano, const QString& r) {
        Itens(l, QStringLiteral("infoDepSau") + c + r, 2, SoFim("cpfDep"), kInfoDepSau,
              [&]() -> TinfoDepSauCollectionItem& { return plano.infoDepSau().Novo(); });
      });
  // The holder's reimbursements hang directly from the operator, as in detReembTit010101. Those of
  // dependants go one level deeper: infoReembDep010101 owns detReembDep01010101.
  Itens(
      l, QStringLiteral("infoReembMed") + c, 2, SoFim("indOrgReemb"), kInfoReembMed,
      [&]() -> TInfoReembMedCollectionItem& { return complemento.infoReembMed().Novo(); },
      [&](TInfoReembMedCollectionItem& reembolso, const QString& r) {
        Itens(l, QStringLiteral("detReembTit") + c + r, 2, SoFim("tpInsc"), kDetReemb,
              [&]() -> TdetReembTitCollectionItem& { return reembolso.detReembTit().Novo(); });
        Itens(
            l, QStringLiteral("infoReembDep") + c + r, 2, SoFim("cpfBenef"), kInfoReembDep,
            [&]() -> TinfoReembDepCollectionItem& { return reembolso.infoReembDep().Novo(); },
            [&](TinfoReembDepCollectionItem& dependente, const QString& q) {
              Itens(l, QStringLiteral("detReembDep") + c + r + q, 2, SoFim("tpInsc"), kDetReemb,
                    [&]() -> TdetReembDepCollectionItem& { return dependente.detReembDep().Novo(); });
            });
      });
}

// Whether block c holds any of the four lists.
bool TemComplemento(const TLeitorINI& ini, const QString& c) {
  // Only the first item of each list is probed, through its leading key. dtLaudo is not among the
  // probes, so a block holding nothing but a date does not count.
  const std::pair<QString, const char*> sondas[] = {
      {QStringLiteral("infoDep") + c + QStringLiteral("001"), "cpfDep"},
      {QStringLiteral("infoIRCR") + c + QStringLiteral("01"), "tpCR"},
      {QStringLiteral("planSaude") + c + QStringLiteral("01"), "cnpjOper"},
      {QStringLiteral("infoReembMed") + c + QStringLiteral("01"), "indOrgReemb"},
  };
  for (const auto& [secao, chave] : sondas) {
    const QString valor = ini.Texto(secao, QString::fromLatin1(chave));
    // "FIM" in any case marks an end and not an item, so it counts like an empty value; one real
    // value in any list is enough.
    if (!valor.isEmpty() && valor.compare(QLatin1String("FIM"), Qt::CaseInsensitive) != 0) return true;
  }
  return false;
}

}  // namespace
}  // namespace esS1210

// The payments and the complementary lists are appended and this body empties none of them, so it
// expects a new event. true is the only value it returns.
bool TEvtPgtos::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  // Built on leitor, which is declared first and so outlives it. The configured version goes in
  // here, before any group is read.
  TLeitorDeGruposINI l(leitor, VersaoDaConfiguracao());
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento3(g, ideEvento); });
  TIdeBenef& benef = ideBenef;
  l.Grupo("ideBenef", "", {}, kIdeBenef, benef);
  // The lambda delays deps() until the section is known to have vrDedDep; otherwise TemDeps()
  // would be true for every beneficiary.
  l.Grupo("deps", "", Chave("vrDedDep"), [&](const TFonteDeCampos& f) { LeCampos(f, kDeps, benef.deps()); });
  // Two-digit payments when the first one is written so; else three digits.
  const int largura = leitor.Tem(QStringLiteral("infoPgto01"), QStringLiteral("dtPgto")) &&
                              leitor.Texto(QStringLiteral("infoPgto01"), QStringLiteral("dtPgto"))
                                      .compare(QLatin1String("FIM"), Qt::CaseInsensitive) != 0
                          ? 2
                          : 3;
  // The chosen width also shapes i: payment 1 arrives as "01" and leads to detPgtoFl01001, or as
  // "001" and leads to detPgtoFl001001.
  Itens(
      l, QStringLiteral("infoPgto"), largura, kInfoPgto, [&]() -> TInfoPgtoItem& { return benef.infoPgto.Novo(); },
      [&](TInfoPgtoItem& pagamento, const QString& i) { LePagamento(l, pagamento, i); });
  // Blocks must follow one another from 01: if 02 holds none of the lists, 03 is not read. The
  // limit of 99 keeps the block number within its two digits.
  for (int c = 1; c <= 99; ++c) {
    const QString bloco = Numero(c, 2);
    if (!TemComplemento(leitor, bloco)) break;
    // Called after the probe so that the group is created only for a block with content. Later
    // blocks get the same object and add to its lists.
    LeComplemento(l, benef.infoIRComplem(), bloco);
  }
  // Has to come last, since the event is built, signed and validated from the fields filled above.
  leitor.Conclui(*this);
  return true;
}
