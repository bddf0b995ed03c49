#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Valores.h"
#include "registers/CadSindicatos.h"
#include "registers/CadastrosPeloCNPJ.h"
#include "registers/ClssAux.h"

namespace {
const QString kNovoSindicato = QStringLiteral("Novo sindicato. Digite um codigo para o sindicato:");
}

void CadastraSindicatoPeloCNPJ(const TConsultaDoCNPJ& consulta, const TPedeTexto& pedeTexto,
                               const std::function<bool(const QString&)>& confirma) {
  TClssAux aux;
  TClssCadSindicatos sindicato;
  TTabela& tabela = DMPrincipal().TabelaCadSindicatos();
  QVariant chave;
  if (!sindicato.EmInsercao()) {
    const TTabelaDePesquisa& pesquisa = DMPrincipal().TabelaPesquisaCadSindicatos();
    if (pesquisa.Ativa() && !pesquisa.Fim() && pesquisa.Linha() >= 0) chave = pesquisa.Valor(tabela.NomeDaChave());
    sindicato.LeRegistro();
  }
  if (Vazio(sindicato.Codigo)) sindicato.Codigo = pedeTexto(kNovoSindicato, QStringLiteral("1"));
  consulta(aux);
  sindicato.CNPJ = aux.Inscricao;
  // The page's name is cut to the union's own, as the page's other values are.
  sindicato.Nome = tabela.Ativa() ? tabela.NaLargura(QStringLiteral("NOME"), aux.Nome).toString() : aux.Nome;
  sindicato.Endereco.Copia(aux.Endereco);
  if (Vazio(sindicato.Nome)) return;
  try {
    if (!tabela.EmInsercao()) {
      // The row overwritten is the one read, wherever the grid stands; with
      // no row read the union is a new one.
      if (!chave.isNull() && tabela.Localiza({tabela.NomeDaChave()}, {chave}))
        tabela.Edita();
      else
        sindicato.InsereRegistro();
    }
    sindicato.Salva(confirma);
  } catch (const EErroDeBanco& erro) {
    AvisoAoUsuario(erro.Texto());
  }
  // "N" to the overwrite question leaves the row as it was.
  if (tabela.EmEdicao()) tabela.Cancela();
}
