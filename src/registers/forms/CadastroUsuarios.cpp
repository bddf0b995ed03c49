/*
 * Describes the grid of users, with name, level and configuration file, and binds it to the users
 * table and search cursor of the main data module.
 */
#include "registers/forms/CadastroUsuarios.h"

#include "datamodules/uDMPrincipal.h"

TCadastroUsuarios::TCadastroUsuarios(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroUsuarios"));
  DefineTitulo(QStringLiteral("Cadastro de Usuarios"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  visao.Acrescenta(QStringLiteral("NMEUSR"), QStringLiteral("Usuário"), TEditorDaColuna::Texto, 180);
  // A lower number is a higher level.
  visao.Acrescenta(QStringLiteral("NVLUSR"), QStringLiteral("Nível"), TEditorDaColuna::Escolhas, 160).Escolhas = {
      {QStringLiteral("0"), QStringLiteral("Proprietario")},
      {QStringLiteral("1"), QStringLiteral("Administrador")},
      {QStringLiteral("2"), QStringLiteral("Chefe de Seção")},
      {QStringLiteral("3"), QStringLiteral("Digitador")},
      {QStringLiteral("4"), QStringLiteral("Usuário Simples")}};
  // The view ends here, without the audit columns that the other registers add through
  // AcrescentaAuditoria.
  visao.Acrescenta(QStringLiteral("ARQVCONFIG"), QStringLiteral("Arquivo Configuracao"), TEditorDaColuna::Texto, 200);
}

// Opens through AbreUsuarios, not through the AbreTabelas used by the other registers of the main
// module, so a successful opening here says nothing about those tables.
bool TCadastroUsuarios::AbreTabelasDoModulo() { return DMPrincipal().AbreUsuarios(); }

TTabela* TCadastroUsuarios::TabelaDoCadastro() { return &DMPrincipal().TabelaUsuarios(); }

TCursorDeDados* TCadastroUsuarios::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaUsuarios(); }
