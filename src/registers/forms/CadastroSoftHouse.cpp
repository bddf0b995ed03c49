/*
 * Describes the grid of software houses and binds it to a table of the main data module, while
 * requiring the open company's tables as well. The eSocial status, validity, hidden eSocial and
 * audit columns come from shared helpers of the base form, around the register's own fields.
 */
#include "registers/forms/CadastroSoftHouse.h"

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"

TCadastroSoftHouse::TCadastroSoftHouse(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroSoftHouse"));
  DefineTitulo(QStringLiteral("Cadastro de Software Houses"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  // The helpers append to the view, so the order of calls is the order of columns: status goes
  // first, validity follows the contact fields, and the hidden eSocial and audit columns close the
  // view.
  AcrescentaStatusESocial(visao);
  visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Codigo"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("NOME"), QStringLiteral("Nome"), TEditorDaColuna::Texto, 240);
  visao.Acrescenta(QStringLiteral("TPINSC"), QStringLiteral("Tipo de Inscrição"), TEditorDaColuna::Texto, 110);
  visao.Acrescenta(QStringLiteral("INSCRI"), QStringLiteral("Inscrição"), TEditorDaColuna::Texto, 150);
  visao.Acrescenta(QStringLiteral("CONTATO"), QStringLiteral("Contato"), TEditorDaColuna::Texto, 160);
  visao.Acrescenta(QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), TEditorDaColuna::Texto, 110);
  visao.Acrescenta(QStringLiteral("EMAIL"), QStringLiteral("eMail"), TEditorDaColuna::Texto, 180);
  AcrescentaValidade(visao);
  AcrescentaOcultasESocial(visao);
  AcrescentaAuditoria(visao);
}

// The company's opening keeps the main registers open; a window opened
// before any of them was read opens them itself instead of showing a closed
// register that cannot take a row.
bool TCadastroSoftHouse::AbreTabelasDoModulo() {
  // Without an open company the method stops here, even if the main table is already active.
  if (!ExisteDMDaEmpresa() || !DMDaEmpresa().AbreTabelas()) return false;
  return DMPrincipal().TabelaCadSoftHouse().Ativa() || DMPrincipal().AbreTabelas();
}

TTabela* TCadastroSoftHouse::TabelaDoCadastro() { return &DMPrincipal().TabelaCadSoftHouse(); }

TCursorDeDados* TCadastroSoftHouse::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaCadSoftHouse(); }
