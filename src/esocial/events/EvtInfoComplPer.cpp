/*
 * Builds the XML of S-1280 from the groups the event holds, and fills those groups from an INI
 * text. An optional group comes into being when its accessor is first called, so the writing side
 * looks through Criado(), which creates nothing, and leaves out what was never made. Three of the
 * four groups also need a deciding value other than zero. Reading goes through the tables below
 * and ends by handing the filled event to Conclui. Writing follows the event's own VersaoDF, while
 * the INI reader takes the configured one.
 */
#include "esocial/events/EvtInfoComplPer.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/EscritaDeGrupos.h"

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;
using namespace campos;
using namespace leitura;

// The QVariant carries the TNumeroDecimal itself, so the amount does not pass through a double on
// its way to the writer.
QVariant Quantia(const TNumeroDecimal& n) { return QVariant::fromValue(n); }

const TCampo<TInfoSubstPatr> kInfoSubstPatr[] = {
    {{"indSubstPatr", "1"}, Codigo<&TInfoSubstPatr::indSubstPatr, StrToIndSubstPatr>},
    {{"percRedContrib"}, Decimal<&TInfoSubstPatr::percRedContrib>},
};
// Both identifications are read whatever the version; GeraXML then writes just one of them.
const TCampo<TInfoSubstPatrOpPortItem> kOperador[] = {
    {{"codLotacao"}, Texto<&TInfoSubstPatrOpPortItem::codLotacao>},
    {{"cnpjOpPortuario"}, Texto<&TInfoSubstPatrOpPortItem::cnpjOpPortuario>},
};
const TCampo<TInfoAtivConcom> kInfoAtivConcom[] = {
    {{"fatorMes"}, Decimal<&TInfoAtivConcom::fatorMes>},
    {{"fator13"}, Decimal<&TInfoAtivConcom::fator13>},
};
// The key is percTrans; the element percTransf.
const TCampo<TinfoPercTransf11096> kPercTransf[] = {
    {{"percTrans", "0"}, Inteiro<&TinfoPercTransf11096::percTransf>},
};

}  // namespace

bool TEvtInfoComplPer::GeraXML() {
  return MontaXML(
      QStringLiteral("evtInfoComplPer"), ideEmpregador, [this] { GeraIdeEvento3(ideEvento, true, true, true); },
      [this] {
        // A group that exists but still has v0 as its indicator is left out, its percentage with
        // it.
        if (const TInfoSubstPatr* subst = m_infoSubstPatr.Criado(); subst != nullptr && subst->indSubstPatr != tpIndSubstPatr::v0) {
          Gerador.EscreveGrupo(QStringLiteral("infoSubstPatr"));
          Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indSubstPatr"), 1, 1, 1,
                               IndSubstPatrToStr(subst->indSubstPatr));
          Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("percRedContrib"), 1, 5, 1,
                               Quantia(subst->percRedContrib));
          Gerador.EscreveGrupo(QStringLiteral("/infoSubstPatr"));
        }
        if (const TInfoSubstPatrOpPortColecao* operadores = m_infoSubstPatrOpPort.Criado())
          EscreveLista(Gerador, *operadores, QStringLiteral("infoSubstPatrOpPort"), 9999,
                       QStringLiteral("Lista de Operadores Portuarios"), [this](const TInfoSubstPatrOpPortItem& item) {
                         Gerador.EscreveGrupo(QStringLiteral("infoSubstPatrOpPort"));
                         // The version picks the identification: ve02_05_00 writes
                         // cnpjOpPortuario, veS01_01_00 writes codLotacao. The other member is
                         // dropped without notice.
                         if (VersaoDF <= V::ve02_05_00)
                           Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cnpjOpPortuario"), 14, 14, 1,
                                                item.cnpjOpPortuario);
                         else
                           // Any code up to 30 characters: the 30-30 size alerted on every real one.
                           Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codLotacao"), 1, 30, 1,
                                                item.codLotacao);
                         Gerador.EscreveGrupo(QStringLiteral("/infoSubstPatrOpPort"));
                       });
        // fatorMes alone decides: with fatorMes 0 and fator13 at 0.5, neither is written.
        if (const TInfoAtivConcom* concom = m_infoAtivConcom.Criado(); concom != nullptr && !concom->fatorMes.EhZero()) {
          Gerador.EscreveGrupo(QStringLiteral("infoAtivConcom"));
          Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("fatorMes"), 1, 5, 1, Quantia(concom->fatorMes));
          Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("fator13"), 1, 5, 1, Quantia(concom->fator13));
          Gerador.EscreveGrupo(QStringLiteral("/infoAtivConcom"));
        }
        // S-1.0's schema has no transfer percentage.
        if (const TinfoPercTransf11096* transf = m_infoPercTransf11096.Criado();
            transf != nullptr && VersaoDF >= V::veS01_01_00 && transf->percTransf > 0) {
          Gerador.EscreveGrupo(QStringLiteral("infoPercTransf11096"));
          // The size is one character, so 1 to 9 fit; 0 was already kept out by the condition
          // above.
          Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("percTransf"), 1, 1, 1,
                               QString::number(transf->percTransf));
          Gerador.EscreveGrupo(QStringLiteral("/infoPercTransf11096"));
        }
      });
}

bool TEvtInfoComplPer::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, ComponenteeSocial()->Configuracoes().Geral().VersaoDF);
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento3(g, ideEvento); });
  // The accessor is called inside the lambda, so the group is not created unless Grupo runs it.
  l.Grupo("infoSubstPatr", "", Chave("indSubstPatr"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kInfoSubstPatr, infoSubstPatr()); });
  Itens(l, QStringLiteral("infoSubstPatrOpPort"), 4, kOperador,
        [&]() -> TInfoSubstPatrOpPortItem& { return infoSubstPatrOpPort().Novo(); });
  // Here the accessor is an argument, evaluated before Grupo looks at the INI. TemInfoAtivConcom()
  // is therefore true after every reading that gets this far, and the zero test in GeraXML decides
  // whether the group is written.
  l.Grupo("infoAtivConcom", "", {}, kInfoAtivConcom, infoAtivConcom());
  l.Grupo("infoPercTransf11096", "", Chave("percTrans"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kPercTransf, infoPercTransf11096()); });
  // Must stay last: the event is built from the groups as they stand, and anything read later
  // would miss the XML.
  leitor.Conclui(*this);
  return true;
}
