/*
 * Writes the XML of acquisitions from producers and fills the same event from INI text. The data
 * is a tree: one acquiring establishment, its acquisitions, their producers, and the nfs and
 * lawsuits of a producer. Before layout 2.5 the values go as child elements through the field
 * writer; from 2.5 on, acquisitions, producers and lawsuits carry them as attributes, in tags put
 * together as text. The reader walks the same tree, finding a child's section by adding the
 * counters of its parents to its name.
 */
#include "esocial/events/EvtAqProd.h"

#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/EscritaDeGrupos.h"

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;
using namespace campos;
using namespace leitura;

// An amount has two forms here: Quantia wraps the number for the element writer, and Valor gives
// text with two decimals for attributes, which do not pass through that writer.
QVariant Quantia(const TNumeroDecimal& n) { return QVariant::fromValue(n); }
QString Valor(const TNumeroDecimal& n) { return dfe::NumeroFixo(n, 2); }

// Child elements of the form before 2.5, in output order. indOpcCP has no row because only the
// attribute form in GeraIdeProdutor carries it.
const TElemento<TIdeProdutorItem> kIdeProdutor[] = {
    {T::tcTexto, "tpInscProd", 1, 1, 1, [](const TIdeProdutorItem& p) -> QVariant { return TpInscToStr(p.tpInscProd); }},
    {T::tcTexto, "nrInscProd", 1, 14, 1, [](const TIdeProdutorItem& p) -> QVariant { return p.nrInscProd; }},
    {T::tcDecimal2, "vlrBruto", 1, 14, 1, [](const TIdeProdutorItem& p) { return Quantia(p.vlrBruto); }},
    {T::tcDecimal2, "vrCPDescPR", 1, 14, 1, [](const TIdeProdutorItem& p) { return Quantia(p.vrCPDescPR); }},
    {T::tcDecimal2, "vrRatDescPR", 1, 14, 1, [](const TIdeProdutorItem& p) { return Quantia(p.vrRatDescPR); }},
    {T::tcDecimal2, "vrSenarDesc", 1, 14, 1, [](const TIdeProdutorItem& p) { return Quantia(p.vrSenarDesc); }},
};
// The form before 2.5 of the same five values that AtributosDoProcesso writes as attributes; names
// and order agree between the two.
const TElemento<TInfoProcJudItem> kInfoProcJud[] = {
    {T::tcTexto, "nrProcJud", 1, 20, 1, [](const TInfoProcJudItem& p) -> QVariant { return p.nrProcJud; }},
    {T::tcInteiro, "codSusp", 1, 14, 1, [](const TInfoProcJudItem& p) -> QVariant { return p.codSusp; }},
    {T::tcDecimal2, "vrCPNRet", 1, 14, 1, [](const TInfoProcJudItem& p) { return Quantia(p.vrCPNRet); }},
    {T::tcDecimal2, "vrRatNRet", 1, 14, 1, [](const TInfoProcJudItem& p) { return Quantia(p.vrRatNRet); }},
    {T::tcDecimal2, "vrSenarNRet", 1, 14, 1, [](const TInfoProcJudItem& p) { return Quantia(p.vrSenarNRet); }},
};

// The lawsuits of both lists share their attributes.
template <typename P>
QString AtributosDoProcesso(const TGerador& g, const P& p) {
  return Atributo(g, "nrProcJud", p.nrProcJud) + Atributo(g, "codSusp", QString::number(p.codSusp)) +
         Atributo(g, "vrCPNRet", Valor(p.vrCPNRet)) + Atributo(g, "vrRatNRet", Valor(p.vrRatNRet)) +
         Atributo(g, "vrSenarNRet", Valor(p.vrSenarNRet));
}

const TCampo<TIdeEstabAdquir> kIdeEstabAdquirINI[] = {
    {{"tpInscAdq", "1"}, Codigo<&TIdeEstabAdquir::tpInscAdq, StrToTpInsc>},
    {{"nrInscAdq"}, Texto<&TIdeEstabAdquir::nrInscAdq>},
};
// vlrTotAquis is taken as the text states it; nothing here adds up the producers' vlrBruto or
// compares the two.
const TCampo<TTpAquisItem> kTpAquisINI[] = {
    {{"indAquis"}, Codigo<&TTpAquisItem::indAquis, StrToIndAquis>},
    {{"vlrTotAquis"}, Decimal<&TTpAquisItem::vlrTotAquis>},
};
// indOpcCP is read apart: absent and empty mean different things.
const TCampo<TIdeProdutorItem> kIdeProdutorINI[] = {
    {{"tpInscProd"}, Codigo<&TIdeProdutorItem::tpInscProd, StrToTpInsc>},
    {{"nrInscProd"}, Texto<&TIdeProdutorItem::nrInscProd>},
    {{"vlrBruto"}, Decimal<&TIdeProdutorItem::vlrBruto>},
    {{"vrCPDescPR"}, Decimal<&TIdeProdutorItem::vrCPDescPR>},
    {{"vrRatDescPR"}, Decimal<&TIdeProdutorItem::vrRatDescPR>},
    {{"vrSenarDesc"}, Decimal<&TIdeProdutorItem::vrSenarDesc>},
};
const TCampo<TInfoProcJudItem> kInfoProcJudINI[] = {
    {{"nrProcJud"}, Texto<&TInfoProcJudItem::nrProcJud>},
    {{"codSusp"}, Inteiro64<&TInfoProcJudItem::codSusp>},
    {{"vrCPNRet"}, Decimal<&TInfoProcJudItem::vrCPNRet>},
    {{"vrRatNRet"}, Decimal<&TInfoProcJudItem::vrRatNRet>},
    {{"vrSenarNRet"}, Decimal<&TInfoProcJudItem::vrSenarNRet>},
};

// A producer without the key opts as the first code ("1"): the layout's old
// default "0" is no code and would refuse every such text. The key given empty
// leaves the option not informed.
void LeIndOpcCP(const TLeitorINI& ini, const QString& secao, TIdeProdutorItem& produtor) {
  const QString chave = QStringLiteral("indOpcCP");
  if (!ini.Ini().ChaveExiste(secao, chave)) {
    produtor.indOpcCP = tpIndOpcCP::v1;
    return;
  }
  const QString valor = ini.Texto(secao, chave);
  bool ok = true;
  // An empty value passes through this conversion as well; a text it does not accept is reported
  // with its section, key and value.
  produtor.indOpcCP = StrToIndOpcCP(ok, valor);
  if (!ok) TLeitorINI::Invalido(secao, chave, valor);
}

}  // namespace

bool TEvtAqProd::GeraXML() {
  return MontaXML(
      QStringLiteral("evtAqProd"), ideEmpregador, [this] { GeraIdeEvento3(ideEvento, true, true, true); },
      [this] {
        const TIdeEstabAdquir& estab = infoAquisProd.ideEstabAdquir;
        Gerador.EscreveGrupo(QStringLiteral("infoAquisProd"));
        Gerador.EscreveGrupo(QStringLiteral("ideEstabAdquir"));
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpInscAdq"), 1, 1, 1, TpInscToStr(estab.tpInscAdq));
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInscAdq"), 1, 15, 0, estab.nrInscAdq);
        EscreveLista(Gerador, estab.tpAquis, QStringLiteral("tpAquis"), 3, QStringLiteral("Lista de Aquisições"),
                     [this](const TTpAquisItem& item) { GeraTpAquis(item); });
        Gerador.EscreveGrupo(QStringLiteral("/ideEstabAdquir"));
        Gerador.EscreveGrupo(QStringLiteral("/infoAquisProd"));
      });
}

// Writes one acquisition in the form its layout asks for, with the producers between the opening
// and closing tags in both forms. The form is decided once, in atributos, so that the two tags
// stay a pair.
void TEvtAqProd::GeraTpAquis(const TTpAquisItem& tpAquis) {
  const bool atributos = VersaoDF >= V::ve02_05_00;
  if (atributos) {
    Gerador.AcrescentaXML(QStringLiteral("<tpAquis") + Atributo(Gerador, "indAquis", IndAquisToStr(tpAquis.indAquis)) +
                          Atributo(Gerador, "vlrTotAquis", Valor(tpAquis.vlrTotAquis)) + QLatin1Char('>'));
  } else {
    Gerador.EscreveGrupo(QStringLiteral("tpAquis"));
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indAquis"), 1, 1, 1, IndAquisToStr(tpAquis.indAquis));
    Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("vlrTotAquis"), 1, 14, 1, Quantia(tpAquis.vlrTotAquis));
  }
  EscreveLista(Gerador, tpAquis.ideProdutor, QStringLiteral("ideProdutor"), 14999,
               QStringLiteral("Lista de Produtores"), [this](const TIdeProdutorItem& item) { GeraIdeProdutor(item); });
  // infoProcJ belongs to the attribute form alone: before 2.5 the acquisition's own lawsuits are
  // left out even if the list has items, while a producer's infoProcJud goes in both forms.
  if (atributos) {
    EscreveLista(Gerador, tpAquis.infoProcJ, QStringLiteral("infoProcJ"), 10,
                 QStringLiteral("Lista de Processos Judiciais"), [this](const TInfoProcJItem& p) {
                   Gerador.AcrescentaXML(QStringLiteral("<infoProcJ") + AtributosDoProcesso(Gerador, p) +
                                         QStringLiteral("></infoProcJ>"));
                 });
    Gerador.AcrescentaXML(QStringLiteral("</tpAquis>"));
  } else {
    Gerador.EscreveGrupo(QStringLiteral("/tpAquis"));
  }
}

// Uses the same version limit as GeraTpAquis, and the two must agree: otherwise a producer in one
// form would sit inside an acquisition in the other.
void TEvtAqProd::GeraIdeProdutor(const TIdeProdutorItem& produtor) {
  const bool atributos = VersaoDF >= V::ve02_05_00;
  if (atributos) {
    Gerador.AcrescentaXML(
        QStringLiteral("<ideProdutor") + Atributo(Gerador, "tpInscProd", TpInscToStr(produtor.tpInscProd)) +
        Atributo(Gerador, "nrInscProd", produtor.nrInscProd) + Atributo(Gerador, "vlrBruto", Valor(produtor.vlrBruto)) +
        Atributo(Gerador, "vrCPDescPR", Valor(produtor.vrCPDescPR)) +
        Atributo(Gerador, "vrRatDescPR", Valor(produtor.vrRatDescPR)) +
        Atributo(Gerador, "vrSenarDesc", Valor(produtor.vrSenarDesc)) +
        Atributo(Gerador, "indOpcCP", IndOpcCPToStr(produtor.indOpcCP)) + QLatin1Char('>'));
  } else {
    Gerador.EscreveGrupo(QStringLiteral("ideProdutor"));
    EscreveElementos(Gerador, {VersaoDF}, produtor, kIdeProdutor);
  }
  GeraNfs(produtor.nfs);
  EscreveLista(Gerador, produtor.infoProcJud, QStringLiteral("infoProcJud"), 10,
               QStringLiteral("Lista de Processos Judiciais"), [this, atributos](const TInfoProcJudItem& p) {
                 // The lambda holds its own copy of atributos, so a lawsuit takes the form of the
                 // producer around it.
                 if (atributos)
                   Gerador.AcrescentaXML(QStringLiteral("<infoProcJud") + AtributosDoProcesso(Gerador, p) +
                                         QStringLiteral("></infoProcJud>"));
                 else
                   EscreveGrupoDeElementos(Gerador, QStringLiteral("infoProcJud"), {VersaoDF}, p, kInfoProcJud);
               });
  if (atributos)
    Gerador.AcrescentaXML(QStringLiteral("</ideProdutor>"));
  else
    Gerador.EscreveGrupo(QStringLiteral("/ideProdutor"));
}

bool TEvtAqProd::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  // The group reader gets its layout from the component's settings, not from a version held by
  // this event.
  TLeitorDeGruposINI l(leitor, ComponenteeSocial()->Configuracoes().Geral().VersaoDF);
  // The callback clears indGuia after LeIdeEvento3 has run; in the other order the shared reader
  // could fill it again.
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) {
    LeIdeEvento3(g, ideEvento);
    // The acquisition's reader never takes indGuia.
    ideEvento.indGuia.clear();
  });
  TIdeEstabAdquir& estab = infoAquisProd.ideEstabAdquir;
  l.Grupo("ideEstabAdquir", "", {}, kIdeEstabAdquirINI, estab);
  // Section names grow with the tree. The counters have fixed widths, 1 digit for acquisitions, 5
  // for producers, 4 for nfs and 2 for infoProcJud, and a child's name takes its parents' counters
  // first. Producer 3 of acquisition 2 is ideProdutor200003, its nfs 1 is nfs2000030001 and its
  // lawsuit 1 is infoProcJud20000301. The fixed widths keep the joined numbers from being read two
  // ways.
  Itens(
      l, QStringLiteral("tpAquis"), 1, kTpAquisINI, [&]() -> TTpAquisItem& { return estab.tpAquis.Novo(); },
      [&](TTpAquisItem& aquis, const QString& a) {
        Itens(
            l, QStringLiteral("ideProdutor") + a, 5, kIdeProdutorINI,
            [&]() -> TIdeProdutorItem& { return aquis.ideProdutor.Novo(); },
            [&](TIdeProdutorItem& produtor, const QString& p) {
              // The name has to match the section Itens read for this producer, prefix plus
              // counter: with another name the key would not be found and the option would quietly
              // become v1.
              LeIndOpcCP(leitor, QStringLiteral("ideProdutor") + a + p, produtor);
              Itens(l, QStringLiteral("nfs") + a + p, 4, kNfs, [&]() -> TNfsItem& { return produtor.nfs.Novo(); });
              Itens(l, QStringLiteral("infoProcJud") + a + p, 2, kInfoProcJudINI,
                    [&]() -> TInfoProcJudItem& { return produtor.infoProcJud.Novo(); });
            });
      });
  // Takes the filled event, so it has to follow the last section read.
  leitor.Conclui(*this);
  return true;
}
