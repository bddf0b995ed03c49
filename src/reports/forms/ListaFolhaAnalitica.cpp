/*
 * Collects on one form the choices for a payroll printout and hands them to TImpressaoDaFolha. The
 * constructor creates the widgets with the optional ones hidden, AplicaAjustes then shows those a
 * report code asks for, and opening the tables fills the period, the events and the filter grid.
 * Prepara turns the screen into a TEscolhasDaFolha and then into a report; Termina closes the
 * printing and refills the filter grid. The letter in mLabelTipoMovto steers the termination and
 * holiday rules through Letra(). m_termo holds the termination rubrics from the calculation,
 * through the edits in the grid, to the printing.
 */
#include "reports/forms/ListaFolhaAnalitica.h"

#include <QCheckBox>
#include <QFile>
#include <QSet>
#include <map>
#include <optional>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "datamodules/ArqMenus.h"
#include "reports/AjustesDoFormulario.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/TipoMovimento.h"
#include "reports/ImpressaoDaFolha.h"
#include "reports/FormatosDoRelatorio.h"
#include "reports/TabelasDosRelatorios.h"
#include "reports/TermoDeRescisao.h"
#include "reports/uDMRelatorios.h"
#include "reports/forms/ListaDeFuncionarios.h"

namespace {

// A value typed in the grid: "1.234,56", "1234,56" or "1234.56".
std::optional<Moeda> ValorDigitado(QString texto) {
  // The comma decides how dots are read. With one, dots are thousands marks and go away:
  // "1.234,56" becomes "1234,56" and then "1234.56". Without one the text passes unchanged, so the
  // dot in "1234.56" stays as the decimal separator.
  texto = texto.trimmed();
  if (texto.contains(QLatin1Char(','))) {
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
  }
  return Moeda::DeTexto(texto);
}

// Stands until AplicaAjustes brings a description that is not empty.
const QString kDescricaoPadrao = QStringLiteral(
    "Aqui você pode obter uma listagem da folha de pagamento analítica normal. Escolha o período desejado, os "
    "outros campos são opcionais.");

// The columns of the employees shown under "Filtrar", with their titles.
const QList<QPair<QString, QString>> kColunasDoFiltro{
    {QStringLiteral("CODIGO"), QStringLiteral("Código")},      {QStringLiteral("NOME"), QStringLiteral("Nome")},
    {QStringLiteral("ADMISSAO"), QStringLiteral("Admissão")},  {QStringLiteral("CBO"), QStringLiteral("CBO")},
    {QStringLiteral("ICONTRCODCARGO"), QStringLiteral("Cargo")}, {QStringLiteral("CPFTRAB"), QStringLiteral("CPF")},
};

// The worker's fields a termination printout shows that only the registers
// fill, with where the clerk types each.
const QList<QPair<QString, QString>> kCamposDoTermo{
    {QStringLiteral("NISTRAB"), QStringLiteral("NIS/PIS (Documentos)")},
    {QStringLiteral("DOCUMENTOS_CTPS_NRCTPS"), QStringLiteral("CTPS Número (Documentos)")},
    {QStringLiteral("CBO"), QStringLiteral("CBO (Cadastro de Cargos, do Cargo em Infor.Contrato)")},
};

// Of those the template prints, the ones each worker's row leaves blank: one
// line per worker, "funcionário 2-7 BRUNO: NIS/PIS (Documentos), ...".
QStringList CamposEmBrancoDoTermo(const TConjuntoDoRelatorio& lancamentos, const QString& arquivoDoModelo) {
  // A template that cannot be opened gives an empty text; no field is found in it, so no worker is
  // reported.
  QFile arquivo(arquivoDoModelo);
  const QString modelo = arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
  const TDadosDaTabela* dados = lancamentos.Dados().get();
  if (!dados) return {};
  QStringList linhas;
  QSet<QString> vistos;
  for (const int linha : lancamentos.LinhasDoFiltro()) {
    const QVariantList& valores = dados->Valores(linha);
    // A column the dataset lacks reads as empty text, the same as a blank one. Prepara therefore
    // turns SoColunasDoModelo off for terminations, or a column left out would be told as a blank.
    const auto texto = [&](const QString& coluna) {
      const int i = dados->IndiceDaColuna(coluna);
      return i < 0 ? QString() : valores.at(i).toString().trimmed();
    };
    const QString codigo = texto(QStringLiteral("CODIGO"));
    // Several rows may carry the same CODIGO; the first one speaks for the worker, and the set
    // keeps the warning at one line each.
    if (vistos.contains(codigo)) continue;
    vistos.insert(codigo);
    QStringList vazios;
    // The search includes the dot before and the bracket after the name, so ".CBO]" matches the
    // field itself and not a longer name that merely starts with CBO.
    for (const auto& [coluna, onde] : kCamposDoTermo)
      if (modelo.contains(QLatin1Char('.') + coluna + QLatin1Char(']')) && texto(coluna).isEmpty()) vazios << onde;
    if (!vazios.isEmpty())
      linhas << QStringLiteral("funcionário ") + codigo + QLatin1Char(' ') + texto(QStringLiteral("NOME")) +
                    QStringLiteral(": ") + vazios.join(QStringLiteral(", "));
  }
  return linhas;
}

}  // namespace

// Everything is created here once, whatever the report code. Which controls the clerk sees is
// settled later, in AplicaAjustes.
TListagemDaFolhaAnalitica::TListagemDaFolhaAnalitica(QWidget* parent)
    : TFormularioDeRelatorio(QStringLiteral("TListagemDaFolhaAnalitica"), parent),
      m_termo(std::make_unique<TTermoDeRescisao>()) {
  Label6->setText(kDescricaoPadrao);
  mPaginas = new QTabWidget(this);
  mPaginas->setObjectName(QStringLiteral("mPaginas"));
  auto* escolhas = new QWidget(mPaginas);
  auto* formulario = new QFormLayout(escolhas);

  // Never shown by this class: the label stores the movement type letter, written by AplicaAjustes
  // and read back by Letra().
  mLabelTipoMovto = new QLabel(escolhas);
  mLabelTipoMovto->setObjectName(QStringLiteral("mLabelTipoMovto"));
  mLabelTipoMovto->hide();

  // m_campos and the public members below point to the same widgets, so a change through either is
  // seen by both.
  m_campos = TPeriodoEFaixa::Cria(escolhas, formulario, QStringLiteral("&Período"));
  mDataInicial = m_campos.DataInicial;
  mDataFinal = m_campos.DataFinal;
  mFuncionarioInicial = m_campos.FuncionarioInicial;
  LabelDataA = m_campos.LabelDataA;
  mFuncionarioFinal = m_campos.FuncionarioFinal;
  mLabelDepartamento = m_campos.LabelDepartamento;
  mDepartamento = m_campos.Departamento;

  mGroupBoxSelEventos = new QGroupBox(QStringLiteral("Escolha os Eventos"), escolhas);
  mGroupBoxSelEventos->setObjectName(QStringLiteral("mGroupBoxSelEventos"));
  auto* eventos = new QHBoxLayout(mGroupBoxSelEventos);
  mEventoSelecionado = new QComboBox(mGroupBoxSelEventos);
  mEventoSelecionado->setObjectName(QStringLiteral("mEventoSelecionado"));
  // Editable, so a code can be typed even when it is not in the list. The readers of this box must
  // handle text that matches no item.
  mEventoSelecionado->setEditable(true);
  mBotaoAdicEvento = new QPushButton(QStringLiteral("+"), mGroupBoxSelEventos);
  mBotaoAdicEvento->setObjectName(QStringLiteral("mBotaoAdicEvento"));
  mBotaoRetiraEvento = new QPushButton(QStringLiteral("-"), mGroupBoxSelEventos);
  mBotaoRetiraEvento->setObjectName(QStringLiteral("mBotaoRetiraEvento"));
  // Signs, not words: keys of their own instead of mnemonics.
  mBotaoAdicEvento->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
  // Both shortcuts act on the same list that the buttons change.
  mBotaoRetiraEvento->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  cxListBox2 = new QListWidget(mGroupBoxSelEventos);
  cxListBox2->setObjectName(QStringLiteral("cxListBox2"));
  // Several events can be marked and taken out with one click on "-".
  cxListBox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
  cxListBox2->setMaximumHeight(70);
  mCheckAdiantamento = new QCheckBox(QStringLiteral("Adiantamento"), mGroupBoxSelEventos);
  mCheckAdiantamento->setObjectName(QStringLiteral("mCheckAdiantamento"));
  mCheckAdiantamento->hide();
  eventos->addWidget(mEventoSelecionado, 1);
  eventos->addWidget(mBotaoAdicEvento);
  eventos->addWidget(mBotaoRetiraEvento);
  eventos->addWidget(cxListBox2, 1);
  eventos->addWidget(mCheckAdiantamento);
  formulario->addRow(mGroupBoxSelEventos);

  mLabelMensagens = new QLabel(QStringLiteral("Mensagens Para o Funcionario"), escolhas);
  mLabelMensagens->setObjectName(QStringLiteral("mLabelMensagens"));
  auto* mensagens = new QVBoxLayout;
  mMensagem1 = new QLineEdit(escolhas);
  mMensagem1->setObjectName(QStringLiteral("mMensagem1"));
  mMensagem1->setToolTip(QStringLiteral("Mensagem para rodape do recibo."));
  mMensagem2 = new QLineEdit(escolhas);
  mMensagem2->setObjectName(QStringLiteral("mMensagem2"));
  mMensagem2->setToolTip(QStringLiteral("Mensagem para rodape do recibo."));
  // Both footer lines share the receipt's limit, so text beyond it cannot be typed.
  for (QLineEdit* mensagem : {mMensagem1, mMensagem2}) mensagem->setMaxLength(kMaximoDaMensagemDoRecibo);
  mensagens->addWidget(mMensagem1);
  mensagens->addWidget(mMensagem2);
  mLabelMensagens->setBuddy(mMensagem1);
  formulario->addRow(mLabelMensagens, mensagens);

  mImprimeEventosZerados = new QCheckBox(QStringLiteral("Imprime Eventos Zerados"), escolhas);
  mImprimeEventosZerados->setObjectName(QStringLiteral("mImprimeEventosZerados"));
  mBotaoCalcula = new QPushButton(QStringLiteral("Ca&lcular"), escolhas);
  mBotaoCalcula->setObjectName(QStringLiteral("mBotaoCalcula"));
  DBGridRescisao = new QTreeWidget(escolhas);
  DBGridRescisao->setObjectName(QStringLiteral("DBGridRescisao"));
  DBGridRescisao->setColumnCount(3);
  DBGridRescisao->setHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("Valor")});
  DBGridRescisao->setColumnWidth(0, 110);
  DBGridRescisao->setColumnWidth(1, 310);
  // The description takes what the value column leaves: a filled rubric is long.
  DBGridRescisao->header()->setStretchLastSection(false);
  DBGridRescisao->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  DBGridRescisao->setColumnWidth(2, 130);
  // The triggers hold for the whole tree, but only items flagged editable react; MostraRubricas
  // flags the rubric rows and leaves the group rows without it.
  DBGridRescisao->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
  DBGridRescisao->setMinimumHeight(180);
  formulario->addRow(mBotaoCalcula, mImprimeEventosZerados);
  formulario->addRow(DBGridRescisao);
  mPaginas->addTab(escolhas, QStringLiteral("&Relatório"));

  auto* filtrar = new QWidget(mPaginas);
  auto* layoutDoFiltro = new QVBoxLayout(filtrar);
  auto* linhaDoFiltro = new QHBoxLayout;
  mCampoDoFiltro = new QComboBox(filtrar);
  mCampoDoFiltro->setObjectName(QStringLiteral("mCampoDoFiltro"));
  // The blank first entry carries an empty column name, which means no filter.
  mCampoDoFiltro->addItem(QString(), QString());
  // The field name travels as item data: the title is for the clerk, while Escolhas and
  // FiltraAGrade work with the name.
  for (const auto& [coluna, titulo] : kColunasDoFiltro) mCampoDoFiltro->addItem(titulo, coluna);
  mTextoDoFiltro = new QLineEdit(filtrar);
  mTextoDoFiltro->setObjectName(QStringLiteral("mTextoDoFiltro"));
  mTextoDoFiltro->setPlaceholderText(QStringLiteral("começa com..."));
  auto* rotuloDoFiltro = new QLabel(QStringLiteral("Filtrar pela &coluna"), filtrar);
  rotuloDoFiltro->setBuddy(mCampoDoFiltro);
  linhaDoFiltro->addWidget(rotuloDoFiltro);
  linhaDoFiltro->addWidget(mCampoDoFiltro);
  linhaDoFiltro->addWidget(mTextoDoFiltro, 1);
  mMeuBrowse1 = new QTableWidget(0, int(kColunasDoFiltro.size()), filtrar);
  mMeuBrowse1->setObjectName(QStringLiteral("mMeuBrowse1"));
  QStringList titulos;
  for (const auto& coluna : kColunasDoFiltro) titulos << coluna.second;
  mMeuBrowse1->setHorizontalHeaderLabels(titulos);
  // The grid only displays employees; nothing typed here could reach the registers.
  mMeuBrowse1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  mMeuBrowse1->horizontalHeader()->setStretchLastSection(true);
  layoutDoFiltro->addLayout(linhaDoFiltro);
  layoutDoFiltro->addWidget(mMeuBrowse1, 1);
  mPaginas->addTab(filtrar, QStringLiteral("F&iltrar"));
  Corpo()->addWidget(mPaginas);

  // Optional controls start hidden, so a report code that does not ask for them needs no setting
  // of its own. AplicaAjustes shows the ones it wants.
  for (QWidget* w : {static_cast<QWidget*>(mGroupBoxSelEventos), static_cast<QWidget*>(mLabelMensagens),
                     static_cast<QWidget*>(mMensagem1), static_cast<QWidget*>(mMensagem2),
                     static_cast<QWidget*>(mImprimeEventosZerados), static_cast<QWidget*>(mBotaoCalcula),
                     static_cast<QWidget*>(DBGridRescisao)})
    w->hide();

  // Signals are connected after the widgets are built and filled. Adding the first item to
  // mCampoDoFiltro already changes its index, and FiltraAGrade would then run before mMeuBrowse1
  // exists.
  connect(mDataInicial, &QAbstractSpinBox::editingFinished, this, &TListagemDaFolhaAnalitica::mDataInicialExit);
  connect(mDataFinal, &QAbstractSpinBox::editingFinished, this, &TListagemDaFolhaAnalitica::mDataFinalExit);
  connect(mFuncionarioInicial->lineEdit(), &QLineEdit::editingFinished, this,
          &TListagemDaFolhaAnalitica::mFuncionarioInicialExit);
  connect(mFuncionarioFinal->lineEdit(), &QLineEdit::editingFinished, this,
          &TListagemDaFolhaAnalitica::mFuncionarioFinalExit);
  connect(mBotaoAdicEvento, &QPushButton::clicked, this, &TListagemDaFolhaAnalitica::mBotaoAdicEventoClick);
  connect(mBotaoRetiraEvento, &QPushButton::clicked, this, &TListagemDaFolhaAnalitica::mBotaoRetiraEventoClick);
  connect(mBotaoCalcula, &QPushButton::clicked, this, &TListagemDaFolhaAnalitica::mBotaoCalculaClick);
  // This signal also comes from changes made by code, not just by the clerk, hence the
  // m_mostrandoRubricas flag.
  connect(DBGridRescisao, &QTreeWidget::itemChanged, this, &TListagemDaFolhaAnalitica::RubricaEditada);
  connect(mTextoDoFiltro, &QLineEdit::textChanged, this, &TListagemDaFolhaAnalitica::FiltraAGrade);
  connect(mCampoDoFiltro, &QComboBox::currentIndexChanged, this, &TListagemDaFolhaAnalitica::FiltraAGrade);
}

// Defined here and not in the header, where TTermoDeRescisao is only declared: the unique_ptr
// needs the complete type to delete it.
TListagemDaFolhaAnalitica::~TListagemDaFolhaAnalitica() = default;

// To be called after construction and before the form is used, since the letter set here decides
// how the tables are opened and which rules the exit handlers follow.
void TListagemDaFolhaAnalitica::AplicaAjustes(const TAjustesDoFormulario& a) {
  Label5->setText(a.Titulo);
  // Without DefineLetra the letter stays as it was, empty on a new form.
  if (a.DefineLetra) mLabelTipoMovto->setText(a.Letra);
  if (!a.Descricao.isEmpty()) Label6->setText(a.Descricao);
  mLabelMensagens->setVisible(a.MensagensDoRecibo);
  mMensagem1->setVisible(a.MensagensDoRecibo);
  mMensagem2->setVisible(a.MensagensDoRecibo);
  // The advance preset needs the event group too, even when the code does not ask for a selection
  // of events.
  mGroupBoxSelEventos->setVisible(a.SelecaoDeEventos || a.PresetAdiantamento);
  if (a.PresetAdiantamento) {
    // Event 810 goes both into the box and into the list, because Escolhas reads the two
    // separately. The list is cleared first so that 810 stands alone in it.
    mEventoSelecionado->setEditText(QStringLiteral("810"));
    cxListBox2->clear();
    cxListBox2->addItem(QStringLiteral("810"));
    mCheckAdiantamento->setChecked(true);
    mCheckAdiantamento->show();
  }
  // The button, the zeroed-events option and the grid belong together and are shown or hidden as
  // one.
  mBotaoCalcula->setVisible(a.CamposDaRescisao);
  mImprimeEventosZerados->setVisible(a.CamposDaRescisao);
  DBGridRescisao->setVisible(a.CamposDaRescisao);
  if (a.EscondeDataA) LabelDataA->hide();
  PreparaFormulario(a.Mascara, a.ModeloPadrao);
}

// Trimmed, so the comparisons with the TTipoMovimento values do not fail on spaces around the
// letter.
QString TListagemDaFolhaAnalitica::Letra() const { return mLabelTipoMovto->text().trimmed(); }

bool TListagemDaFolhaAnalitica::AbreATabela() {
  // The rubric file is checked first; when that fails, the tables are not opened at all.
  if (!TImpressaoDaFolha::ConfereArquivoDeRubricas()) return false;
  return AbreTabelasDoRelatorio(MesDe(DataAtual));
}

bool TListagemDaFolhaAnalitica::AposAbrirTabelas() {
  const bool termino = Letra() == TTipoMovimento::Rescisao;
  // The termination form works on one employee.
  if (termino) {
    // The hidden last code still goes into the choices, so mFuncionarioInicialExit keeps it equal
    // to the first one.
    mFuncionarioFinal->hide();
    LabelDataA->hide();
  }
  // The department choice needs a company that uses departments, and is left out for a
  // termination, which concerns a single worker.
  m_campos.AbreNoMes(DataAtual, EmpresaAtual().UsaDepartamentos && !termino);
  // The events are read once per form; a later opening finds the box filled and skips the query.
  if (mEventoSelecionado->count() == 0) {
    TConsulta q = DMPrincipal().ConnectionPrincipal().Executa(
        QStringLiteral("SELECT CODIGO, DESCRICAO, TIPO FROM EVENTOS ORDER BY CODIGO"));
    // The first item added to an empty box becomes current and overwrites the edit text. What
    // stood there, such as the preset "810", is saved and put back after the fill.
    const QString digitado = mEventoSelecionado->currentText();
    while (q.next())
      mEventoSelecionado->addItem(q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString().trimmed() +
                                      QStringLiteral(" (") + q.value(2).toString().trimmed() + QLatin1Char(')'),
                                  q.value(0).toString());
    mEventoSelecionado->setEditText(digitado);
  }
  MostraFuncionariosDoFiltro();
  return true;
}

void TListagemDaFolhaAnalitica::RefazFaixa(bool guardaDigitados) {
  // The employees browse is reopened for the new period before the lists are loaded. Without a
  // movement module there is no browse to reopen, and the check avoids asking for one.
  if (ExisteDMMovimento()) DMMovimento().Funcionarios().AbreFuncionariosBrowse(QString(), {mDataInicial->Data(), mDataFinal->Data()});
  m_campos.CarregaFaixa(guardaDigitados);
}

void TListagemDaFolhaAnalitica::mDataInicialExit() {
  // The end date follows the start to the end of its month only for a range of different employees
  // with a valid start date. For holidays the end date stays untouched, and the employee codes
  // already typed are asked to be kept when the lists reload.
  const bool ferias = Letra() == TTipoMovimento::Ferias;
  // One employee chosen: the period typed stays as it is.
  if (!ferias && mFuncionarioInicial->Codigo() != mFuncionarioFinal->Codigo() && mDataInicial->Data().isValid())
    mDataFinal->DefineData(MesDe(mDataInicial->Data()).DataFinal);
  RefazFaixa(ferias);
}

// Changing the end moves no other date; only the employee range is reloaded.
void TListagemDaFolhaAnalitica::mDataFinalExit() { RefazFaixa(Letra() == TTipoMovimento::Ferias); }

void TListagemDaFolhaAnalitica::mFuncionarioInicialExit() {
  const QString codigo = mFuncionarioInicial->Codigo();
  // Only a code with a dash, such as "2-7", is converted. An empty field or a code without a dash
  // stays as typed.
  if (!codigo.trimmed().isEmpty() && codigo.contains(QLatin1Char('-')))
    mFuncionarioInicial->DefineCodigo(CodigoDoFuncionarioDigitado(codigo));
  // The last employee is hidden for a termination, so it must follow the first here or the range
  // would cover other workers.
  if (Letra() == TTipoMovimento::Rescisao)
    mFuncionarioFinal->DefineCodigo(LPad(mFuncionarioInicial->Codigo().trimmed(), 7));
}

void TListagemDaFolhaAnalitica::mFuncionarioFinalExit() {
  // An empty last code takes the first one, which makes the range a single employee. The
  // conversion comes afterwards, so it also covers the copied code.
  if (mFuncionarioFinal->Codigo().trimmed().isEmpty()) mFuncionarioFinal->DefineCodigo(mFuncionarioInicial->Codigo());
  mFuncionarioFinal->DefineCodigo(CodigoDoFuncionarioDigitado(mFuncionarioFinal->Codigo()));
}

void TListagemDaFolhaAnalitica::mBotaoAdicEventoClick() {
  // Text equal to a list entry gives the code kept in that entry's data. Any other text gives its
  // first word: "810 abc" adds "810". When nothing remains, the list is left alone.
  const int indice = mEventoSelecionado->findText(mEventoSelecionado->currentText());
  const QString codigo = indice >= 0 ? mEventoSelecionado->itemData(indice).toString()
                                     : mEventoSelecionado->currentText().section(QLatin1Char(' '), 0, 0).trimmed();
  if (!codigo.isEmpty()) cxListBox2->addItem(codigo);
}

// Deleting a QListWidgetItem also removes it from its list. selectedItems() returns a separate
// list, so the deletions do not disturb the walk.
void TListagemDaFolhaAnalitica::mBotaoRetiraEventoClick() { qDeleteAll(cxListBox2->selectedItems()); }

// Only reads the widgets, so it can be called at any time without changing the screen.
TEscolhasDaFolha TListagemDaFolhaAnalitica::Escolhas() const {
  TEscolhasDaFolha e;
  e.Titulo = Label5->text();
  e.TipoMovto = Letra();
  e.DataInicial = mDataInicial->Data();
  e.DataFinal = mDataFinal->Data();
  e.FuncionarioInicial = mFuncionarioInicial->Codigo();
  e.FuncionarioFinal = mFuncionarioFinal->Codigo();
  e.Departamento = m_campos.DepartamentoEscolhido();
  // Resolves the box the same way as mBotaoAdicEventoClick; keep the two alike, or the same text
  // would mean different events.
  const int evento = mEventoSelecionado->findText(mEventoSelecionado->currentText());
  e.EventoSelecionado = evento >= 0 ? mEventoSelecionado->itemData(evento).toString()
                                    : mEventoSelecionado->currentText().section(QLatin1Char(' '), 0, 0).trimmed();
  // The events go in the order in which the list shows them.
  for (int i = 0; i < cxListBox2->count(); ++i) e.Eventos << cxListBox2->item(i)->text();
  e.Mensagem1 = mMensagem1->text();
  e.Mensagem2 = mMensagem2->text();
  e.Modelo = ModeloEscolhido();
  e.CampoDoFiltro = mCampoDoFiltro->currentData().toString();
  e.TextoDoFiltro = mTextoDoFiltro->text();
  // A column without a text filters nothing, so its name is dropped as well and the printing gets
  // no half-filled filter.
  if (e.TextoDoFiltro.isEmpty()) e.CampoDoFiltro.clear();
  return e;
}

TRelatorio* TListagemDaFolhaAnalitica::Prepara(bool) {
  // Works on a copy of the choices: the adjustments below do not write back to the widgets. They
  // must all be made before impressao.Prepara receives it.
  TEscolhasDaFolha e = Escolhas();
  // The termination form's checks below read the worker's columns by name.
  e.SoColunasDoModelo = Letra() != TTipoMovimento::Rescisao;
  TImpressaoDaFolha::AjustaEscolhas(e);
  TImpressaoDaFolha impressao(DMRelatorios());
  if (DBGridRescisao->isVisibleTo(this))
    impressao.MontaProventosDescontos = [this] {
      m_termo->MontaProventosDescontos(DMRelatorios(), mImprimeEventosZerados->isChecked());
    };
  // The result may be null, in which case the check for blanks is skipped. The check has to come
  // after this call, as it needs both the prepared entries and the report's template file.
  TRelatorio* relatorio = impressao.Prepara(e);
  // A termination form prints what the registers hold: a blank the clerk
  // did not mean is told before the pages, where to fill it.
  if (relatorio && Letra() == TTipoMovimento::Rescisao)
    if (const QStringList vazios = CamposEmBrancoDoTermo(DMRelatorios().ClientDataSet1, relatorio->Arquivo());
        !vazios.isEmpty())
      MensagemLista(QStringLiteral("Atenção: o termo de rescisão sai com campos em branco"), vazios);
  // The warning does not stop the printout: the report is returned with or without blank fields.
  return relatorio;
}

void TListagemDaFolhaAnalitica::mBotaoCalculaClick() {
  mBotaoCalcula->setEnabled(false);
  // Only the start date goes into the calculation; the end date on the screen has no part in it.
  m_termo->CalculaTermoRescisao(mFuncionarioInicial->Codigo(), mFuncionarioFinal->Codigo(), mDataInicial->Data());
  MostraRubricas();
  DBGridRescisao->expandAll();
  mBotaoCalcula->setEnabled(true);
  // The printing button is enabled once the calculation has returned and the grid shows its
  // result.
  mBotaoOk->setEnabled(true);
}

// The grid as the rubric table stands: one group per TipoProvDescontos, in
// ascending order, with its sum; rows of value 0 hidden.
void TListagemDaFolhaAnalitica::MostraRubricas() {
  // While this is set RubricaEditada ignores changes. A change signalled during the fill would
  // otherwise queue another fill.
  m_mostrandoRubricas = true;
  DBGridRescisao->clear();
  // Keyed by type, the map alone gives the groups their ascending order; no sorting follows.
  std::map<QString, QTreeWidgetItem*> grupos;
  std::map<QString, Moeda> somas;
  for (const TRubricaDaRescisao& r : m_termo->TabelaAuxRescisao) {
    // A rubric edited to 0 therefore leaves the grid at the next redraw.
    if (r.Valor.EhZero()) continue;
    // A reference to the map's own entry: a new type starts as null, and the group created below
    // is stored in the map by the assignment.
    QTreeWidgetItem*& grupo = grupos[r.TipoProvDescontos];
    if (!grupo) {
      grupo = new QTreeWidgetItem(QStringList{r.TipoProvDescontos});
      grupo->setFirstColumnSpanned(false);
    }
    auto* linha = new QTreeWidgetItem(grupo, QStringList{r.CODIGO, r.Descricao,
                                                          FormataValorDoRelatorio(QVariant::fromValue(r.Valor),
                                                                                  QStringLiteral("1.234,56"))});
    // Column 0 can be edited on the screen too, so the code is also kept as data. RubricaEditada
    // finds the rubric by it whatever the visible text says.
    linha->setData(0, Qt::UserRole, r.CODIGO);
    linha->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    linha->setFlags(linha->flags() | Qt::ItemIsEditable);
    // Two rubrics of one type, 1.000,00 and 250,50, leave 1.250,50 on their group's row.
    somas[r.TipoProvDescontos] += r.Valor;
  }
  // The groups enter the tree only now, complete with rows and sum, and the tree takes ownership
  // of them.
  for (auto& [tipo, grupo] : grupos) {
    grupo->setText(2, FormataValorDoRelatorio(QVariant::fromValue(somas[tipo]), QStringLiteral("1.234,56")));
    grupo->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    DBGridRescisao->addTopLevelItem(grupo);
  }
  DBGridRescisao->expandAll();
  m_mostrandoRubricas = false;
}

// Only the value is kept: the other columns show what the calculation left.
void TListagemDaFolhaAnalitica::RubricaEditada(QTreeWidgetItem* item, int coluna) {
  // Group rows have no parent, so a change to a sum is ignored; only rubric rows go on.
  if (m_mostrandoRubricas || !item || !item->parent()) return;
  const QString codigo = item->data(0, Qt::UserRole).toString();
  if (coluna == 2) {
    // Text that does not read as a value leaves m_termo as it is, and the redraw queued below
    // brings the old value back. A good value is stored first, so the same redraw also updates the
    // group's sum.
    const std::optional<Moeda> valor = ValorDigitado(item->text(2));
    if (valor) m_termo->DefineValor(codigo, *valor);
  }
  // The table's row again, later: the grid is still inside its editor's signal.
  QMetaObject::invokeMethod(this, &TListagemDaFolhaAnalitica::MostraRubricas, Qt::QueuedConnection);
}

// The printing is closed first, then the grid is loaded with the employees that remain in the
// dataset.
void TListagemDaFolhaAnalitica::Termina() {
  TImpressaoDaFolha(DMRelatorios()).Termina();
  MostraFuncionariosDoFiltro();
}

void TListagemDaFolhaAnalitica::MostraFuncionariosDoFiltro() {
  TConjuntoDoRelatorio& funcionarios = DMRelatorios().ClientDataSet4;
  mMeuBrowse1->setRowCount(0);
  // Before a dataset is opened the grid is simply left empty.
  if (!funcionarios.Aberto()) return;
  const QStringList nomes = funcionarios.NomesDasColunas();
  for (funcionarios.Primeiro(); !funcionarios.Fim() && !funcionarios.Vazia(); funcionarios.Proximo()) {
    const int linha = mMeuBrowse1->rowCount();
    mMeuBrowse1->insertRow(linha);
    for (int c = 0; c < kColunasDoFiltro.size(); ++c) {
      // A column the dataset does not have leaves the cell without an item, which FiltraAGrade
      // must allow for.
      if (!nomes.contains(kColunasDoFiltro.at(c).first)) continue;
      const QVariant valor = funcionarios.Valor(kColunasDoFiltro.at(c).first);
      // Dates are turned into the text the clerk sees, so typing "01/03" in the filter finds every
      // admission on that day and month.
      const QString texto = valor.typeId() == QMetaType::QDate ? valor.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                               : valor.toString().trimmed();
      mMeuBrowse1->setItem(linha, c, new QTableWidgetItem(texto));
    }
  }
  // The walk left the dataset at its end; it goes back to the first row for the next reader.
  funcionarios.Primeiro();
  // Freshly inserted rows are all visible, so the filter on the screen has to be applied again.
  FiltraAGrade();
}

void TListagemDaFolhaAnalitica::FiltraAGrade() {
  const QString campo = mCampoDoFiltro->currentData().toString();
  // Stays -1 for the blank entry, and then every row is shown.
  int coluna = -1;
  for (int c = 0; c < kColunasDoFiltro.size(); ++c)
    if (kColunasDoFiltro.at(c).first == campo) coluna = c;
  const QString texto = mTextoDoFiltro->text();
  for (int linha = 0; linha < mMeuBrowse1->rowCount(); ++linha) {
    const QTableWidgetItem* item = coluna >= 0 ? mMeuBrowse1->item(linha, coluna) : nullptr;
    // "bru" in the name column keeps "BRUNO" and hides "ANA". A cell without an item matches no
    // text. Rows are hidden, not removed, so clearing the text brings them back.
    const bool mostra = coluna < 0 || texto.isEmpty() || (item && item->text().startsWith(texto, Qt::CaseInsensitive));
    mMeuBrowse1->setRowHidden(linha, !mostra);
  }
}

void TListagemDaFolhaAnalitica::closeEvent(QCloseEvent* evento) {
  // The employees browse belongs to the movement module and outlives this form, so it is left
  // ordered by CODIGO. The module's existence is tested before it is used, and a table that is not
  // active is left alone.
  if (ExisteDMMovimento() && DMMovimento().Tabelas().TabelaFuncionariosBrowse().Ativa())
    DMMovimento().Funcionarios().OrdenaFuncionariosBrowse(QStringLiteral("CODIGO"));
  TFormularioDeRelatorio::closeEvent(evento);
}
