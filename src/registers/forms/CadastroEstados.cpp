#include "registers/forms/CadastroEstados.h"

#include "datamodules/uDMPrincipal.h"

TCadastroEstados::TCadastroEstados(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroEstados"));
  DefineTitulo(QStringLiteral("Estados"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  visao.Acrescenta(QStringLiteral("UF"), QStringLiteral("UF"), TEditorDaColuna::Texto, 60);
  visao.Acrescenta(QStringLiteral("NOME"), QStringLiteral("Nome do Estado"), TEditorDaColuna::Texto, 300);
}

bool TCadastroEstados::AbreTabelasDoModulo() { return DMPrincipal().AbreTabelas(); }

TTabela* TCadastroEstados::TabelaDoCadastro() { return &DMPrincipal().TabelaCadUF(); }

TCursorDeDados* TCadastroEstados::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaCadUF(); }
