/*
 * Writes the end of a benefit as XML and fills it from INI text. Both directions use the same
 * members: the identification groups and ideBeneficio go through shared helpers, and
 * infoBenTermino through the two tables here, one for writing and one for reading. Its fields must
 * be kept in step in both.
 */
#include "esocial/events/EvtCdBenTerm.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2420;

namespace {

using T = TTipoCampoXML;

// Unlike the end group of S-2410, every reason is passed on, 09 and 10 included.
const TElemento<TInfoBenTermino> kInfoBenTermino[] = {
    {T::tcData, "dtTermBeneficio", 10, 10, 1, [](const TInfoBenTermino& t) -> QVariant { return t.dtTermBeneficio; }},
    {T::tcTexto, "mtvTermino", 2, 2, 1,
     [](const TInfoBenTermino& t) -> QVariant { return MotCessBenefToStr(t.mtvTermino); }},
    {T::tcTexto, "cnpjOrgaoSuc", 14, 14, 0, [](const TInfoBenTermino& t) -> QVariant { return t.cnpjOrgaoSuc; }},
    {T::tcTexto, "novoCPF", 11, 11, 0, [](const TInfoBenTermino& t) -> QVariant { return t.novoCPF; }},
};

using namespace campos;

// The reason is read exactly: "1" is no code of the table, "01" is.
const TCampo<TInfoBenTermino> kLeituraInfoBenTermino[] = {
    {{"dtTermBeneficio", "0"}, Data<&TInfoBenTermino::dtTermBeneficio>},
    {{"mtvTermino"}, CodigoExato<&TInfoBenTermino::mtvTermino, StrToMotCessBenef>},
    {{"cnpjOrgaoSuc"}, Texto<&TInfoBenTermino::cnpjOrgaoSuc>},
    {{"novoCPF"}, Texto<&TInfoBenTermino::novoCPF>},
};

// Each section name here equals its path, since infoBenTermino is not nested in another group.
void LeCdBenTerm(TEvtCdBenTerm& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeBeneficio(l, e.ideBeneficio);
  l.Grupo("infoBenTermino", "infoBenTermino", {}, kLeituraInfoBenTermino, e.infoBenTermino);
}

}  // namespace

bool TEvtCdBenTerm::GeraXML() {
  return MontaXML(
      QStringLiteral("evtCdBenTerm"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        // VersaoDF is passed along because this writer is a free function, not a method of the
        // event.
        EscreveIdeBeneficio(Gerador, VersaoDF, ideBeneficio);
        GeraInfoBenTermino(infoBenTermino);
      });
}

// The group has no condition: it is written even when its fields are still at their defaults.
void TEvtCdBenTerm::GeraInfoBenTermino(const TInfoBenTermino& t) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("infoBenTermino"), {VersaoDF}, t, kInfoBenTermino);
}

bool TEvtCdBenTerm::LeINI(const QString& textoOuArquivo) {
  return LeINIPeloPlano(*this, textoOuArquivo, LeCdBenTerm);
}
