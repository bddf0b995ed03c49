/*
 * Reads a beneficiary's address and dependants through field tables built at each call, since one
 * departs from the shared address table and the other depends on the caller's keys and defaults.
 */
#include "esocial/events/LeituraDoBeneficiario.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "esocial/events/CamposDoTrabalhador.h"

using namespace campos;

void LeEnderecoDoBeneficiario(TLeitorDeGrupos& leitor, const QString& brasil, const QString& exterior,
                              const QByteArray& caminho, const TPresenca& comBrasil, const TPresenca& comExterior,
                              TEndereco& endereco) {
  using campos_do_trabalhador::kBrasil;
  // A copy, because kBrasil is shared: only this call's uf loses its default.
  TCampo<TBrasil> campos[std::size(kBrasil)];
  std::copy(std::begin(kBrasil), std::end(kBrasil), campos);
  for (TCampo<TBrasil>& c : campos)
    if (std::strcmp(c.chave.chave, "uf") == 0) c.chave.padrao = nullptr;
  // The temporary QByteArray lives until the call returns, so the path pointer is good only during
  // Grupo. A caminho of "endereco" gives "endereco/brasil".
  leitor.Grupo(brasil, QByteArray(caminho + "/brasil").constData(), comBrasil, campos, endereco.brasil);
  leitor.Grupo(exterior, QByteArray(caminho + "/exterior").constData(), comExterior,
               campos_do_trabalhador::kExterior, endereco.exterior);
}

void LeDependentesDoBeneficio(TLeitorDeGrupos& leitor, const char* caminho, const char* chaveDaIncapacidade,
                              const char* padraoDoIRRF, TDependenteCollection& dependentes) {
  using D = TDependenteCollectionItem;
  // Holds the caller's pointers, which need to last only until Lista returns.
  const TCampo<D> campos[] = {
      {{"nmDep"}, Texto<&D::nmDep>},
      {{"tpDep"}, Codigo<&D::tpDep, StrToTpDep>},
      {{"dtNascto", "0"}, Data<&D::dtNascto>},
      {{"cpfDep"}, Texto<&D::cpfDep>},
      {{"sexoDep"}, Texto<&D::sexoDep>},
      {{"depIRRF", padraoDoIRRF}, Codigo<&D::depIRRF, StrToSimNao>},
      {{chaveDaIncapacidade, "N"}, Codigo<&D::incTrab, StrToSimNao>},
      {{"descrDep"}, Texto<&D::descrDep>},
  };
  leitor.Lista("dependente", 2, caminho, "nmDep", [&](const TFonteDeCampos& f) {
    D& dependente = dependentes.Novo();
    // Must come before LeCampos: Codigo skips an empty value, so this preset is what remains when
    // tpDep is missing.
    dependente.tpDep = tpTpDep::vNaoInformado;
    LeCampos(f, campos, dependente);
  });
}
