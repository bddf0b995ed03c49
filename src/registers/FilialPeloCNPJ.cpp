#include "datamodules/uDMEmpresa.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Valores.h"
#include "registers/CadEmpresa.h"
#include "registers/CadastrosPeloCNPJ.h"
#include "registers/ClssAux.h"

void CompletaEmpresaPeloCNPJ(const TConsultaDoCNPJ& consulta) {
  TClssCadEmpresa& empresa = EmpresaAtual();
  if (empresa.Codigo == TClssCadEmpresa::kSemEmpresa || !ExisteDMDaEmpresa() ||
      !DMDaEmpresa().TabelaConfigEmpresa().Ativa()) {
    AvisoAoUsuario(QStringLiteral("Erro: Nenhuma empresa aberta"));
    return;
  }
  TClssAux aux;
  // The list row read must be the open company's: the configuration row is
  // written with the code of the row read.
  if (!empresa.EmInsercao() && empresa.LocalizaPeloCodigo(empresa.Codigo))
    empresa.LeRegistro();
  consulta(aux);
  if (Vazio(aux.Nome)) return;
  // The record is written whole: it first takes what the row holds now,
  // changes typed on the cards included, so none of them is undone.
  TTabela& config = DMDaEmpresa().TabelaConfigEmpresa();
  if ((config.EmEdicao() || config.EmInsercao()) && !config.Grava()) return;
  empresa.LeConfiguracao();
  empresa.CPF_CNPJ = aux.Inscricao;
  empresa.NrInscEmpregador = aux.Inscricao;
  empresa.Nome = aux.Nome;
  empresa.Endereco.Copia(aux.Endereco);
  empresa.CNAEFiscal = aux.Atividade;
  empresa.CNAEPrepod = aux.Atividade;
  empresa.EditaRegistro();
  empresa.GravaConfiguracao();
}
