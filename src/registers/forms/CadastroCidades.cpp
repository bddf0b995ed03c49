#include "registers/forms/CadastroCidades.h"

#include "datamodules/uDMPrincipal.h"
#include "database/forms/uNovoCadBrowse.h"

TCadastroCidades::TCadastroCidades(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroCidades"));
  DefineTitulo(QStringLiteral("Cidades"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  visao.Acrescenta(QStringLiteral("CODCIDADE"), QStringLiteral("Codigo Municipio"), TEditorDaColuna::Texto, 120);
  visao.Acrescenta(QStringLiteral("NOME"), QStringLiteral("Nome em Maiúsculas do Municipio"), TEditorDaColuna::Texto,
                   320);
  TColunaDaVisao& uf = visao.Acrescenta(QStringLiteral("UF"), QStringLiteral("UF"), TEditorDaColuna::Pesquisa, 220);
  uf.Pesquisa = &DMPrincipal().TabelaPesquisaCadUF();
  uf.ChaveDaPesquisa = QStringLiteral("UF");
  uf.ColunasDaPesquisa = {QStringLiteral("UF"), QStringLiteral("NOME")};
}

bool TCadastroCidades::AbreTabelasDoModulo() { return DMPrincipal().AbreTabelas(); }

TTabela* TCadastroCidades::TabelaDoCadastro() { return &DMPrincipal().TabelaCadCidades(); }

TCursorDeDados* TCadastroCidades::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaCadCidades(); }
