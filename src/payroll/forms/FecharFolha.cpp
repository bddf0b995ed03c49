/*
 * Shows a month's payroll records in a read-only grid, with buttons to block changes and to
 * generate the S-1210 for that month. The month lives as yyyyMM text in the hidden mCompetencia
 * field, which feeds the title, the query and the date range of the S-1210. The constructor builds
 * the window, the first show event opens the tables and binds the grid, and MostraCompetencia then
 * loads the rows. The function at the end carries out these steps in the order they need.
 */
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/FecharFolha.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "datamodules/ArqMenus.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Tabela.h"
#include "database/VisaoDoCadastro.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Datas.h"
#include "payroll/forms/JanelaDeLote.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"

namespace {

TVisaoDoCadastro VisaoDoFechamento() {
  TVisaoDoCadastro v;
  v.Nome = QStringLiteral("mMeuBrowse1DBTableView1");
  v.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Codigo"), TEditorDaColuna::Texto, 80);
  v.Acrescenta(QStringLiteral("NOME"), QStringLiteral("Funcionário"), TEditorDaColuna::Texto, 300);
  v.Acrescenta(QStringLiteral("CPFTRAB"), QStringLiteral("CPF"), TEditorDaColuna::Texto, 110);
  v.Acrescenta(QStringLiteral("ADMISSAO"), QStringLiteral("Admissão"), TEditorDaColuna::Data, 90);
  v.Acrescenta(QStringLiteral("ICONTRCODCARGO"), QStringLiteral("Cargo"), TEditorDaColuna::Texto, 90);
  // Acrescenta returns the column it has just added, which lets the format be set in the same
  // statement.
  v.Acrescenta(QStringLiteral("SALARIO"), QStringLiteral("Salario Base"), TEditorDaColuna::Moeda, 110).Formato =
      QStringLiteral(" ,0.00;( ,0.00); ");
  // Hidden columns use the field name as their caption too, since no one sees it.
  for (const char* oculta : {"COMPETENCIA", "DIASTRABALHADOS", "IDFUNCIONARIO", "FILHOS", "DEPENDENTES", "CARGADIA",
                             "CARGAHORA"})
    v.Acrescenta(QString::fromLatin1(oculta), QString::fromLatin1(oculta)).Oculta = true;
  // Running after the last Acrescenta makes this reach the hidden columns as well; a column added
  // below it would stay editable.
  for (TColunaDaVisao& c : v.Colunas) c.SomenteLeitura = true;
  return v;
}

}  // namespace

TFechamentoDaFolha::TFechamentoDaFolha(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("TFechamentoDaFolha"));
  setWindowTitle(QStringLiteral("Lançar Fechar a Folha"));
  setAttribute(Qt::WA_DeleteOnClose);
  TJanelaDeLote j = MontaJanelaDeLote(this, QStringLiteral("Fechamento da Folha"),
                                      QStringLiteral("Encerrar lançamentos do mês"),
                                      QStringLiteral("Faz o encerramento e totalizações do fim da competência"),
                                      [this] { close(); });
  mTitulo = j.Titulo;
  // The standard buttons of the batch window are hidden because this screen adds its own pair
  // under the grid.
  j.mBotaoOk->hide();
  j.mBotaoCancela->hide();
  mCompetencia = new QLineEdit(this);
  mCompetencia->setObjectName(QStringLiteral("mCompetencia"));
  mCompetencia->hide();
  mMeuBrowse1 = new TmMaisNovoMeuBrowse(this);
  mMeuBrowse1->setObjectName(QStringLiteral("mMeuBrowse1"));
  mMeuBrowse1->DefineVisao(VisaoDoFechamento());
  mMeuBrowse1->DefineTextoSemLinhas(QStringLiteral("<Vazio>"));
  mMeuBrowse1->mMeuBrowse1DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  mMeuBrowse1->mBotaoNovo->hide();
  mMeuBrowse1->mBotaoElimina->hide();
  mMeuBrowse1->mBotaoGravar->hide();
  mMeuBrowse1->ArrumaBotoes();
  j.Corpo->addWidget(mMeuBrowse1, 1);
  auto* botoes = new QHBoxLayout;
  mBotaoBloquear = new QPushButton(QStringLiteral("&Bloquear Alterações"), this);
  mBotaoBloquear->setObjectName(QStringLiteral("mBotaoBloquear"));
  Button1 = new QPushButton(QStringLiteral("Gerar eSocial S-1210"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  botoes->addWidget(mBotaoBloquear);
  botoes->addWidget(Button1);
  botoes->addStretch();
  j.Corpo->addLayout(botoes);
  // Takes the text as yyyyMM: "202412" gives "12" from position 4 and "2024" from the left, so the
  // title reads "Fechar Folha 12/2024". It is connected here, before DefineCompetencia can be
  // called, so the first month set already reaches the title.
  connect(mCompetencia, &QLineEdit::textChanged, this, [this](const QString& c) {
    mTitulo->setText(QStringLiteral("Fechar Folha ") + c.mid(4, 2) + QLatin1Char('/') + c.left(4));
  });
  connect(mBotaoBloquear, &QPushButton::clicked, this, [] { AbreMovimento(5, 1); });
  connect(Button1, &QPushButton::clicked, this, [this] {
    // Adding "01" makes the first day of the month: "202402" becomes 1 February 2024, and the
    // range runs to that month's last day. An empty or malformed month gives an invalid date, and
    // the click does nothing.
    const QDate inicio = QDate::fromString(mCompetencia->text() + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    if (inicio.isValid()) GeraS1210(inicio, UltimoDiaDoMes(inicio));
  });
}

void TFechamentoDaFolha::DefineCompetencia(const QString& competencia) { mCompetencia->setText(competencia); }

void TFechamentoDaFolha::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  if (m_aberta) return;
  m_aberta = true;
  // When the tables can't be opened the grid is left unbound, and m_aberta is already set, so
  // showing the window again doesn't retry.
  if (!AbreTabelasDaJanelaDoMes(*this)) return;
  mMeuBrowse1->SourcePrincipal1->DefineDataSet(&DMMovimento().Tabelas().TabelaInformacoesMensaisBrowse());
  mMeuBrowse1->Prepara();
}

// Reads the month from the hidden field, so DefineCompetencia must have been called first.
void TFechamentoDaFolha::MostraCompetencia() {
  DMMovimento().AbreInformacoesMensaisBrowse(mCompetencia->text());
}

void AbreFechamentoDaFolhaNaCompetencia(const QString& competencia) {
  // No parent owns this window; WA_DeleteOnClose frees it when the user closes it.
  auto* fechamento = new TFechamentoDaFolha;
  fechamento->DefineCompetencia(competencia);
  // The month is set before showing so that the title is right from the start, and the rows are
  // requested afterwards because showEvent is what opens the tables and binds the grid.
  fechamento->Mostra();
  fechamento->MostraCompetencia();
}
