#include "registers/forms/CadastroItinerarios.h"

#include "datamodules/uDMPrincipal.h"

TCadastroItinerarios::TCadastroItinerarios(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroItinerarios"));
  DefineTitulo(QStringLiteral("Cadastro de Itinerarios"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Codigo"), TEditorDaColuna::Texto, 80);
  visao.Acrescenta(QStringLiteral("NOME"), QStringLiteral("Descricao"), TEditorDaColuna::Texto, 320);
  visao.Acrescenta(QStringLiteral("VALOR"), QStringLiteral("Valor Passagem"), TEditorDaColuna::Moeda, 120);
  AcrescentaAuditoria(visao);
}

bool TCadastroItinerarios::AbreTabelasDoModulo() { return DMPrincipal().AbreTabelas(); }

TTabela* TCadastroItinerarios::TabelaDoCadastro() { return &DMPrincipal().TabelaCadItinerarios(); }

TCursorDeDados* TCadastroItinerarios::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaCadItinerarios(); }
