/*
 * Writes and reads the sale of a rural producer's production: one establishment holding kinds of
 * sale, each with its buyers and its lawsuits, and invoices under each buyer. Writing walks this
 * tree with nested lists, each with its own limit, and takes the simple fields from tables.
 * Reading walks the same tree through INI sections whose names grow by the index of each parent.
 * LeINI must read all groups before it hands the event to Conclui.
 */
#include "esocial/events/EvtComProd.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/EscritaDeGrupos.h"

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;
using namespace campos;
using namespace leitura;

// Puts the decimal number itself in the variant, with no conversion to double or text on the way
// to the writer.
QVariant Quantia(const TNumeroDecimal& n) { return QVariant::fromValue(n); }

const TElemento<TIdeAdquirItem> kIdeAdquir[] = {
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TIdeAdquirItem& a) -> QVariant { return TpInscToStr(a.tpInsc); }},
    {T::tcTexto, "nrInsc", 1, 15, 1, [](const TIdeAdquirItem& a) -> QVariant { return a.nrInsc; }},
    {T::tcDecimal2, "vrComerc", 1, 14, 1, [](const TIdeAdquirItem& a) { return Quantia(a.vrComerc); }},
};
// The element is called nrProc although the member is nrProcJud; kInfoProcJudINI makes the same
// pairing for the INI key. The three amounts are marked 0 where the other rows have 1, which makes
// them optional.
const TElemento<TInfoProcJudItem> kInfoProcJud[] = {
    {T::tcTexto, "tpProc", 1, 1, 1, [](const TInfoProcJudItem& p) -> QVariant { return TpProcToStr(p.tpProc); }},
    {T::tcTexto, "nrProc", 1, 20, 1, [](const TInfoProcJudItem& p) -> QVariant { return p.nrProcJud; }},
    {T::tcInteiro, "codSusp", 1, 14, 1, [](const TInfoProcJudItem& p) -> QVariant { return p.codSusp; }},
    {T::tcDecimal2, "vrCPSusp", 1, 14, 0, [](const TInfoProcJudItem& p) { return Quantia(p.vrCPSusp); }},
    {T::tcDecimal2, "vrRatSusp", 1, 14, 0, [](const TInfoProcJudItem& p) { return Quantia(p.vrRatSusp); }},
    {T::tcDecimal2, "vrSenarSusp", 1, 14, 0, [](const TInfoProcJudItem& p) { return Quantia(p.vrSenarSusp); }},
};

const TCampo<TIdeEstabel> kIdeEstabelINI[] = {
    {{"nrInscEstabRural"}, Texto<&TIdeEstabel::nrInscEstabRural>},
};
const TCampo<TTpComercItem> kTpComercINI[] = {
    {{"indComerc"}, Codigo<&TTpComercItem::indComerc, StrToIndComerc>},
    {{"vrTotCom"}, Decimal<&TTpComercItem::vrTotCom>},
};
const TCampo<TIdeAdquirItem> kIdeAdquirINI[] = {
    {{"tpInsc"}, Codigo<&TIdeAdquirItem::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TIdeAdquirItem::nrInsc>},
    {{"vrComerc"}, Decimal<&TIdeAdquirItem::vrComerc>},
};
// The process number's key is nrProc here.
const TCampo<TInfoProcJudItem> kInfoProcJudINI[] = {
    {{"nrProc"}, Texto<&TInfoProcJudItem::nrProcJud>},
    {{"tpProc", "1"}, Codigo<&TInfoProcJudItem::tpProc, StrToTpProc>},
    {{"codSusp"}, Inteiro64<&TInfoProcJudItem::codSusp>},
    {{"vrCPSusp"}, Decimal<&TInfoProcJudItem::vrCPSusp>},
    {{"vrRatSusp"}, Decimal<&TInfoProcJudItem::vrRatSusp>},
    {{"vrSenarSusp"}, Decimal<&TInfoProcJudItem::vrSenarSusp>},
};

}  // namespace

bool TEvtComProd::GeraXML() {
  return MontaXML(
      QStringLiteral("evtComProd"), ideEmpregador,
      [this] {
        // The comparison relies on the enum listing the layouts from oldest to newest. For
        // veS01_02_00 s1 is true and the call becomes GeraIdeEvento3(ideEvento, true, false,
        // true); for an earlier layout than veS01_00_00 the last two flags swap.
        const bool s1 = VersaoDF >= V::veS01_00_00;
        GeraIdeEvento3(ideEvento, true, !s1, s1);
      },
      [this] {
        const TIdeEstabel& estab = infoComProd.ideEstabel;
        Gerador.EscreveGrupo(QStringLiteral("infoComProd"));
        Gerador.EscreveGrupo(QStringLiteral("ideEstabel"));
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInscEstabRural"), 1, 15, 1, estab.nrInscEstabRural);
        // The list is written inside ideEstabel, so it has to come before the closing tag below; 5
        // is the limit for kinds of sale.
        EscreveLista(Gerador, estab.tpComerc, QStringLiteral("tpComerc"), 5, QStringLiteral("Lista de Comercialização"),
                     [this](const TTpComercItem& item) { GeraTpComerc(item); });
        Gerador.EscreveGrupo(QStringLiteral("/ideEstabel"));
        Gerador.EscreveGrupo(QStringLiteral("/infoComProd"));
      });
}

void TEvtComProd::GeraTpComerc(const TTpComercItem& tpComerc) {
  Gerador.EscreveGrupo(QStringLiteral("tpComerc"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indComerc"), 1, 1, 1, IndComercToStr(tpComerc.indComerc));
  Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("vrTotCom"), 1, 14, 1, Quantia(tpComerc.vrTotCom));
  // Buyers go before lawsuits, and each buyer's invoices stay inside its own ideAdquir group. The
  // limits differ by list: 9999 buyers but 10 lawsuits for one kind of sale.
  EscreveLista(Gerador, tpComerc.ideAdquir, QStringLiteral("ideAdquir"), 9999,
               QStringLiteral("Lista de Adquirentes de Produção"), [this](const TIdeAdquirItem& adquirente) {
                 Gerador.EscreveGrupo(QStringLiteral("ideAdquir"));
                 EscreveElementos(Gerador, {VersaoDF}, adquirente, kIdeAdquir);
                 // Elements in every layout, even where S-1250's are attributes.
                 if (const TNfsColecao* notas = adquirente.nfsCriado()) GeraNfs(*notas, true);
                 Gerador.EscreveGrupo(QStringLiteral("/ideAdquir"));
               });
  EscreveLista(Gerador, tpComerc.infoProcJud, QStringLiteral("infoProcJud"), 10,
               QStringLiteral("Lista de Informações de Processos"), [this](const TInfoProcJudItem& p) {
                 EscreveGrupoDeElementos(Gerador, QStringLiteral("infoProcJud"), {VersaoDF}, p, kInfoProcJud);
               });
  Gerador.EscreveGrupo(QStringLiteral("/tpComerc"));
}

bool TEvtComProd::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, ComponenteeSocial()->Configuracoes().Geral().VersaoDF);
  // The header is read first; the callback supplies the identification group that this kind of
  // event uses.
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento3(g, ideEvento); });
  TIdeEstabel& estab = infoComProd.ideEstabel;
  l.Grupo("ideEstabel", "", {}, kIdeEstabelINI, estab);
  // The number after the section name is how many digits the index has, and c is the index of the
  // current item as text. The first kind of sale is in tpComerc1, its first buyer in
  // ideAdquir10001 and that buyer's first invoice in nfs10001001.
  Itens(
      l, QStringLiteral("tpComerc"), 1, kTpComercINI, [&]() -> TTpComercItem& { return estab.tpComerc.Novo(); },
      [&](TTpComercItem& comerc, const QString& c) {
        Itens(
            l, QStringLiteral("ideAdquir") + c, 4, kIdeAdquirINI,
            [&]() -> TIdeAdquirItem& { return comerc.ideAdquir.Novo(); },
            [&](TIdeAdquirItem& adquirente, const QString& b) {
              // nfs() is called only when an invoice is being added, so a buyer without invoices
              // never creates the list, and GeraTpComerc then gets null from nfsCriado().
              Itens(l, QStringLiteral("nfs") + c + b, 3, kNfs, [&]() -> TNfsItem& { return adquirente.nfs().Novo(); });
            });
        Itens(l, QStringLiteral("infoProcJud") + c, 2, kInfoProcJudINI,
              [&]() -> TInfoProcJudItem& { return comerc.infoProcJud.Novo(); });
      });
  // Conclui works on the filled event, so it has to stay after the last group is read.
  leitor.Conclui(*this);
  return true;
}
