/*
 * Writes four period events to XML and fills them from INI text. The GeraXML methods hand MontaXML
 * the root name, the employer and callbacks for the identification and the body, and the tables at
 * the top say which elements go out and under which layout. The LeINI methods open a text reader,
 * put a group reader over it, take the shared header first, then the event's own sections, and
 * call Conclui last. The layout version steers both directions: the writers test VersaoDF, the
 * readers ask the component's configuration through Versao.
 */
#include "esocial/events/EventosDoPeriodo.h"

#include "esocial/dfe/DFeException.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/EscritaDeGrupos.h"

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;
using namespace campos;
using namespace leitura;

// QVariant does not convert implicitly from a class of the program, so fromValue wraps the decimal
// and keeps its own type on the way to the writer.
QVariant Quantia(const TNumeroDecimal& n) { return QVariant::fromValue(n); }

// Not informed and a plain no give the same false, so the callers write their element for an
// explicit yes and leave it out otherwise.
bool SoSim(tpSimNaoFacultativo valor) { return valor == tpSimNaoFacultativo::vS; }

// "yyyy-mm" as "yyyymm", compared as text.
QString Periodo(const QString& perApur) { return perApur.left(4) + perApur.mid(5, 2); }

// The elements of infoFech in the order they are written. The last function, where there is one,
// decides whether the element goes out for this record and version. evtPgtos needs S-1.1 or later
// and evtAqProd is held back by AteV25, so these two depend on the layout while evtRemun,
// evtComProd, evtContratAvNP and evtInfoComplPer do not.
const TElemento<TInfoFech> kInfoFech[] = {
    {T::tcTexto, "evtRemun", 1, 1, 1, [](const TInfoFech& f) -> QVariant { return SimNaoToStr(f.evtRemun); }},
    {T::tcTexto, "evtPgtos", 1, 1, 1, [](const TInfoFech& f) -> QVariant { return SimNaoToStr(f.evtPgtos); },
     [](const TInfoFech&, const TContextoDaEscrita& c) { return c.versao >= V::veS01_01_00; }},
    {T::tcTexto, "evtAqProd", 1, 1, 1, [](const TInfoFech& f) -> QVariant { return SimNaoToStr(f.evtAqProd); },
     AteV25<TInfoFech>},
    {T::tcTexto, "evtComProd", 1, 1, 1, [](const TInfoFech& f) -> QVariant { return SimNaoToStr(f.evtComProd); }},
    {T::tcTexto, "evtContratAvNP", 1, 1, 1,
     [](const TInfoFech& f) -> QVariant { return SimNaoToStr(f.evtContratAvNP); }},
    {T::tcTexto, "evtInfoComplPer", 1, 1, 1,
     [](const TInfoFech& f) -> QVariant { return SimNaoToStr(f.evtInfoComplPer); }},
    {T::tcTexto, "compSemMovto", 1, 7, 0, [](const TInfoFech& f) -> QVariant { return f.compSemMovto; },
     [](const TInfoFech& f, const TContextoDaEscrita& c) {
       const tpSimNao n = tpSimNao::vN;
       // The month without movement goes out only up to layout 2.5 and only when the six answers
       // are N. A single S among them, evtPgtos included, keeps the element out even if
       // compSemMovto is filled.
       return c.versao <= V::ve02_05_00 && f.evtRemun == n && f.evtPgtos == n && f.evtAqProd == n &&
              f.evtComProd == n && f.evtContratAvNP == n && f.evtInfoComplPer == n;
     }},
};

const TCampo<TIdeRespInf> kIdeRespInf[] = {
    {{"nmResp"}, Texto<&TIdeRespInf::nmResp>},
    {{"cpfResp"}, Texto<&TIdeRespInf::cpfResp>},
    {{"telefone"}, Texto<&TIdeRespInf::telefone>},
    {{"email"}, Texto<&TIdeRespInf::email>},
};

// Every kind the closing names is "S" unless told (kept as the layout reads
// it); indExcApur1250 too. naoValid asks the government to skip its checks:
// only when typed.
const TCampo<TInfoFech> kInfoFechINI[] = {
    {{"evtRemun", "S"}, Codigo<&TInfoFech::evtRemun, StrToSimNao>},
    {{"evtPgtos", "S"}, Codigo<&TInfoFech::evtPgtos, StrToSimNao>},
    {{"evtAqProd", "S"}, Codigo<&TInfoFech::evtAqProd, StrToSimNao>},
    {{"evtComProd", "S"}, Codigo<&TInfoFech::evtComProd, StrToSimNao>},
    {{"evtContratAvNP", "S"}, Codigo<&TInfoFech::evtContratAvNP, StrToSimNao>},
    {{"evtInfoComplPer", "S"}, Codigo<&TInfoFech::evtInfoComplPer, StrToSimNao>},
    {{"compSemMovto"}, Texto<&TInfoFech::compSemMovto>},
    {{"indExcApur1250", "S"}, Codigo<&TInfoFech::indExcApur1250, StrToSimNaoFacultativo>},
    {{"transDCTFWeb", "N"}, Codigo<&TInfoFech::transDCTFWeb, StrToSimNaoFacultativo>},
    {{"naoValid"}, Codigo<&TInfoFech::naoValid, StrToSimNaoFacultativo>},
};

const TCampo<TContribSindItem> kContribSind[] = {
    {{"cnpjSindic"}, Texto<&TContribSindItem::cnpjSindic>},
    {{"vlrContribSind"}, Decimal<&TContribSindItem::vlrContribSind>},
};

void LeIdeRespInf(TLeitorDeGrupos& l, TIdeRespInf& ideRespInf) {
  // The path is empty because these events are read from INI text alone. nmResp is the key that
  // marks the group as present, so the other three fields are taken along with it and not by
  // themselves.
  l.Grupo("ideRespInf", "", Chave("nmResp"), kIdeRespInf, ideRespInf);
}

// The group readers need the layout before they read anything, so it comes from the configuration
// and not from the event. The event must have a component, because the pointer is followed at
// once.
TVersaoeSocial Versao(const TeSocialEvento& evento) {
  return evento.ComponenteeSocial()->Configuracoes().Geral().VersaoDF;
}

}  // namespace

bool TEvtTotConting::GeraXML() {
  return MontaXML(
      QStringLiteral("evtTotConting"), ideEmpregador, [this] { GeraIdeEvento4(ideEvento, true, true); },
      [this] { GeraIdeRespInf(ideRespInf); });
}

bool TEvtTotConting::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, Versao(*this));
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) {
    // LeIdeEvento4 is shared with the reopening and the closing, so the clearing has to come after
    // it; done earlier, the shared reader could fill the field again.
    LeIdeEvento4(g, ideEvento);
    // The totalling's reader never takes indGuia.
    ideEvento.indGuia.clear();
  });
  LeIdeRespInf(l, ideRespInf);
  leitor.Conclui(*this);
  return true;
}

// The reopening consists of its identification alone, hence the empty callback in the place of the
// body.
bool TEvtReabreEvPer::GeraXML() {
  return MontaXML(QStringLiteral("evtReabreEvPer"), ideEmpregador, [this] { GeraIdeEvento4(ideEvento, true, true); },
                  {});
}

bool TEvtReabreEvPer::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, Versao(*this));
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento4(g, ideEvento); });
  leitor.Conclui(*this);
  return true;
}

// The body is built inside MontaXML, so a failure in any of its groups passes through the catch
// below, which adds the name of the person in charge to the message.
bool TEvtFechaEvPer::GeraXML() {
  try {
    return MontaXML(
        QStringLiteral("evtFechaEvPer"), ideEmpregador, [this] { GeraIdeEvento4(ideEvento, true, true); },
        [this] {
          // The person in charge belongs to the layouts up to 2.5; later ones go straight to
          // infoFech, although LeINI reads ideRespInf whatever the version.
          if (VersaoDF <= V::ve02_05_00) GeraIdeRespInf(ideRespInf);
          Gerador.EscreveGrupo(QStringLiteral("infoFech"));
          // The table's conditions see only infoFech and the version, while indExcApur1250 also
          // depends on ideEvento, so it is written by hand after the table. Periodo turns
          // "2021-06" into "202106", which passes, and "2021-07" into "202107", which does not.
          // The test of indApuracao matters too: a bare year "2021" sorts before "202106" as text
          // and would pass by the period alone.
          EscreveElementos(Gerador, {VersaoDF}, infoFech, kInfoFech);
          // Only a monthly period up to June 2021 may leave out the rural acquisitions.
          if (VersaoDF >= V::ve02_05_00 && infoFech.indExcApur1250 != tpSimNaoFacultativo::vNaoInformado &&
              ideEvento.indApuracao == tpIndApuracao::v1 && Periodo(ideEvento.perApur) <= QLatin1String("202106"))
            Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indExcApur1250"), 1, 1, 1,
                                 SimNaoFacultativoToStr(infoFech.indExcApur1250));
          // A no is never written: the element goes out with a fixed S or not at all. The same
          // holds for naoValid below.
          if (VersaoDF >= V::veS01_00_00 && SoSim(infoFech.transDCTFWeb))
            Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("transDCTFWeb"), 1, 1, 1, QStringLiteral("S"));
          // S-1.0's schema has no naoValid.
          if (VersaoDF >= V::veS01_01_00 && SoSim(infoFech.naoValid))
            Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("naoValid"), 1, 1, 1, QStringLiteral("S"));
          Gerador.EscreveGrupo(QStringLiteral("/infoFech"));
        });
  } catch (const dfe::EDFeException& erro) {
    QString texto = erro.Texto();
    // The name goes in right after the first line break. In "ID: X" CR LF " erro" the break is
    // found at 5 and the insertion falls at 7, between the Id and the message. With no break, the
    // name is added at the end.
    const qsizetype quebra = texto.indexOf(QLatin1String("\r\n"));
    texto.insert(quebra < 0 ? texto.size() : quebra + 2,
                 QStringLiteral("Nome Resp.: ") + ideRespInf.nmResp + QStringLiteral("\r\n"));
    // A new exception is raised because the one caught is const and carries the old text.
    throw dfe::EDFeException(texto);
  }
}

bool TEvtFechaEvPer::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, Versao(*this));
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento4(g, ideEvento); });
  LeIdeRespInf(l, ideRespInf);
  // No key is asked for here, unlike ideRespInf, so the defaults in kInfoFechINI do not hang on
  // one particular field being filled.
  l.Grupo("infoFech", "", {}, kInfoFechINI, infoFech);
  leitor.Conclui(*this);
  return true;
}

bool TEvtContrSindPatr::GeraXML() {
  return MontaXML(
      QStringLiteral("evtContrSindPatr"), ideEmpregador, [this] { GeraIdeEvento3(ideEvento, true, true, true); },
      [this] {
        // The limit of 999 and the message name are for the list writer; the callback writes one
        // complete contribSind group per item, opening and closing it itself.
        EscreveLista(Gerador, contribSind, QStringLiteral("contribSind"), 999,
                     QStringLiteral("Lista de Contribuição Sindical"), [this](const TContribSindItem& item) {
                       Gerador.EscreveGrupo(QStringLiteral("contribSind"));
                       Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cnpjSindic"), 14, 14, 1, item.cnpjSindic);
                       Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("vlrContribSind"), 1, 14, 1,
                                            Quantia(item.vlrContribSind));
                       Gerador.EscreveGrupo(QStringLiteral("/contribSind"));
                     });
      });
}

bool TEvtContrSindPatr::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, Versao(*this));
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento3(g, ideEvento); });
  // The 3 is the width of the section number, which gives room for the 999 items the writer
  // accepts. Novo adds the entry to the list and returns it by reference, so the table fills it in
  // place.
  Itens(l, QStringLiteral("contribSind"), 3, kContribSind,
        [&]() -> TContribSindItem& { return contribSind.Novo(); });
  leitor.Conclui(*this);
  return true;
}
