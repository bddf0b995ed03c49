#include "esocial/events/DependentesDoBeneficio.h"

using namespace campos;

void LeDependentesDoBeneficio(TLeitorDeGrupos& leitor, const char* caminho, const char* chaveDaIncapacidade,
                              const char* padraoDoIRRF, TDependenteCollection& dependentes) {
  using D = TDependenteCollectionItem;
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
    dependente.tpDep = tpTpDep::vNaoInformado;
    LeCampos(f, campos, dependente);
  });
}
