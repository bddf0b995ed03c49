#include "registers/forms/CadastroEmpresas.h"

#include <QPushButton>

#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "database/ModeloDaTabela.h"
#include "database/forms/uNovoCadBrowse.h"
#include "registers/CadastrosPeloCNPJ.h"
#include "registers/CodigoDaEmpresaNaGrade.h"
#include "registers/forms/ConsultaCNPJHTML.h"

TCadastroEmpresas::TCadastroEmpresas(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroEmpresas"));
  DefineTitulo(QStringLiteral("Cadastro de Empresas"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  TColunaDaVisao& codigo = visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Código"), TEditorDaColuna::Texto, 80);
  codigo.Centralizada = true;
  // The window's own check of a typed code; the list's (symbols, "000", a
  // code already used) still runs after it.
  codigo.Validador = [](const QVariant& valor) {
    const TClssValidacao validacao = ValidaCodigoDaEmpresa(valor);
    if (!validacao.Valido) throw EErroDeBanco(validacao.Mensagem);
  };
  visao.Acrescenta(QStringLiteral("NOME"), QStringLiteral("Razão Social"), TEditorDaColuna::Texto, 420);
  visao.Acrescenta(QStringLiteral("INATIVO"), QStringLiteral("Inativo"), TEditorDaColuna::Escolhas, 80).Escolhas = {
      {QStringLiteral("S"), QStringLiteral("Sim")}, {QStringLiteral("N"), QStringLiteral("Não")}};
  AcrescentaAuditoria(visao);
  mBotaoCNPJ = AcrescentaBotao(QStringLiteral("mBotaoCNPJ"), QStringLiteral("Cadastra pelo \n&CNPJ"),
                               [this] { mBotaoCNPJClick(); });
  mBotaoCNPJ->setToolTip(QStringLiteral("Importar da dados pelo CNPJ"));
}

bool TCadastroEmpresas::AbreTabelasDoModulo() { return DMPrincipal().AbreTabelas(); }

TTabela* TCadastroEmpresas::TabelaDoCadastro() { return &DMPrincipal().TabelaCadEmpresas(); }

TCursorDeDados* TCadastroEmpresas::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaCadEmpresas(); }

void TCadastroEmpresas::mBotaoCNPJClick() {
  CadastraEmpresaPeloCNPJ(kJanelaDeConsultaCNPJ);
  // The row was posted behind the grid's back.
  if (TModeloDaTabela* modelo = mMaisNovoMeuBrowse->Modelo()) modelo->Sincroniza();
}
