// The pay and payment writers of the event base: pay items, establishments
// and their pay, health plans, exposure, Simples, multiple employment,
// alimony, lawsuits, accumulated income and invoices.
#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/framework/EscritaDeGrupos.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

using T = TTipoCampoXML;

QVariant Decimal(const TNumeroDecimal& numero) { return QVariant::fromValue(numero); }

const TElemento<TRubricaCollectionItem> kRubrica[] = {
    {T::tcTexto, "codRubr", 1, 30, 1, [](const TRubricaCollectionItem& r) -> QVariant { return r.codRubr; }},
    {T::tcTexto, "ideTabRubr", 1, 8, 1, [](const TRubricaCollectionItem& r) -> QVariant { return r.ideTabRubr; }},
    {T::tcDecimal2, "qtdRubr", 1, 6, 0, [](const TRubricaCollectionItem& r) { return Decimal(r.qtdRubr); }},
    {T::tcDecimal2, "fatorRubr", 1, 5, 0, [](const TRubricaCollectionItem& r) { return Decimal(r.fatorRubr); }},
    {T::tcDecimal2, "vrUnit", 1, 14, 0, [](const TRubricaCollectionItem& r) { return Decimal(r.vrUnit); },
     AteV25<TRubricaCollectionItem>},
    {T::tcDecimal2, "vrRubr", 1, 14, 1, [](const TRubricaCollectionItem& r) { return Decimal(r.vrRubr); }},
    {T::tcTexto, "indApurIR", 1, 1, 0,
     [](const TRubricaCollectionItem& r) -> QVariant { return IndApurIRToStr(r.indApurIR); },
     [](const TRubricaCollectionItem& r, const TContextoDaEscrita& c) {
       return c.versao >= TVersaoeSocial::veS01_00_00 && r.indApurIR != tpIndApurIR::vNaoInformado;
     }},
};

const TElemento<TDetPlanoCollectionItem> kDetPlano[] = {
    {T::tcTexto, "tpDep", 1, 2, 1, [](const TDetPlanoCollectionItem& d) -> QVariant { return TpDepToStr(d.tpDep); }},
    {T::tcTexto, "cpfDep", 11, 11, 0, [](const TDetPlanoCollectionItem& d) -> QVariant { return d.cpfDep; }},
    {T::tcTexto, "nmDep", 1, 70, 1, [](const TDetPlanoCollectionItem& d) -> QVariant { return d.nmDep; }},
    {T::tcData, "dtNascto", 10, 10, 1, [](const TDetPlanoCollectionItem& d) -> QVariant { return d.dtNascto; }},
    {T::tcDecimal2, "vlrPgDep", 1, 14, 1, [](const TDetPlanoCollectionItem& d) { return Decimal(d.vlrPgDep); }},
};

const TElemento<TRemunOutrEmprCollectionItem> kRemunOutrEmpr[] = {
    {T::tcTexto, "tpInsc", 1, 1, 1,
     [](const TRemunOutrEmprCollectionItem& r) -> QVariant { return TpInscToStr(r.tpInsc); }},
    {T::tcTexto, "nrInsc", 1, 15, 1, [](const TRemunOutrEmprCollectionItem& r) -> QVariant { return r.nrInsc; }},
    {T::tcInteiro, "codCateg", 1, 3, 1, [](const TRemunOutrEmprCollectionItem& r) -> QVariant { return r.codCateg; }},
    {T::tcDecimal2, "vlrRemunOE", 1, 14, 1,
     [](const TRemunOutrEmprCollectionItem& r) { return Decimal(r.vlrRemunOE); }},
};

const TElemento<TPensaoAlimCollectionItem> kPensaoAlim[] = {
    {T::tcTexto, "cpfBenef", 11, 11, 1, [](const TPensaoAlimCollectionItem& p) -> QVariant { return p.cpfBenef; }},
    {T::tcData, "dtNasctoBenef", 10, 10, 0,
     [](const TPensaoAlimCollectionItem& p) -> QVariant { return p.dtNasctoBenef; }},
    {T::tcTexto, "nmBenefic", 1, 70, 1, [](const TPensaoAlimCollectionItem& p) -> QVariant { return p.nmBenefic; }},
    {T::tcDecimal2, "vlrPensao", 1, 14, 1, [](const TPensaoAlimCollectionItem& p) { return Decimal(p.vlrPensao); }},
};

// A process number has 17, 20 or 21 characters; the limit of 1 the layout
// writers once had would alert on every real number.
const TElemento<TInfoRRA> kInfoRRA[] = {
    {T::tcTexto, "tpProcRRA", 1, 1, 1, [](const TInfoRRA& i) -> QVariant { return TpProcRRAToStr(i.tpProcRRA); }},
    {T::tcTexto, "nrProcRRA", 0, 21, 0, [](const TInfoRRA& i) -> QVariant { return i.nrProcRRA; }},
    {T::tcTexto, "descRRA", 1, 50, 1, [](const TInfoRRA& i) -> QVariant { return i.descRRA; }},
    {T::tcDecimal1, "qtdMesesRRA", 1, 4, 1, [](const TInfoRRA& i) { return Decimal(i.qtdMesesRRA); }},
};

bool Positivo(const TNumeroDecimal& numero) { return !numero.EhZero() && !numero.EhNegativo(); }

}  // namespace

void TeSocialEvento::GeraItensRemun(const TRubricaCollection& rubricas, const QString& grupo) {
  EscreveLista(Gerador, rubricas, grupo, 200, QStringLiteral("Lista de ") + grupo,
               [this, &grupo](const TRubricaCollectionItem& rubrica) {
                 EscreveGrupoDeElementos(Gerador, grupo, {VersaoDF}, rubrica, kRubrica);
               });
}

void TeSocialEvento::GeraIdeEstabLot(const TideEstabLotCollection& lista, bool comInfoAgNocivo) {
  EscreveLista(
      Gerador, lista, QStringLiteral("ideEstabLot"), 24,
      QStringLiteral("Lista de Identificação de Estabecimentos/Lotação"),
      [this, comInfoAgNocivo](const TideEstabLotItem& item) {
        Gerador.EscreveGrupo(QStringLiteral("ideEstabLot"));
        Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("tpInsc"), 1, 1, 1, TpInscToStr(item.tpInsc).toInt());
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInsc"), 1, 15, 1, item.nrInsc);
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codLotacao"), 1, 30, 1, item.codLotacao);
        GeraItensRemun(item.detVerbas, QStringLiteral("detVerbas"));
        if (const TInfoSaudeColet* saude = item.infoSaudeColetCriado();
            saude != nullptr && VersaoDF <= TVersaoeSocial::ve02_05_00)
          GeraInfoSaudeColet(*saude);
        if (const TInfoAgNocivo* agente = item.infoAgNocivoCriado(); agente != nullptr && comInfoAgNocivo)
          GeraInfoAgNocivo(*agente);
        if (const TinfoSimples* simples = item.infoSimplesCriado()) GeraInfoSimples(*simples);
        Gerador.EscreveGrupo(QStringLiteral("/ideEstabLot"));
      });
}

void TeSocialEvento::GeraInfoSaudeColet(const TInfoSaudeColet& infoSaudeColet) {
  Gerador.EscreveGrupo(QStringLiteral("infoSaudeColet"));
  GeraDetOper(infoSaudeColet.detOper);
  Gerador.EscreveGrupo(QStringLiteral("/infoSaudeColet"));
}

void TeSocialEvento::GeraDetOper(const TDetOperCollection& detOper) {
  EscreveLista(Gerador, detOper, QStringLiteral("detOper"), 99, QStringLiteral("Lista de Detalhamento de valores"),
               [this](const TDetOperCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("detOper"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cnpjOper"), 14, 14, 1, item.cnpjOper);
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("regANS"), 1, 6, 1, item.regANS);
                 Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("vrPgTit"), 1, 14, 1, Decimal(item.vrPgTit));
                 GeraDetPlano(item.detPlano);
                 Gerador.EscreveGrupo(QStringLiteral("/detOper"));
               });
}

void TeSocialEvento::GeraDetPlano(const TDetPlanoCollection& detPlano) {
  EscreveLista(Gerador, detPlano, QStringLiteral("detPlano"), 99, QStringLiteral("Lista de Informações do Dependentes"),
               [this](const TDetPlanoCollectionItem& item) {
                 EscreveGrupoDeElementos(Gerador, QStringLiteral("detPlano"), {VersaoDF}, item, kDetPlano);
               });
}

void TeSocialEvento::GeraInfoAgNocivo(const TInfoAgNocivo& infoAgNocivo) {
  Gerador.EscreveGrupo(QStringLiteral("infoAgNocivo"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("grauExp"), 1, 1, 1, GrauExpToStr(infoAgNocivo.grauExp));
  Gerador.EscreveGrupo(QStringLiteral("/infoAgNocivo"));
}

void TeSocialEvento::GeraInfoSimples(const TinfoSimples& infoSimples) {
  if (infoSimples.indSimples == tpIndSimples::v0) return;
  Gerador.EscreveGrupo(QStringLiteral("infoSimples"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indSimples"), 1, 1, 1, IndSimplesToStr(infoSimples.indSimples));
  Gerador.EscreveGrupo(QStringLiteral("/infoSimples"));
}

void TeSocialEvento::GeraInfoMV(const TInfoMV& infoMV) {
  if (IndMVToStr(infoMV.indMV).isEmpty()) return;
  Gerador.EscreveGrupo(QStringLiteral("infoMV"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indMV"), 1, 1, 1, IndMVToStr(infoMV.indMV));
  GeraRemunOutrEmpr(infoMV.remunOutrEmpr);
  Gerador.EscreveGrupo(QStringLiteral("/infoMV"));
}

void TeSocialEvento::GeraRemunOutrEmpr(const TRemunOutrEmprCollection& lista) {
  // An item without pay is skipped; the limit counts every item.
  EscreveLista(Gerador, lista, QStringLiteral("remunOutrEmpr"), 10,
               QStringLiteral("Lista de Informações de Remuneração"), [this](const TRemunOutrEmprCollectionItem& item) {
                 if (!Positivo(item.vlrRemunOE)) return;
                 EscreveGrupoDeElementos(Gerador, QStringLiteral("remunOutrEmpr"), {VersaoDF}, item, kRemunOutrEmpr);
               });
}

void TeSocialEvento::GeraPensaoAlim(const TPensaoAlimCollection& lista, const QString& grupo) {
  EscreveLista(Gerador, lista, grupo, 99, QStringLiteral("Lista de ") + grupo,
               [this, &grupo](const TPensaoAlimCollectionItem& item) {
                 EscreveGrupoDeElementos(Gerador, grupo, {VersaoDF}, item, kPensaoAlim);
               });
}

void TeSocialEvento::GeraProcJudTrab(const TProcJudTrabCollection& lista, bool geraTpTrib) {
  EscreveLista(Gerador, lista, QStringLiteral("procJudTrab"), 99, QStringLiteral("Lista de Processos Judiciais"),
               [this, geraTpTrib](const TProcJudTrabCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("procJudTrab"));
                 if (geraTpTrib)
                   Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpTrib"), 1, 1, 1, TpTribToStr(item.tpTrib));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrProcJud"), 1, 20, 1, item.nrProcJud);
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codSusp"), 1, 14, 1, item.codSusp);
                 Gerador.EscreveGrupo(QStringLiteral("/procJudTrab"));
               });
}

void TeSocialEvento::GeraInfoRRA(const TInfoRRA& infoRRA) {
  Gerador.EscreveGrupo(QStringLiteral("infoRRA"));
  EscreveElementos(Gerador, {VersaoDF}, infoRRA, kInfoRRA);
  if (const TDespProcJud* despesas = infoRRA.despProcJudCriado()) GeraDespProcJud(*despesas);
  if (const TIdeAdvCollection* advogados = infoRRA.ideAdvCriado()) GeraIdeAdv(*advogados);
  Gerador.EscreveGrupo(QStringLiteral("/infoRRA"));
}

void TeSocialEvento::GeraDespProcJud(const TDespProcJud& despesas) {
  Gerador.EscreveGrupo(QStringLiteral("despProcJud"));
  Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("vlrDespCustas"), 0, 14, 0, Decimal(despesas.vlrDespCustas));
  Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("vlrDespAdvogados"), 0, 14, 0,
                       Decimal(despesas.vlrDespAdvogados));
  Gerador.EscreveGrupo(QStringLiteral("/despProcJud"));
}

void TeSocialEvento::GeraIdeAdv(const TIdeAdvCollection& advogados) {
  EscreveLista(Gerador, advogados, QStringLiteral("ideAdv"), 99, QStringLiteral("Identificação dos advogados"),
               [this](const TIdeAdvCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("ideAdv"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpInsc"), 1, 1, 1, TpInscToStr(item.tpInsc));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInsc"), 14, 14, 1, item.nrInsc);
                 Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("vlrAdv"), 1, 14, 1, Decimal(item.vlrAdv));
                 Gerador.EscreveGrupo(QStringLiteral("/ideAdv"));
               });
}

void TeSocialEvento::GeraNfs(const TNfsColecao& notas, bool sempreElementos) {
  EscreveLista(Gerador, notas, QStringLiteral("nfs"), 9999, QStringLiteral("Lista de Notas Fiscais"),
               [this, sempreElementos](const TNfsItem& nota) {
                 if (sempreElementos || VersaoDF <= TVersaoeSocial::ve02_04_02) {
                   Gerador.EscreveGrupo(QStringLiteral("nfs"));
                   Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("serie"), 1, 5, 0, nota.serie);
                   Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrDocto"), 1, 20, 1, nota.nrDocto);
                   Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtEmisNF"), 10, 10, 1, nota.dtEmisNF);
                   for (const auto& [tag, valor] :
                        {std::pair{"vlrBruto", &nota.vlrBruto}, std::pair{"vrCPDescPR", &nota.vrCPDescPR},
                         std::pair{"vrRatDescPR", &nota.vrRatDescPR}, std::pair{"vrSenarDesc", &nota.vrSenarDesc}})
                     Gerador.EscreveCampo(T::tcDecimal2, {}, QString::fromLatin1(tag), 1, 14, 1, Decimal(*valor));
                   Gerador.EscreveGrupo(QStringLiteral("/nfs"));
                   return;
                 }
                 // From layout 2.5 the invoice is one element of attributes; their
                 // texts are treated and escaped like any element text.
                 const auto atributo = [this](const char* nome, const QString& valor) {
                   return Atributo(Gerador, nome, valor);
                 };
                 const QString emissao =
                     DataInformada(nota.dtEmisNF) ? nota.dtEmisNF.toString(QStringLiteral("yyyy-MM-dd")) : QString();
                 Gerador.AcrescentaXML(
                     QStringLiteral("<nfs") + atributo("serie", nota.serie) + atributo("nrDocto", nota.nrDocto) +
                     atributo("dtEmisNF", emissao) + atributo("vlrBruto", dfe::NumeroFixo(nota.vlrBruto, 2)) +
                     atributo("vrCPDescPR", dfe::NumeroFixo(nota.vrCPDescPR, 2)) +
                     atributo("vrRatDescPR", dfe::NumeroFixo(nota.vrRatDescPR, 2)) +
                     atributo("vrSenarDesc", dfe::NumeroFixo(nota.vrSenarDesc, 2)) + QStringLiteral("></nfs>"));
               });
}
