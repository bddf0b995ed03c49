#include "esocial/events/IdeBeneficio.h"

#include "esocial/framework/EscritaDeGrupos.h"

using beneficio::TIdeBeneficio;

namespace {

using T = TTipoCampoXML;

const TElemento<TIdeBeneficio> kIdeBeneficio[] = {
    {T::tcTexto, "cpfBenef", 11, 11, 1, [](const TIdeBeneficio& i) -> QVariant { return i.cpfBenef; }},
    {T::tcTexto, "nrBeneficio", 1, 20, 1, [](const TIdeBeneficio& i) -> QVariant { return i.nrBeneficio; }},
};

using namespace campos;

const TCampo<TIdeBeneficio> kLeituraIdeBeneficio[] = {
    {{"cpfBenef"}, Texto<&TIdeBeneficio::cpfBenef>},
    {{"nrBeneficio"}, Texto<&TIdeBeneficio::nrBeneficio>},
};

}  // namespace

void LeIdeBeneficio(TLeitorDeGrupos& leitor, TIdeBeneficio& ide) {
  leitor.Grupo("ideBeneficio", "ideBeneficio", {}, kLeituraIdeBeneficio, ide);
}

void EscreveIdeBeneficio(TGerador& gerador, TVersaoeSocial versao, const TIdeBeneficio& ide) {
  EscreveGrupoDeElementos(gerador, QStringLiteral("ideBeneficio"), {versao}, ide, kIdeBeneficio);
}
