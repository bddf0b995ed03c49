/*
 * Shows a calculator that proposes a period and a salary, works out an average from them and hands
 * the result to a callback. Prepara must come first: it stores the controller and the callback and
 * fills the fields, some of them hidden, from which CalculaMedia later builds its request. A
 * successful calculation leaves its memo and rows in members, and PreparaGrade turns those rows
 * into the table. DevolveMedia ends the work by passing on whatever average and memo are on the
 * screen, calculated or not, at most once per form.
 */
#include "payroll/forms/uCalcMediaForm.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "datamodules/uDMEmpresa.h"
#include "foundation/Dialogos.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/FacesDoPrograma.h"
#include "foundation/Mensagens.h"
#include "foundation/Numeros.h"
#include "foundation/Valores.h"
#include "database/VisaoDoCadastro.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/CabecalhoDaJanela.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll/CalculoDaMedia.h"
#include "payroll/Competencia.h"
#include "payroll/ConsultasDaFolha.h"
#include "payroll/MediaDo13Salario.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/forms/AberturasDaFolha.h"
#include "payroll/forms/ControlesDaTela.h"
#include "registers/CadFuncionarios.h"

namespace {

// Trimmed because the text goes into edit fields, where padding from the formatter would show as
// blanks.
QString Valor15(const Moeda& valor) { return FormataValor(15, 2, valor.Decimal().ParaDouble()).trimmed(); }

}  // namespace

TFormCalcMedia::TFormCalcMedia(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("FormCalcMedia"));
  setWindowTitle(QStringLiteral("Cálculo de Médias"));
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(0, 0, 0, 0);
  const TCabecalhoDaJanela cabecalho =
      CriaCabecalhoDaJanela(this, QStringLiteral("Cálculo de Médias"), [this] { DevolveMedia(); });
  coluna->addWidget(cabecalho.Barra);
  auto* corpo = new QVBoxLayout;
  corpo->setContentsMargins(16, 12, 16, 12);
  coluna->addLayout(corpo, 1);

  mDataInicial = new TEditorDeData(this);
  mDataInicial->setObjectName(QStringLiteral("mDataInicial"));
  mDataFinal = new TEditorDeData(this);
  mDataFinal->setObjectName(QStringLiteral("mDataFinal"));
  mNumMeses = CampoDeTexto(this, QStringLiteral("mNumMeses"), 4);
  mNumMeses->setText(QStringLiteral("4"));
  mValorDeAdicionais = CampoDeTexto(this, QStringLiteral("mValorDeAdicionais"), 12);
  mValorDeAdicionais->setText(QStringLiteral("0"));
  mSalarioMedio = CampoDeTexto(this, QStringLiteral("mSalarioMedio"), 12);
  QFont negrito = mSalarioMedio->font();
  negrito.setBold(true);
  mSalarioMedio->setFont(negrito);
  for (QLineEdit* campo : {mValorDeAdicionais, mSalarioMedio}) campo->setAlignment(Qt::AlignRight);
  mCodFuncionario = CampoDeTexto(this, QStringLiteral("mCodFuncionario"), 8);
  mCargaHoras = CampoDeTexto(this, QStringLiteral("mCargaHoras"), 4);
  mCargaDias = CampoDeTexto(this, QStringLiteral("mCargaDias"), 4);
  mSalarioBase = CampoDeTexto(this, QStringLiteral("mSalarioBase"), 12);
  // Never shown, these four fields only hold what Prepara puts in them; CalculaMedia reads the
  // hours, the days and the base salary back from their text.
  for (QLineEdit* oculto : {mCodFuncionario, mCargaHoras, mCargaDias, mSalarioBase}) oculto->hide();
  mBotaoCalcMedia = new QPushButton(QStringLiteral("Calcula as Médias"), this);
  mBotaoCalcMedia->setObjectName(QStringLiteral("mBotaoCalcMedia"));

  auto* grade = new QGridLayout;
  grade->setVerticalSpacing(1);
  QLabel* periodo = Rotulo(this, QStringLiteral("Período"));
  periodo->setFont(negrito);
  grade->addWidget(periodo, 0, 0);
  grade->addWidget(mDataInicial, 1, 0);
  grade->addWidget(Rotulo(this, QStringLiteral("a")), 0, 1);
  grade->addWidget(mDataFinal, 1, 1);
  grade->addWidget(Rotulo(this, QStringLiteral("Nº de Meses para Média")), 0, 2);
  grade->addWidget(mNumMeses, 1, 2);
  grade->addWidget(Rotulo(this, QStringLiteral("Valor de Adicionais")), 0, 3);
  grade->addWidget(mValorDeAdicionais, 1, 3);
  grade->addWidget(mBotaoCalcMedia, 1, 4);
  grade->addWidget(Rotulo(this, QStringLiteral("Salário Médio")), 0, 5);
  grade->addWidget(mSalarioMedio, 1, 5);
  // Column 6 holds no widget, so it takes the spare width and the fields stay together on the
  // left.
  grade->setColumnStretch(6, 1);
  corpo->addLayout(grade);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // The memo's columns are aligned with spaces: the fixed-pitch face of its own file.
  QFont fixa = FaceDoPrograma(kFonteMonoespacada, false, false);
  fixa.setPointSize(font().pointSize());
  Label1->setFont(fixa);
  Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  corpo->addWidget(Label1);
  m_grade = new QStandardItemModel(this);
  cxGrid1 = new QTableView(this);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->setModel(m_grade);
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1->verticalHeader()->hide();
  // Nine columns on an 800-pixel screen: the titles wrap on two lines and the
  // description gives way, so the last column is seen without scrolling.
  cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  cxGrid1->horizontalHeader()->setMinimumHeight(2 * cxGrid1->horizontalHeader()->fontMetrics().lineSpacing() + 8);
  corpo->addWidget(cxGrid1, 1);

  setTabOrder(mDataInicial, mDataFinal);
  setTabOrder(mDataFinal, mNumMeses);
  setTabOrder(mNumMeses, mValorDeAdicionais);
  setTabOrder(mValorDeAdicionais, mBotaoCalcMedia);
  setTabOrder(mBotaoCalcMedia, mSalarioMedio);
  connect(mBotaoCalcMedia, &QPushButton::clicked, this, &TFormCalcMedia::mBotaoCalcMediaClick);
  // Only these two widgets are watched, and eventFilter tells them apart by pointer; a key rule
  // for another field needs the filter installed on it as well.
  for (QWidget* w : {static_cast<QWidget*>(mSalarioMedio), static_cast<QWidget*>(mBotaoCalcMedia)})
    w->installEventFilter(this);
}

// Keeps a pointer to the controller, not a copy, so the controller must outlive the form's use of
// it. The general proposal is written first, and the 13th salary then replaces the dates, the
// months and both salary fields, while the hours, the days and the employee code stay as set here.
void TFormCalcMedia::Prepara(TClssMovtoFuncionarioCtrl& controlador, TDevolucao devolve) {
  m_controlador = &controlador;
  m_devolve = std::move(devolve);
  const TClssCompetencia& competencia = controlador.Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  mDataInicial->DefineData(InicioPropostoDaMedia(competencia.DataInicial));
  mDataFinal->DefineData(FimDaMedia(competencia.DataInicial));
  mCodFuncionario->setText(controlador.Modelo->Funcionario.Codigo);
  mCargaHoras->setText(QString::number(dados.CARGAHORA));
  mCargaDias->setText(QString::number(dados.CARGADIA));
  mSalarioBase->setText(Valor15(dados.SALARIO));
  // The average starts equal to the base salary, so leaving the field without calculating hands
  // back that salary with an empty memo.
  mSalarioMedio->setText(Valor15(dados.SALARIO));
  mNumMeses->setText(QString::number(MesesPropostosDaMedia(controlador.Modelo->Funcionario)));
  // The 13th salary proposes the law's months and salary, as the batch and
  // zevfolha media take them: the same figure on every road.
  if (controlador.Competencia().TipoAtual() == TTipoMovimento::DecimoTerceiro) {
    const TPedidoDaMedia pedido = PedidoDaMediaDo13(controlador, ParcelaDaCompetencia(competencia.DataInicial));
    mDataInicial->DefineData(pedido.Inicio);
    mDataFinal->DefineData(pedido.Fim);
    mNumMeses->setText(QString::number(pedido.Meses));
    mSalarioBase->setText(Valor15(pedido.SalarioBase));
    mSalarioMedio->setText(Valor15(pedido.SalarioBase));
  }
  // The screen opens on what the clerk keeps or types over, the average it
  // offers: Enter hands it back, and "Calcula as Médias" with the months is a
  // Shift+Tab away.
  mSalarioMedio->selectAll();
  mSalarioMedio->setFocus();
}

void TFormCalcMedia::mBotaoCalcMediaClick() {
  // The start date is derived again from the end date and the number of months at every click, so
  // a start typed by hand does not survive. It must be set before CalculaMedia, which reads both
  // dates from the editors.
  mDataInicial->DefineData(InicioDaMedia(mDataFinal->Data(), static_cast<int>(ValorInteiro(mNumMeses->text()))));
  // On failure the message has already been shown, and the table keeps its previous rows.
  if (!CalculaMedia()) return;
  PreparaGrade();
  Mensagem(QStringLiteral("Média calculada. Pode fechar a tela após conferir."));
  mSalarioMedio->setFocus();
}

// Returns false without a controller, on a month count that cannot be converted, or when the
// calculation throws. The request is built from the fields as they stand, so edits to the dates or
// the additional value count, and the results are stored only once the calculation has returned.
bool TFormCalcMedia::CalculaMedia() {
  if (!m_controlador) return false;
  TPedidoDaMedia pedido;
  try {
    // Converted before anything else, so a bad month count puts the focus back on its field and no
    // query is run.
    pedido.Meses = MesesDaMedia(mNumMeses->text());
  } catch (const EErroDeConversao& erro) {
    Mensagem(erro.Texto());
    mNumMeses->setFocus();
    return false;
  }
  CursorDeEspera espera;
  pedido.IdFuncionario = m_controlador->Modelo->Funcionario.Id;
  pedido.TipoMovto = m_controlador->Competencia().TipoAtual();
  pedido.Inicio = mDataInicial->Data();
  pedido.Fim = mDataFinal->Data();
  pedido.Horas = static_cast<int>(ValorInteiro(mCargaHoras->text()));
  pedido.Dias = static_cast<int>(ValorInteiro(mCargaDias->text()));
  pedido.SalarioBase = ValorEmMoeda(mSalarioBase->text());
  pedido.Adicionais = ValorEmMoeda(mValorDeAdicionais->text());
  pedido.ValorDaQuantidade = ValorPeloMes(*m_controlador);
  try {
    // Getting the connection is inside the try too, so its failure is reported like one of the
    // calculation. In either case the memo, the rows and the average of the last good run remain.
    TConsultasDaFolha consultas(DMDaEmpresa().ConnectionDaEmpresa());
    const TMediaCalculada media = CalculaMediaSalarial(consultas, pedido);
    m_memoria = media.Memoria;
    m_tabela = media.Tabela;
    Label1->setText(m_memoria.join(QLatin1Char('\n')));
    mSalarioMedio->setText(Valor15(media.Media));
  } catch (const std::exception& erro) {
    Mensagem(QString::fromUtf8(erro.what()));
    return false;
  }
  return true;
}

namespace {

// A mode outside 0 to 3 is shown as it came, so an unexpected code stays visible in the table.
QString ModoEmPalavras(const QString& modo) {
  if (modo == QLatin1String("0")) return QStringLiteral("0: Não Faz Média");
  if (modo == QLatin1String("1")) return QStringLiteral("1: Média Por Valor");
  if (modo == QLatin1String("2")) return QStringLiteral("2: Média Por Quantidade");
  if (modo == QLatin1String("3")) return QStringLiteral("3: Usa Ultimo Valor");
  return modo;
}

// The item is created without an owner; appendRow gives it to the model, which deletes it when the
// rows are cleared.
QStandardItem* Celula(const QString& texto, bool aDireita) {
  auto* item = new QStandardItem(texto);
  if (aDireita) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

QStandardItem* CelulaDeMoeda(const Moeda& valor) {
  return Celula(TextoEmMoeda(valor.Texto(4, QLatin1Char('.'))), true);
}

QStandardItem* CelulaDeQuantidade(const TNumeroDecimal& valor) {
  return Celula(valor.TextoFixo(2, QLatin1Char(',')), true);
}

}  // namespace

void TFormCalcMedia::PreparaGrade() {
  // The averages table: one row per event that took part, with what its
  // mode sums over the period and the average that gives. The memo above
  // keeps the same figures as text.
  // Both modes of each event show, whichever average is being made: the
  // office sees at once how the event counts for the other.
  m_grade->clear();
  // Clearing the model also drops its titles, so they are set again on each run. Their order must
  // match the cells appended below, and the description must stay in column 1, which is stretched
  // at the end.
  m_grade->setHorizontalHeaderLabels(
      {QStringLiteral("Evento"), QStringLiteral("Descrição"), QStringLiteral("Média Férias"),
       QStringLiteral("Média 13º Salário"), QStringLiteral("Quantidade Total"), QStringLiteral("Valor Total"),
       QStringLiteral("Soma dos Valores"), QStringLiteral("Maior Valor"), QStringLiteral("Soma das Quantidades"),
       QStringLiteral("Média")});
  for (const TLinhaDeMedia& linha : m_tabela)
    m_grade->appendRow({Celula(linha.Evento, false), Celula(linha.Descricao, false),
                        Celula(ModoEmPalavras(linha.ModoFerias), false),
                        Celula(ModoEmPalavras(linha.Modo13Salario), false), CelulaDeQuantidade(linha.QuantidadeTotal),
                        CelulaDeMoeda(linha.ValorTotal), CelulaDeMoeda(linha.MValor),
                        CelulaDeMoeda(linha.UltimoValor), CelulaDeQuantidade(linha.Quantidade),
                        CelulaDeMoeda(linha.Media)});
  // Each column as wide as its cells or its title on two lines; the
  // description takes what is left, cut when the screen is narrow.
  QHeaderView* cabecalho = cxGrid1->horizontalHeader();
  const QFontMetrics medida(cabecalho->font());
  const QFontMetrics celulas(cxGrid1->font());
  // The style's header margin counts once for each side, plus 6 pixels: a margin of 4 gives 2 * 4
  // + 6 = 14.
  const int margem = 2 * cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho) + 6;
  for (int coluna = 0; coluna < m_grade->columnCount(); ++coluna) {
    int largura = 0;
    for (int linha = 0; linha < m_grade->rowCount(); ++linha)
      largura = qMax(largura, celulas.horizontalAdvance(m_grade->index(linha, coluna).data().toString()) + margem);
    // The title on two lines at most, cut where its wider line is the narrowest.
    const QStringList palavras = m_grade->headerData(coluna, Qt::Horizontal).toString().split(QLatin1Char(' '));
    // Starts from the title on one line, which is the final width for a single word. If "Soma dos
    // Valores" measured 96 pixels whole, 62 at its wider line when cut after "Soma" and 50 when
    // cut after "dos", the result would be 50.
    int titulo = medida.horizontalAdvance(palavras.join(QLatin1Char(' ')));
    for (qsizetype corte = 1; corte < palavras.size(); ++corte)
      titulo = qMin(titulo, qMax(medida.horizontalAdvance(palavras.mid(0, corte).join(QLatin1Char(' '))),
                                 medida.horizontalAdvance(palavras.mid(corte).join(QLatin1Char(' ')))));
    // The cell widths already include the margin, so it is added only to the title here. With a
    // margin of 14, a widest cell text of 70 and a title of 50, the column gets max(84, 64) = 84.
    // Without rows the title alone decides.
    largura = qMax(largura, titulo + margem);
    cxGrid1->setColumnWidth(coluna, largura);
  }
  // Stretching lets the header size the description, so the width given to it in the loop no
  // longer holds.
  if (m_grade->columnCount() > 1) cabecalho->setSectionResizeMode(1, QHeaderView::Stretch);
}

// Serves both the header's close button and the keys in the average field. The text is passed as
// it stands, so a figure typed over the calculated one is what the opener receives.
void TFormCalcMedia::DevolveMedia() {
  if (!m_devolvida && m_devolve) {
    // Set before the callback runs, so a second call, even one made from inside it, only closes
    // the form.
    m_devolvida = true;
    // Splitting an empty text would give a list with one empty line, so no memo is turned into an
    // empty list explicitly.
    m_devolve(mSalarioMedio->text(), Label1->text().isEmpty() ? QStringList() : Label1->text().split(QLatin1Char('\n')));
  }
  close();
}

bool TFormCalcMedia::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Makes Enter press the button whatever its default setting; returning true stops the key from
    // being handled a second time.
    if (objeto == mBotaoCalcMedia && enter) {
      mBotaoCalcMedia->click();
      return true;
    }
    // Shift+Tab arrives from Qt as Key_Backtab, so it does not match here and still moves the
    // focus back to the button. A plain Tab is consumed, since the form is closing and there is no
    // next field to go to.
    if (objeto == mSalarioMedio && (enter || tecla->key() == Qt::Key_Tab)) {
      DevolveMedia();
      return true;
    }
  }
  return TFormBasico::eventFilter(objeto, evento);
}

// Has to run before the entry screen asks for the calculator, as it installs the function that
// opens it. Each opening creates a new form, so the hand-back flag, the memo and the table start
// fresh.
void RegistraCalculadoraDeMedia() {
  DefineAbreCalculadoraDeMedia([](TClssMovtoFuncionarioCtrl& controlador, TDevolveMedia devolve) {
    auto* form = new TFormCalcMedia;
    // Filled before the form is shown, so it opens with the proposal in place and the focus on the
    // average.
    form->Prepara(controlador, std::move(devolve));
    // Modal over the entry screen: it waits, the interface keeps answering.
    AguardaFechamento(form);
  });
}
