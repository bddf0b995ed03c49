/*
 * Collects the fields of the yearly RAIS declaration, has its file written and prepares the
 * matching report. Calcular opens the panel with the declaration's fields, and the panel's button
 * starts the command through the base form. Prepara then selects the data into the shared report
 * data module, copies the rows to the result tab, writes the file and, if that succeeded, builds
 * the report from the same data. The rows therefore have to stay loaded until Termina clears them.
 */
#include "reports/forms/RelacaoRAIS.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/RespostaDoUsuario.h"
#include "foundation/Valores.h"
#include "foundation/forms/EditorDeData.h"
#include "registers/CadEmpresa.h"
#include "reports/TabelasDosRelatorios.h"
#include "reports/uDMRelatorios.h"

namespace {

// The closed combo is about 14 digits wide so that two fit on a grid row, while its popup opens to
// at least 400 pixels so that longer entries can be read.
QComboBox* Evento(QWidget* pai, const QString& nome) {
  auto* lista = new QComboBox(pai);
  lista->setObjectName(nome);
  lista->setEditable(true);
  lista->view()->setMinimumWidth(400);
  lista->setMinimumWidth(lista->fontMetrics().horizontalAdvance(QLatin1Char('9')) * 14);
  return lista;
}

// The limit of 18 characters is the length of a punctuated CNPJ, "99.999.999/9999-99". There is no
// input mask, so the text is kept as typed, with or without punctuation.
QLineEdit* Cnpj(QWidget* pai, const QString& nome) {
  auto* campo = new QLineEdit(pai);
  campo->setObjectName(nome);
  campo->setMaxLength(18);
  campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("99.999.999/9999-99")) + 16);
  return campo;
}

// Takes the code out of the combo's entry as text and turns it into the number that TEventosDaRAIS
// is filled with.
int CodigoDoEvento(const QComboBox* lista) { return static_cast<int>(ValorInteiro(CodigoEscolhido(*lista))); }

}  // namespace

TPreparaRelacaoRAIS::TPreparaRelacaoRAIS(QWidget* parent)
    : TFormularioDeRelatorio(QStringLiteral("TPreparaRelacaoRAIS"), parent) {
  setWindowTitle(QStringLiteral("Prepara Relacao RAIS"));
  Label6->setText(QStringLiteral("Arquivo da RAIS do ano-base e o relatório dos trabalhadores declarados"));
  mLabelTipoMovto = new QLabel(this);
  mLabelTipoMovto->setObjectName(QStringLiteral("mLabelTipoMovto"));
  mLabelTipoMovto->hide();

  mPaginas = new QTabWidget(this);
  mPaginas->setObjectName(QStringLiteral("mPaginas"));
  auto* opcoes = new QWidget(mPaginas);
  auto* coluna = new QVBoxLayout(opcoes);
  // Creates the two date editors and the Calcular button and stores them in these members, so it
  // must run before the connections at the end of the constructor use them.
  coluna->addLayout(LinhaDoPeriodo(opcoes, mDataInicial, mDataFinal, mBotaoCalcular));

  mPanelLancamento = new QGroupBox(QStringLiteral("Identificacao da RAIS"), opcoes);
  mPanelLancamento->setObjectName(QStringLiteral("mPanelLancamento"));
  auto* grade = new QGridLayout(mPanelLancamento);
  // Places a label at col and its field at col + 1, so callers pass 0 or 2 to fill a grid of four
  // columns. The buddy link lets a mnemonic such as the B in "Mês Data &Base" move the focus to
  // the field.
  const auto rotulado = [&](int linha, int col, const QString& texto, QWidget* campo) {
    auto* r = new QLabel(texto, mPanelLancamento);
    r->setBuddy(campo);
    grade->addWidget(r, linha, col);
    grade->addWidget(campo, linha, col + 1);
  };
  mDataBase = new QLineEdit(mPanelLancamento);
  mDataBase->setObjectName(QStringLiteral("mDataBase"));
  // Restricts the entry to digits, in two positions.
  mDataBase->setInputMask(QStringLiteral("99"));
  mDataBase->setMaximumWidth(mDataBase->fontMetrics().horizontalAdvance(QStringLiteral("999")) + 16);
  rotulado(0, 0, QStringLiteral("Mês Data &Base"), mDataBase);
  mParticipPAT = new QCheckBox(QStringLiteral("Participa do P&AT"), mPanelLancamento);
  mParticipPAT->setObjectName(QStringLiteral("mParticipPAT"));
  grade->addWidget(mParticipPAT, 0, 2);
  m13SPagoEm12Parcelas = new QCheckBox(QStringLiteral("13ºSalario Pago Em 12 Parcelas"), mPanelLancamento);
  m13SPagoEm12Parcelas->setObjectName(QStringLiteral("m13SPagoEm12Parcelas"));
  grade->addWidget(m13SPagoEm12Parcelas, 0, 3);

  mEventoHrExtra1 = Evento(mPanelLancamento, QStringLiteral("mEventoHrExtra1"));
  // Fields 2 to 4 are spelled with a small "e", and the object names repeat that spelling. A
  // lookup by object name is case-sensitive, so both have to change together.
  meventoHrExtra2 = Evento(mPanelLancamento, QStringLiteral("meventoHrExtra2"));
  meventoHrExtra3 = Evento(mPanelLancamento, QStringLiteral("meventoHrExtra3"));
  meventoHrExtra4 = Evento(mPanelLancamento, QStringLiteral("meventoHrExtra4"));
  rotulado(1, 0, QStringLiteral("Evento Hora Extra 1:"), mEventoHrExtra1);
  rotulado(1, 2, QStringLiteral("Evento Hora Extra 2:"), meventoHrExtra2);
  rotulado(2, 0, QStringLiteral("Evento Hora Extra 3:"), meventoHrExtra3);
  rotulado(2, 2, QStringLiteral("Evento Hora Extra 4:"), meventoHrExtra4);

  mEventoContribAssoc1 = Evento(mPanelLancamento, QStringLiteral("mEventoContribAssoc1"));
  mCNPJ1ContribAssocEmpregadoPadrao = Cnpj(mPanelLancamento, QStringLiteral("mCNPJ1ContribAssocEmpregadoPadrao"));
  mEventoContribSindical1 = Evento(mPanelLancamento, QStringLiteral("mEventoContribSindical1"));
  mCNPJContribSindEmpregadoPadrao = Cnpj(mPanelLancamento, QStringLiteral("mCNPJContribSindEmpregadoPadrao"));
  mEventoContribAssistencial1 = Evento(mPanelLancamento, QStringLiteral("mEventoContribAssistencial1"));
  mCNPJ1ContribAssistencialEmpregado = Cnpj(mPanelLancamento, QStringLiteral("mCNPJ1ContribAssistencialEmpregado"));
  mEventoContribConfederativa1 = Evento(mPanelLancamento, QStringLiteral("mEventoContribConfederativa1"));
  mCNPJ1ContribConfederativaEmpregado =
      Cnpj(mPanelLancamento, QStringLiteral("mCNPJ1ContribConfederativaEmpregado"));
  rotulado(3, 0, QStringLiteral("Evento Contribuicao Associativa:"), mEventoContribAssoc1);
  rotulado(3, 2, QStringLiteral("CNPJ:"), mCNPJ1ContribAssocEmpregadoPadrao);
  rotulado(4, 0, QStringLiteral("Evento Contribuicao Sindical:"), mEventoContribSindical1);
  rotulado(4, 2, QStringLiteral("CNPJ:"), mCNPJContribSindEmpregadoPadrao);
  rotulado(5, 0, QStringLiteral("Evento Contribuicao Assistencial:"), mEventoContribAssistencial1);
  rotulado(5, 2, QStringLiteral("CNPJ:"), mCNPJ1ContribAssistencialEmpregado);
  rotulado(6, 0, QStringLiteral("Evento Contribuicao Confederativa:"), mEventoContribConfederativa1);
  rotulado(6, 2, QStringLiteral("CNPJ:"), mCNPJ1ContribConfederativaEmpregado);

  mIndicadorSistemaDePonto = new QComboBox(mPanelLancamento);
  mIndicadorSistemaDePonto->setObjectName(QStringLiteral("mIndicadorSistemaDePonto"));
  mIndicadorSistemaDePonto->setEditable(true);
  mIndicadorSistemaDePonto->addItems(ItensDoSistemaDePonto());
  // Sizes the combo for 40 characters instead of its longest item, so a long description does not
  // widen the whole form.
  mIndicadorSistemaDePonto->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  mIndicadorSistemaDePonto->setMinimumContentsLength(40);
  auto* rotuloDoPonto = new QLabel(QStringLiteral("Sistema de P&onto"), mPanelLancamento);
  rotuloDoPonto->setBuddy(mIndicadorSistemaDePonto);
  grade->addWidget(rotuloDoPonto, 7, 0);
  grade->addWidget(mIndicadorSistemaDePonto, 7, 1, 1, 3);

  mBotaoImprimir = new QPushButton(QStringLiteral("&Imprime/Arquivo"), mPanelLancamento);
  mBotaoImprimir->setObjectName(QStringLiteral("mBotaoImprimir"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(mBotaoImprimir);
  grade->addLayout(botoes, 8, 0, 1, 4);
  mPanelLancamento->hide();
  coluna->addWidget(mPanelLancamento);
  coluna->addStretch();
  mPaginas->addTab(opcoes, QStringLiteral("Opções"));

  mResultado = new QTableWidget(mPaginas);
  mResultado->setObjectName(QStringLiteral("mResultado"));
  // The table is a copy of the rows for viewing; an edit made here would not reach the data set.
  mResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
  mPaginas->addTab(mResultado, QStringLiteral("Resultado"));
  Corpo()->addWidget(mPaginas, 1);

  // "&Calcular" opens the panel; the file and the report are its
  // "&Imprime/Arquivo" (or the frame's "&Desenha").
  mBotaoOk->hide();
  ImprimePeloPainel(mBotaoImprimir);
  connect(mBotaoCalcular, &QPushButton::clicked, this, &TPreparaRelacaoRAIS::mBotaoCalcularClick);
  // The panel closes when the focus goes back to the period; the template
  // list and the frame's buttons belong to the command.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
    // The signal reports focus changes in the whole application, so the test first makes sure that
    // the panel is open and then that the focus landed on one of the period controls. Passing this
    // as context ends the connection when the form is destroyed.
    if (mPanelLancamento->isVisible() && (agora == mDataInicial || agora == mDataFinal || agora == mBotaoCalcular))
      mPanelLancamentoExit();
  });
}

bool TPreparaRelacaoRAIS::AbreATabela() {
  // A fixed range for opening the tables; the period of the declaration is read from the form
  // later, in Dados.
  return AbreTabelasDoRelatorio(TPeriodo{QDate(1997, 1, 1), QDate(1997, 12, 31)});
}

bool TPreparaRelacaoRAIS::AposAbrirTabelas() {
  // Proposes the whole year of DataAtual: in 2024, from 01/01/2024 to 31/12/2024. The user can
  // change both dates before running the command.
  mDataInicial->DefineData(QDate(DataAtual.year(), 1, 1));
  mDataFinal->DefineData(QDate(DataAtual.year(), 12, 31));
  m13SPagoEm12Parcelas->setChecked(false);
  mParticipPAT->setChecked(false);
  mDataBase->clear();
  PreencheEventos({mEventoHrExtra1, meventoHrExtra2, meventoHrExtra3, meventoHrExtra4, mEventoContribAssoc1,
                   mEventoContribSindical1, mEventoContribAssistencial1, mEventoContribConfederativa1});
  // Told, not stopped: the file goes with zeros there.
  const TClssCadEmpresa& empresa = EmpresaAtual();
  // A number made up of blanks counts as empty. The two checks are independent, so both messages
  // can appear in one opening, and the form opens in either case.
  if (empresa.Endereco.Numero.trimmed().isEmpty())
    Mensagem(QStringLiteral("Erro: numero do endereco da empresa está vazio"));
  if (empresa.Responsavel.Endereco.Numero.trimmed().isEmpty())
    Mensagem(QStringLiteral("Erro: numero do endereco do responsavel está vazio"));
  mDataInicial->setFocus();
  return true;
}

void TPreparaRelacaoRAIS::mBotaoCalcularClick() {
  // The panel must be visible before its first field can take the focus.
  mPanelLancamento->show();
  mDataBase->setFocus();
}

void TPreparaRelacaoRAIS::mPanelLancamentoExit() {
  // Hiding comes before moving the focus. The move to mDataInicial fires the application's focus
  // signal again, and with the panel already hidden the handler in the constructor does nothing;
  // in the reverse order it would call this method again.
  mPanelLancamento->hide();
  mDataInicial->setFocus();
}

// Snapshot of the panel and the period as the file and the report need them. The events are not
// part of it: Prepara passes them separately to the selection.
TDadosDaRAIS TPreparaRelacaoRAIS::Dados() const {
  TDadosDaRAIS d;
  d.MesBase = mDataBase->text();
  d.ParticipaPAT = mParticipPAT->isChecked();
  d.DataInicial = mDataInicial->Data();
  d.DataFinal = mDataFinal->Data();
  d.CNPJSindical = mCNPJContribSindEmpregadoPadrao->text();
  d.CNPJAssociativa = mCNPJ1ContribAssocEmpregadoPadrao->text();
  d.CNPJAssistencial = mCNPJ1ContribAssistencialEmpregado->text();
  d.CNPJConfederativa = mCNPJ1ContribConfederativaEmpregado->text();
  // Keeps the two leading characters, so an entry such as "01 text" yields "01". The combo is
  // editable, so a typed entry has to begin with the code as well.
  d.SistemaDePonto = mIndicadorSistemaDePonto->currentText().left(2);
  return d;
}

void TPreparaRelacaoRAIS::mBotaoImprimirClick(bool desenha) { ImprimeDoPainel(desenha); }

TRelatorio* TPreparaRelacaoRAIS::Prepara(bool) {
  TDMRelatorios& dm = DMRelatorios();
  TEventosDaRAIS eventos;
  // The array counts from 0 and the controls from 1, so field 1 goes to position 0 and field 4 to
  // position 3.
  eventos.HoraExtra[0] = CodigoDoEvento(mEventoHrExtra1);
  eventos.HoraExtra[1] = CodigoDoEvento(meventoHrExtra2);
  eventos.HoraExtra[2] = CodigoDoEvento(meventoHrExtra3);
  eventos.HoraExtra[3] = CodigoDoEvento(meventoHrExtra4);
  eventos.Associativa = CodigoDoEvento(mEventoContribAssoc1);
  eventos.Sindical = CodigoDoEvento(mEventoContribSindical1);
  eventos.Assistencial = CodigoDoEvento(mEventoContribAssistencial1);
  eventos.Confederativa = CodigoDoEvento(mEventoContribConfederativa1);
  // Read once, so the selection, the file and the report work with the same dates and
  // identification.
  const TDadosDaRAIS dados = Dados();
  {
    // The wait cursor lasts for this block alone and is gone before the rows are shown and the
    // file step begins.
    const CursorDeEspera espera;
    dm.SelecionaDadosRAIS(eventos, dados.DataInicial, dados.DataFinal, m13SPagoEm12Parcelas->isChecked());
  }
  // Comes before the file is written, so the result tab shows the selected rows even when no file
  // results.
  MostraResultado();
  // An outcome other than Gravado ends the command without a report, and the data sets are cleared
  // at once. On success they stay loaded, because the report prints from them.
  if (dm.GeraArquivoRAIS(dados, RespostaDoUsuario(QStringLiteral("N"))) != TResultadoDoArquivoLegal::Gravado) {
    dm.LimpaDataSets();
    return nullptr;
  }
  return &PreparaImpressaoDaRAIS(dm, ModeloEscolhido(), dados);
}

void TPreparaRelacaoRAIS::MostraResultado() {
  TConjuntoDoRelatorio& linhas = DMRelatorios().ClientDataSet1;
  const QStringList colunas = linhas.NomesDasColunas();
  // clear() also removes the header texts but keeps the table's dimensions, so the headers are set
  // after it and the old rows are dropped with setRowCount(0).
  mResultado->clear();
  mResultado->setColumnCount(colunas.size());
  mResultado->setHorizontalHeaderLabels(colunas);
  mResultado->setRowCount(0);
  for (linhas.Primeiro(); !linhas.Fim(); linhas.Proximo()) {
    // The count before the insertion is the index of the new row: an empty table gives 0. The
    // table takes ownership of the items put into it.
    const int linha = mResultado->rowCount();
    mResultado->insertRow(linha);
    for (int c = 0; c < colunas.size(); ++c)
      mResultado->setItem(linha, c, new QTableWidgetItem(linhas.Valor(colunas.at(c)).toString().trimmed()));
  }
  // The loop leaves the data set at its end; going back to the first row lets the steps that
  // follow start from the beginning.
  linhas.Primeiro();
}

void TPreparaRelacaoRAIS::Termina() { DMRelatorios().LimpaDataSets(); }
