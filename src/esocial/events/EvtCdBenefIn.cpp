/*
 * Writes the registration of a beneficiary as XML and fills the same event from INI text. Two
 * tables drive the work: kBeneficiario has a row for each simple XML element, in writing order,
 * and kLeituraBeneficiario a row for each INI key, so a new simple field needs a row in both.
 * LeINI passes LeCdBenefIn to the shared plan reader to fill the event's members, and GeraXML
 * builds the document from those members.
 */
#include "esocial/events/EvtCdBenefIn.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDoBeneficiario.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2400;

namespace {

using T = TTipoCampoXML;

// The row order is the order in the XML. The estCiv and dtIncFisMen rows end with a condition that
// can drop the element: an estCiv of 3 is written, while the default 0 fails the range test and is
// left out. racaCor has no such condition, so its value goes to the writer even when it is 0.
const TElemento<TBeneficiario> kBeneficiario[] = {
    {T::tcTexto, "cpfBenef", 11, 11, 1, [](const TBeneficiario& b) -> QVariant { return b.cpfBenef; }},
    {T::tcTexto, "nmBenefic", 2, 70, 1, [](const TBeneficiario& b) -> QVariant { return b.nmBenefic; }},
    {T::tcData, "dtNascto", 10, 10, 1, [](const TBeneficiario& b) -> QVariant { return b.dtNascto; }},
    {T::tcData, "dtInicio", 10, 10, 1, [](const TBeneficiario& b) -> QVariant { return b.dtInicio; }},
    {T::tcTexto, "sexo", 1, 1, 0, [](const TBeneficiario& b) -> QVariant { return b.sexo; }},
    {T::tcInteiro, "racaCor", 1, 1, 1, [](const TBeneficiario& b) -> QVariant { return b.racaCor; }},
    {T::tcInteiro, "estCiv", 1, 1, 0, [](const TBeneficiario& b) -> QVariant { return b.estCiv; },
     [](const TBeneficiario& b, const TContextoDaEscrita&) { return b.estCiv >= 1 && b.estCiv <= 5; }},
    {T::tcTexto, "incFisMen", 1, 1, 1, [](const TBeneficiario& b) -> QVariant { return SimNaoToStr(b.incFisMen); }},
    {T::tcData, "dtIncFisMen", 10, 10, 0, [](const TBeneficiario& b) -> QVariant { return b.dtIncFisMen; },
     [](const TBeneficiario& b, const TContextoDaEscrita&) { return DataInformada(b.dtIncFisMen); }},
};

using namespace campos;

// The second string in a row stands in for an empty key, so a text without incFisMen reads as "N".
// The order here need not follow kBeneficiario, which alone sets the order of the XML.
const TCampo<TBeneficiario> kLeituraBeneficiario[] = {
    {{"cpfBenef"}, Texto<&TBeneficiario::cpfBenef>},
    {{"nmBenefic"}, Texto<&TBeneficiario::nmBenefic>},
    {{"sexo"}, Texto<&TBeneficiario::sexo>},
    {{"dtNascto", "0"}, Data<&TBeneficiario::dtNascto>},
    {{"dtInicio", "0"}, Data<&TBeneficiario::dtInicio>},
    {{"dtIncFisMen", "0"}, Data<&TBeneficiario::dtIncFisMen>},
    {{"racaCor", "0"}, Inteiro<&TBeneficiario::racaCor>},
    {{"estCiv", "0"}, Inteiro<&TBeneficiario::estCiv>},
    {{"incFisMen", "N"}, Codigo<&TBeneficiario::incFisMen, StrToSimNao>},
};

// Both addresses are read; the writer keeps the one abroad only for a
// country other than Brazil.
void LeCdBenefIn(TEvtCdBenefIn& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  TBeneficiario& b = e.beneficiario;
  l.Grupo("beneficiario", "beneficiario", {}, kLeituraBeneficiario, b);
  LeEnderecoDoBeneficiario(l, "enderecoBrasil", "enderecoExterior", "beneficiario/endereco", {}, {}, b.endereco);
  LeDependentesDoBeneficio(l, "beneficiario/dependente", "incFisMen", "N", b.dependente);
}

}  // namespace

bool TEvtCdBenefIn::GeraXML() {
  return MontaXML(
      QStringLiteral("evtCdBenefIn"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] { GeraBeneficiario(beneficiario); });
}

void TEvtCdBenefIn::GeraBeneficiario(const TBeneficiario& b) {
  // The group is opened and closed by hand because the address and the dependants have to go
  // inside it, after the simple elements.
  Gerador.EscreveGrupo(QStringLiteral("beneficiario"));
  EscreveElementos(Gerador, TContextoDaEscrita{VersaoDF}, b, kBeneficiario);
  GeraEndereco(b.endereco, true);
  GeraDependente(b.dependente, true);
  Gerador.EscreveGrupo(QStringLiteral("/beneficiario"));
}

bool TEvtCdBenefIn::LeINI(const QString& textoOuArquivo) {
  return LeINIPeloPlano(*this, textoOuArquivo, LeCdBenefIn);
}
