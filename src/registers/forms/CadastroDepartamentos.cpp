#include "registers/forms/CadastroDepartamentos.h"

#include "datamodules/uDMEmpresa.h"

TCadastroDepartamentos::TCadastroDepartamentos(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroDepartamentos"));
  DefineTitulo(QStringLiteral("Cadastro de Departamentos/Tomadores"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Codigo"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("NOME"), QStringLiteral("Departamento"), TEditorDaColuna::Texto, 220);
  visao.Acrescenta(QStringLiteral("TIPOIDENTIFICACAO"), QStringLiteral("Tipo Identificação"), TEditorDaColuna::Escolhas,
                   120)
      .Escolhas = {{QStringLiteral("1"), QStringLiteral("1 CNPJ")},
                   {QStringLiteral("3"), QStringLiteral("3 CEI")},
                   {QStringLiteral("4"), QStringLiteral("4 CPF")}};
  visao.Acrescenta(QStringLiteral("CEI_CNPJ"), QStringLiteral("CEI/CNPJ"), TEditorDaColuna::Texto, 140);
  visao.Acrescenta(QStringLiteral("CONTATO"), QStringLiteral("Pessoa Contato"), TEditorDaColuna::Texto, 140);
  visao.Acrescenta(QStringLiteral("CEP"), QStringLiteral("CEP"), TEditorDaColuna::Texto, 80).Documento =
      TNumeroDeDocumento::CEP;
  visao.Acrescenta(QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), TEditorDaColuna::Texto, 220);
  visao.Acrescenta(QStringLiteral("NUMERO"), QStringLiteral("Numero"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), TEditorDaColuna::Texto, 120);
  visao.Acrescenta(QStringLiteral("CIDADE"), QStringLiteral("Cidade"), TEditorDaColuna::Texto, 120);
  visao.Acrescenta(QStringLiteral("ESTADO"), QStringLiteral("Estado"), TEditorDaColuna::Texto, 60);
  visao.Acrescenta(QStringLiteral("EMAIL"), QStringLiteral("Email"), TEditorDaColuna::Texto, 180);
  visao.Acrescenta(QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), TEditorDaColuna::Texto, 110);
  visao.Acrescenta(QStringLiteral("FAX"), QStringLiteral("FAX"), TEditorDaColuna::Texto, 110);
  AcrescentaAuditoria(visao);
}

bool TCadastroDepartamentos::AbreTabelasDoModulo() { return ExisteDMDaEmpresa() && DMDaEmpresa().AbreTabelas(); }

TTabela* TCadastroDepartamentos::TabelaDoCadastro() { return &DMDaEmpresa().TabelaCadDepartamentos(); }

TCursorDeDados* TCadastroDepartamentos::PesquisaDoCadastro() { return &DMDaEmpresa().TabelaPesquisaCadDepartamentos(); }
