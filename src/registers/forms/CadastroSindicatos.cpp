/*
 * Describes the grid of unions and connects it to their table in the main data module, although
 * opening also requires a company to be open. The constructor lays out the columns and then adds
 * the CNPJ lookup to the finished form. AbreTabelasDoModulo works through both data modules in
 * turn, the company first, and the two accessors then hand over the main module's table and search
 * cursor.
 */
#include "registers/forms/CadastroSindicatos.h"
#include "registers/forms/SindicatosPeloCNPJ.h"

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"

TCadastroSindicatos::TCadastroSindicatos(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroSindicatos"));
  DefineTitulo(QStringLiteral("Cadastro de Sindicatos"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Código"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("NOME"), QStringLiteral("Nome o Sindicato"), TEditorDaColuna::Texto, 260);
  // Documento marks the column as a document number, here one that may be either a CPF or a CNPJ;
  // the postal code column below is marked in the same way as a CEP.
  visao.Acrescenta(QStringLiteral("CPF_CNPJ"), QStringLiteral("CNPJ/CPF"), TEditorDaColuna::Texto, 150).Documento =
      TNumeroDeDocumento::CPFouCNPJ;
  visao.Acrescenta(QStringLiteral("MESDATABASE"), QStringLiteral("Mês da Database"), TEditorDaColuna::Texto, 100);
  visao.Acrescenta(QStringLiteral("NUMMESESMEDIA"), QStringLiteral("Nº Meses Para Medias"), TEditorDaColuna::Texto, 120);
  visao.Acrescenta(QStringLiteral("TELEFONE"), QStringLiteral("TELEFONE"), TEditorDaColuna::Texto, 110);
  visao.Acrescenta(QStringLiteral("EMAIL"), QStringLiteral("EMAIL"), TEditorDaColuna::Texto, 180);
  visao.Acrescenta(QStringLiteral("CONTATO"), QStringLiteral("Pessoa para Contato"), TEditorDaColuna::Texto, 150);
  visao.Acrescenta(QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), TEditorDaColuna::Texto, 220);
  visao.Acrescenta(QStringLiteral("NUMERO"), QStringLiteral("Numero"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO"), TEditorDaColuna::Texto, 120);
  visao.Acrescenta(QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), TEditorDaColuna::Texto, 120);
  visao.Acrescenta(QStringLiteral("ESTADO"), QStringLiteral("UF"), TEditorDaColuna::Texto, 50);
  visao.Acrescenta(QStringLiteral("CEP"), QStringLiteral("CEP"), TEditorDaColuna::Texto, 80).Documento =
      TNumeroDeDocumento::CEP;
  AcrescentaAuditoria(visao);
  // Receives the form itself, and is called last, when the view already has all its columns.
  AcrescentaConsultaCNPJ(*this);
}

// As the software houses: the company's opening, the main registers kept open.
bool TCadastroSindicatos::AbreTabelasDoModulo() {
  // The order of the two tests protects the second: DMDaEmpresa() is not called unless the module
  // exists. Failure here leaves the main registers untouched by this method.
  if (!ExisteDMDaEmpresa() || !DMDaEmpresa().AbreTabelas()) return false;
  // If the union table is already active the main opening is skipped and the answer is true;
  // otherwise the result is that of AbreTabelas.
  return DMPrincipal().TabelaCadSindicatos().Ativa() || DMPrincipal().AbreTabelas();
}

TTabela* TCadastroSindicatos::TabelaDoCadastro() { return &DMPrincipal().TabelaCadSindicatos(); }

TCursorDeDados* TCadastroSindicatos::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaCadSindicatos(); }
