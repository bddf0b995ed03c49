/*
 * Describes the participants grid of the open company column by column and ties it to that
 * company's tables, leaving the work behind the buttons to functions of the registers module. The
 * constructor builds the view and the four buttons, and the overrides hand the base form the edit
 * table and the search cursor, both owned by the company data module. Case correction, export and
 * import are handed on to free functions. The CNPJ lookup instead opens a separate window that can
 * live longer than this form.
 */
#include "registers/forms/CadastroParticipantes.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "datamodules/uDMEmpresa.h"
#include "database/Tabela.h"
#include "registers/ClssAux.h"
#include "registers/EnderecoDaConsultaCNPJ.h"
#include "registers/ImportacaoDeParticipantes.h"
#include "registers/ParticipantesDaEmpresa.h"
#include "registers/forms/ConsultaCNPJHTML.h"
#include "registers/forms/EscolhaNaTela.h"
#include "foundation/RespostaDoUsuario.h"

TCadastroParticipantes::TCadastroParticipantes(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroParticipantes"));
  setWindowTitle(QStringLiteral("Cadastro de Participantes"));
  DefineTitulo(QStringLiteral("Cadastro de Participantes"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  // The reference return type matters: with a deduced type the lambda would return a copy, and the
  // later settings of Editor, Escolhas, Oculta and SomenteLeitura would never reach the view.
  // Titles go through fromUtf8 because several carry accents.
  const auto coluna = [&visao](const char* campo, const char* titulo, int largura = 100) -> TColunaDaVisao& {
    return visao.Acrescenta(QString::fromUtf8(campo), QString::fromUtf8(titulo), TEditorDaColuna::Texto, largura);
  };
  coluna("CPF_CNPJ", "CNPJ/CPF", 140);
  coluna("COD_PART", "Codigo", 110);
  coluna("RAZ_SOCIAL", "Razao Social", 260);
  coluna("NOME", "Nome Fantasia", 160);
  // The first text of each pair is the code and the second is what is shown, so "02" appears as
  // "02 Fornecedor". The codes are texts and their leading zero counts.
  TColunaDaVisao& tipo = coluna("TIPOPARTICIPANTE", "Tipo", 190);
  tipo.Editor = TEditorDaColuna::Escolhas;
  tipo.Escolhas = {{QStringLiteral("01"), QStringLiteral("01 Cliente")},
                   {QStringLiteral("02"), QStringLiteral("02 Fornecedor")},
                   {QStringLiteral("30"), QStringLiteral("30 Plano de Saude")},
                   {QStringLiteral("41"), QStringLiteral("40 Instituição de Ensino")},
                   {QStringLiteral("47"), QStringLiteral("47 Agente de Integração Empresa Escola")},
                   {QStringLiteral("99"), QStringLiteral("99 Outros")}};
  coluna("CRT", "CRT", 60);
  coluna("IDENT_INSC", "Insc.Estadual/Identid.", 130);
  coluna("INSC_MUNICIPAL", "Insc.Municipal", 100);
  coluna("CODMUNICIPIO", "Cod.Município", 90);
  coluna("CIDADE", "Cidade", 140);
  coluna("ESTADO", "Estado", 50);
  coluna("COD_PAIS", "Cod.País", 60);
  coluna("CODCONTABIL", "Cod.Contabil", 110);
  coluna("SUFRAMA", "SUFRAMA", 80);
  coluna("regANS", "Reg.ANS para Empresas de Saúde", 90);
  coluna("CEP", "CEP", 80);
  coluna("ENDERECO", "Endereco", 220);
  coluna("NUMERO", "Número", 60);
  coluna("BAIRRO", "Bairro", 120);
  coluna("TELEFONE", "Telefone", 110);
  coluna("EMAIL", "eMail", 180);
  coluna("CONTATO", "Pessoa Para Contato", 140);
  coluna("ATIVIDADE", "Atividade", 110);
  coluna("OBSERVACAO", "Observacao", 180);
  TColunaDaVisao& marcado = coluna("MARCADO", "Marcado  ", 60);
  marcado.Editor = TEditorDaColuna::Marca;
  marcado.Oculta = true;
  // Hidden and read-only, so the column is part of the view without being offered for typing.
  TColunaDaVisao& digitos = coluna("CPFCNPJSoNumeros", "", 120);
  digitos.Oculta = true;
  digitos.SomenteLeitura = true;
  AcrescentaAuditoria(visao);

  mBotaoMaiusculas = AcrescentaBotao(QStringLiteral("mBotaoMaiusculas"), QStringLiteral("&Maiúsculas/Minúsculas"),
                                     [this] { mBotaoMaiusculasClick(); });
  mBotaoExportar =
      AcrescentaBotao(QStringLiteral("mBotaoExportar"), QStringLiteral("E&xportar"), [this] { mBotaoExportarClick(); });
  mBotaoExportar->setToolTip(QStringLiteral("Salvar em um arquivo para outra empresa"));
  mBotaoImportar =
      AcrescentaBotao(QStringLiteral("mBotaoImportar"), QStringLiteral("&Importar"), [this] { mBotaoImportarClick(); });
  mBotaoImportar->setToolTip(QStringLiteral("Copiar de Outra Empresa"));
  mBotaoCNPJ = AcrescentaBotao(QStringLiteral("mBotaoCNPJ"), QStringLiteral("&CNPJ"), [this] { mBotaoCNPJClick(); });
  mBotaoCNPJ->setToolTip(QStringLiteral("Importar da dados pelo CNPJ"));
}

// The existence test must come first: the short circuit keeps DMDaEmpresa() from being called when
// there is no company data module, and the form then reports that nothing was opened.
bool TCadastroParticipantes::AbreTabelasDoModulo() { return ExisteDMDaEmpresa() && DMDaEmpresa().AbreTabelas(); }

// Reaches the data module without the test made in AbreTabelasDoModulo, so it counts on a company
// being open.
TTabela* TCadastroParticipantes::TabelaDoCadastro() { return &DMDaEmpresa().TabelaCadParticipantes(); }

TCursorDeDados* TCadastroParticipantes::PesquisaDoCadastro() { return &DMDaEmpresa().TabelaPesquisaCadParticipantes(); }

void TCadastroParticipantes::mBotaoMaiusculasClick() {
  CorrigeMaiusculasParticipantes(RespostaDoUsuario(QStringLiteral("N")));
}

void TCadastroParticipantes::mBotaoExportarClick() { ExportaParticipantesXML(); }

void TCadastroParticipantes::mBotaoImportarClick() {
  ImportaParticipantes(RespostaDoUsuario(QStringLiteral("N")), EscolhaNaTela());
}

void TCadastroParticipantes::mBotaoCNPJClick() {
  // With the tables closed no row is read and the window starts with an empty CNPJ.
  const QString cnpj = TabelasAbertas()
                           ? DigitosDoCNPJ(DMDaEmpresa().TabelaCadParticipantes().Valor(QStringLiteral("CPF_CNPJ")).toString())
                           : QString();
  // The window is built with no parent and a plain pointer to the holder, then takes over its
  // ownership. Moving the unique_ptr does not move the object, so the pointer given to the
  // constructor stays good; without the hand-over the holder would be destroyed when this method
  // returns.
  auto aux = std::make_unique<TClssAux>();
  auto* janela = new TConsultaCNPJHTML(nullptr, aux.get());
  // The window outlives this one if need be: it keeps the holder itself.
  janela->AssumePortador(std::move(aux));
  janela->EditCNPJ->setText(cnpj);
  janela->Mostra();
}
