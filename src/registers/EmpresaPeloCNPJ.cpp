#include "database/ErroDeBanco.h"
#include "foundation/AvisoAoUsuario.h"
#include "registers/CadEmpresa.h"
#include "registers/CadastrosPeloCNPJ.h"
#include "registers/ClssAux.h"

void CadastraEmpresaPeloCNPJ(const TConsultaDoCNPJ& consulta) {
  TClssAux aux;
  consulta(aux);
  TClssCadEmpresa& empresa = EmpresaAtual();
  // Whatever the list does with the looked-up values, the open company's
  // record must not end up holding another employer's data.
  const TClssCadEmpresa anterior(empresa);
  // A new company starts from a blank configuration, not from the open
  // company's responsible person and eSocial settings.
  if (empresa.EmInsercao()) empresa.LimpaConfiguracao();
  empresa.CPF_CNPJ = aux.Inscricao;
  empresa.Nome = aux.Nome;
  empresa.Endereco.Copia(aux.Endereco);
  empresa.CNAEFiscal = aux.Atividade;
  empresa.CNAEPrepod = aux.Atividade;
  bool incluiu = false;
  try {
    incluiu = empresa.SalvaInclusao();
  } catch (const EErroDeBanco& erro) {
    // A value the list refuses (an empty name when no page was read).
    AvisoAoUsuario(erro.Texto());
  }
  if (!incluiu) empresa = anterior;
}
