/*
 * Draws and runs the home screen: wallpaper, clock, calendar, notes, and the open company with its
 * summary of the month. MostraUnica creates the screen on first use, and RegistraTelaPrincipal
 * ties it to the company choice and to changes of DataAtual, the working date shared with the rest
 * of the program. The constructor reads the remembered notes and wallpaper path, the first show
 * loads the picture, and GuardaValores writes both back. Nothing here sits in a layout:
 * PosicionaComponentes places the parts by hand after a resize and ends in AjustaGrade, which fits
 * the summary grid and its frame.
 */
#include "registers/forms/FormPrincipal.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <algorithm>

#include "datamodules/ArqMenus.h"
#include "datamodules/JanelaPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"
#include "foundation/ValoresLembrados.h"
#include "foundation/forms/AbreCalculadora.h"
#include "foundation/forms/AlturaDaGrade.h"
#include "registers/CadEmpresa.h"
#include "registers/ResumoDoMovimento.h"
#include "registers/forms/Escemp.h"

namespace {

// Set by the constructor and cleared by the destructor, so Instancia() gives nullptr once the
// screen is gone and callers have to test it.
TFormPrincipal2* g_instancia = nullptr;

// The constructor reads and GuardaValores writes under this key; with another key the notes
// already stored would no longer be found.
const QString kChaveLembretes = QStringLiteral("ZEV/mLembretes01");

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto = QString()) {
  auto* rotulo = new QLabel(texto, pai);
  rotulo->setObjectName(QLatin1String(nome));
  return rotulo;
}

// One bar of the frame around the summary grid. It starts hidden because AjustaGrade gives it a
// place and shows it only when there are lines.
QFrame* Forma(QWidget* pai, const char* nome) {
  auto* forma = new QFrame(pai);
  forma->setObjectName(QLatin1String(nome));
  forma->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 90);"));
  forma->hide();
  return forma;
}

}  // namespace

// Works out the background size and whether the picture is tiled, from sizes alone. The tests run
// in order and a later one overrules an earlier one, so moving them changes the result. The
// background is never left lower than the form by the first test.
TAjusteDoPapelDeParede CalculaAjusteDoPapelDeParede(QSize form, QSize figura, QSize fundo) {
  const int W = form.width(), H = form.height(), w = figura.width(), h = figura.height();
  TAjusteDoPapelDeParede a;
  a.Fundo = fundo;
  if (a.Fundo.height() < H) a.Fundo.setHeight(H);
  if (w < 400 && h < 400) a.LadoALado = true;
  // A tall, narrow picture: on a 1366 x 768 form, one of 500 x 700 passes (700 is above 537.6 and
  // 500 below 956.2), so it is tiled and the background becomes 500 wide.
  if (0.7 * H < h && h < H && w < 0.7 * W) {
    a.LadoALado = true;
    a.Fundo.setWidth(std::max(w, 1));
  }
  if (0.7 * W < w && w < W) {
    // The height grows by the share of the form's width the picture fills. On a 1000 x 800 form a
    // 750 x 600 picture gives 600 * (0.75 + 1) = 1050.
    if (0.7 * H < h && h < H) a.Fundo.setHeight(static_cast<int>(h * (w * 100.0 / W / 100.0 + 1)));
    a.Fundo.setWidth(W);
    a.LadoALado = true;
  }
  if (w > W) {
    a.LadoALado = false;
    // Wider than the form: the height is scaled by the same ratio as the width, plus 100. A 2000 x
    // 1500 picture on a form 1000 wide gives 1500 * 1000 / 2000 + 100 = 850.
    a.Fundo.setHeight(h * W / std::max(w, 1) + 100);
  }
  return a;
}

TFundoDaTela::TFundoDaTela(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Image1")); }

void TFundoDaTela::DefineFigura(const QPixmap& figura) {
  m_figura = figura;
  update();
}

void TFundoDaTela::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  // The missing picture is tested first because a null pixmap has size 0 x 0, which
  // CalculaAjusteDoPapelDeParede also marks as tiled.
  if (m_figura.isNull()) {
    // The built-in background: a soft gradient.
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, QColor(0x2b, 0x57, 0x8c));
    degrade.setColorAt(1, QColor(0x9c, 0xc3, 0xe6));
    pintor.fillRect(rect(), degrade);
  } else if (LadoALado) {
    pintor.drawTiledPixmap(rect(), m_figura);
  } else {
    // The picture is stretched to the widget's rectangle without keeping its proportions, so its
    // shape on the screen depends on the size given to the widget.
    pintor.drawPixmap(rect(), m_figura);
  }
}

TRelogio::TRelogio(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Relogio1"));
  setFixedSize(128, 128);
  // The timer belongs to the clock and stops with it. Each second it only asks for a repaint;
  // paintEvent reads the time itself, so a late tick does not make the clock drift.
  auto* tique = new QTimer(this);
  connect(tique, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  tique->start(1000);
}

void TRelogio::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::Antialiasing);
  // The origin moves to the centre, so the marks and hands are drawn upwards with negative y and
  // turned into place.
  pintor.translate(width() / 2.0, height() / 2.0);
  pintor.setPen(QPen(QColor(60, 60, 60), 2));
  pintor.setBrush(QColor(255, 255, 255, 200));
  pintor.drawEllipse(QPointF(0, 0), 60, 60);
  for (int i = 0; i < 12; ++i) {
    pintor.drawLine(QPointF(0, -54), QPointF(0, -58));
    // Twelve turns of 30 degrees make a full circle, leaving the painter upright again for the
    // hands.
    pintor.rotate(30);
  }
  const QTime agora = QTime::currentTime();
  // The save and restore around each hand undo its rotation; without them each hand would start
  // from the angle of the one before.
  const auto ponteiro = [&pintor](double graus, int raio, qreal largura, const QColor& cor) {
    pintor.save();
    pintor.rotate(graus);
    pintor.setPen(QPen(cor, largura, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(QPointF(0, 0), QPointF(0, -raio));
    pintor.restore();
  };
  // The hour hand moves on with the minutes: at 15:30 it stands at 30 * (3 + 0.5) = 105 degrees,
  // halfway between 3 and 4.
  ponteiro(30.0 * (agora.hour() % 12 + agora.minute() / 60.0), RaioHoras, 4, QColor(40, 40, 40));
  ponteiro(6.0 * (agora.minute() + agora.second() / 60.0), RaioMinutos, 3, QColor(40, 40, 40));
  ponteiro(6.0 * agora.second(), RaioSegundos, 1, QColor(200, 30, 30));
}

TFormPrincipal2::TFormPrincipal2(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("FormPrincipal2"));
  setWindowFlag(Qt::FramelessWindowHint);
  setToolTip(QStringLiteral("Clique com o botão direito do mouse para menu rápido"));
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setAcceptDrops(true);

  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  Image1 = new TFundoDaTela(PanelPrincipal);
  mNomeArquivoPapelParede = Rotulo(this, "mNomeArquivoPapelParede", kSemPapelDeParede);
  mNomeArquivoPapelParede->hide();

  MonthCalendar1 = new QCalendarWidget(this);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  MonthCalendar1->setToolTip(QStringLiteral("Calendario mensal"));
  MonthCalendar1->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  MonthCalendar1->setFirstDayOfWeek(Qt::Sunday);
  MonthCalendar1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  MonthCalendar1->setFixedSize(250, 180);
  mBotaoDiminuiMes1 = new QToolButton(this);
  mBotaoDiminuiMes1->setObjectName(QStringLiteral("mBotaoDiminuiMes1"));
  mBotaoDiminuiMes1->setArrowType(Qt::LeftArrow);
  mBotaoDiminuiMes1->setToolTip(QStringLiteral("Mes Anterior"));
  mBotaoAumentaMes1 = new QToolButton(this);
  mBotaoAumentaMes1->setObjectName(QStringLiteral("mBotaoAumentaMes1"));
  mBotaoAumentaMes1->setArrowType(Qt::RightArrow);
  mBotaoAumentaMes1->setToolTip(QStringLiteral("Proximo Mes"));
  connect(mBotaoDiminuiMes1, &QToolButton::clicked, this, &TFormPrincipal2::mBotaoDiminuiMes1Click);
  connect(mBotaoAumentaMes1, &QToolButton::clicked, this, &TFormPrincipal2::mBotaoAumentaMes1Click);

  QOsemiPanel1 = new TQOsemiPanel(this);
  QOsemiPanel1->setObjectName(QStringLiteral("QOsemiPanel1"));
  QOsemiPanel1->resize(215, 184);
  QOsemiPanel1->SetColor(QColor(255, 250, 179));
  QOsemiPanel1->SetColor1(QColor(255, 245, 121));
  QOsemiPanel1->SetSemiPercent(5);
  mLembretes01 = new QTextEdit(QOsemiPanel1);
  mLembretes01->setObjectName(QStringLiteral("mLembretes01"));
  mLembretes01->setToolTip(QStringLiteral("Digite aqui coisas para serem lembradas"));
  mLembretes01->setAcceptRichText(true);
  mLembretes01->setGeometry(6, 6, 203, 172);
  mLembretes01->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
  // The filter catches two things in the notes: F10 for the calculator, and the loss of focus,
  // which saves them.
  mLembretes01->installEventFilter(this);

  PanelRelogio = new QWidget(this);
  PanelRelogio->setObjectName(QStringLiteral("PanelRelogio"));
  PanelRelogio->setFixedSize(128, 128);
  mSombraRelogio = Rotulo(this, "mSombraRelogio");
  mSombraRelogio->setFixedSize(128, 128);
  mImageRelogio = Rotulo(PanelRelogio, "mImageRelogio");
  mImageRelogio->setFixedSize(128, 128);
  Relogio1 = new TRelogio(PanelRelogio);

  // The company and the month's summary over the wallpaper, which shows through.
  PanelResumoMovto = new TTransparentPanel(this);
  PanelResumoMovto->setObjectName(QStringLiteral("PanelResumoMovto"));
  // The panel takes its backdrop from Image1, so Image1 has to be created before this.
  PanelResumoMovto->SetImage(Image1);
  PanelResumoMovto->SetTransparent(true);
  PanelResumoMovto->hide();
  // The shadow is created before the name because later siblings are stacked on top; in the other
  // order the shadow would cover the name.
  mLabelNomeEmpresaSombra = Rotulo(PanelResumoMovto, "mLabelNomeEmpresaSombra");
  mLabelNomeEmpresa = Rotulo(PanelResumoMovto, "mLabelNomeEmpresa");
  QFont fonteNome = mLabelNomeEmpresa->font();
  fonteNome.setPointSize(fonteNome.pointSize() + 7);
  fonteNome.setBold(true);
  mLabelNomeEmpresa->setFont(fonteNome);
  mLabelNomeEmpresaSombra->setFont(fonteNome);
  mLabelNomeEmpresa->setStyleSheet(QStringLiteral("color: white;"));
  mLabelNomeEmpresaSombra->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 120);"));
  mLabelNomeEmpresa->setCursor(Qt::PointingHandCursor);
  mLabelNomeEmpresa->installEventFilter(this);
  mLabelOutrosDados = Rotulo(PanelResumoMovto, "mLabelOutrosDados");
  mLabelOutrosDados->setStyleSheet(QStringLiteral("color: white;"));
  mLabelMesEAno = Rotulo(PanelResumoMovto, "mLabelMesEAno");
  mLabelMesEAno->hide();
  // The model belongs to the form and survives each refresh; AtualizaResumo empties and refills it
  // while the grid stays connected.
  CDSResumoMovimentacoes = new QStandardItemModel(this);
  CDSResumoMovimentacoes->setObjectName(QStringLiteral("CDSResumoMovimentacoes"));
  cxGrid1 = new QTreeView(PanelResumoMovto);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->setModel(CDSResumoMovimentacoes);
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cxGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cxGrid1->setRootIsDecorated(true);
  cxGrid1->setWordWrap(true);
  cxGrid1->hide();
  Shape3 = Forma(PanelResumoMovto, "Shape3");
  Shape4 = Forma(PanelResumoMovto, "Shape4");
  Shape5 = Forma(PanelResumoMovto, "Shape5");
  Shape6 = Forma(PanelResumoMovto, "Shape6");

  mLabelNomePrograma = Rotulo(this, "mLabelNomePrograma", QStringLiteral("Tovan Gestão de Pessoal"));
  mLabelNomePrograma->setToolTip(QStringLiteral("Clique no icone de atualização"));
  Image8 = Rotulo(this, "Image8", QStringLiteral("⟳"));
  Image8->setToolTip(QStringLiteral("Verifica se há novas Atualizações"));
  Image9 = Rotulo(this, "Image9", QStringLiteral("f"));
  Image9->setToolTip(QStringLiteral("Novidades da Brisca pelo Facebook"));
  Image10 = Rotulo(this, "Image10", QStringLiteral("t"));
  Image10->setToolTip(QStringLiteral("Twitter"));
  for (QLabel* rotulo : {mLabelNomePrograma, Image8, Image9, Image10}) {
    rotulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setCursor(Qt::PointingHandCursor);
    rotulo->installEventFilter(this);
  }
  // These 30 x 30 pixels are the resting size that the hover effect in eventFilter grows from and
  // returns to.
  for (QLabel* icone : {Image8, Image9, Image10}) icone->resize(30, 30);

  // The notes editor and the path label must exist by now, as the remembered values go straight
  // into them.
  const auto valores = ValoresLembrados(kArquivoDaTelaPrincipal);
  mLembretes01->setHtml(valores->value(kChaveLembretes).toString());
  const QString papel = valores->value(kChavePapelDeParede, kSemPapelDeParede).toString();
  // A stored empty path counts the same as none. Only the path is set here; the picture itself is
  // loaded when the form is shown or resized.
  mNomeArquivoPapelParede->setText(papel.isEmpty() ? kSemPapelDeParede : papel);
  MostraMes();
  resize(1366, 768);
  g_instancia = this;
}

TFormPrincipal2::~TFormPrincipal2() {
  // The test keeps the destruction of one form from clearing the pointer to another that was
  // registered after it.
  if (g_instancia == this) g_instancia = nullptr;
}

TFormPrincipal2* TFormPrincipal2::Instancia() { return g_instancia; }

TFormPrincipal2& TFormPrincipal2::MostraUnica() {
  if (!g_instancia) {
    g_instancia = new TFormPrincipal2;
    g_instancia->Mostra();
    // The background of the main window's area: no frame of its own.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(g_instancia->parentWidget())) {
      sub->setWindowFlags(Qt::FramelessWindowHint);
      sub->showMaximized();
    }
  }
  return *g_instancia;
}

// Brings the calendar page, the selected day and the hidden month label into line with DataAtual.
// It does not touch the summary, which is refreshed separately.
void TFormPrincipal2::MostraMes() {
  MonthCalendar1->setCurrentPage(DataAtual.year(), DataAtual.month());
  MonthCalendar1->setSelectedDate(DataAtual);
  mLabelMesEAno->setText(MyFormatDateTime(QStringLiteral("mmmm yyyy"), DataAtual));
}

void TFormPrincipal2::MostraEmpresa(const TClssCadEmpresa& empresa) {
  const QString nome = empresa.Nome.trimmed();
  // Names of up to 47 characters are shown whole; from 48 on, the first 47 are kept and three dots
  // added.
  mLabelNomeEmpresa->setText(nome.size() >= 48 ? NomeProprio(nome.left(47) + QStringLiteral("..."))
                                                : NomeProprio(nome));
  // The labels are not in a layout, so each must be resized after its text changes or a longer
  // name would be cut off.
  mLabelNomeEmpresa->adjustSize();
  mLabelNomeEmpresaSombra->setText(mLabelNomeEmpresa->text());
  mLabelNomeEmpresaSombra->adjustSize();
  mLabelOutrosDados->setText(empresa.CPF_CNPJ + QLatin1Char(' ') + empresa.Perfil.Descricao);
  mLabelOutrosDados->adjustSize();
}

// Rebuilds the summary from the movements of DataAtual as a two-level tree: one bold row for each
// Tipo, with its lines below it. The panel stays hidden while the model is refilled, then is shown
// and fitted.
void TFormPrincipal2::AtualizaResumo() {
  PanelResumoMovto->hide();
  CDSResumoMovimentacoes->clear();
  // clear() removes the headers and columns along with the rows, which is why the labels here and
  // the widths below are set again on each refresh.
  CDSResumoMovimentacoes->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Movimentacao")});
  QStandardItem* grupo = nullptr;
  QList<TLinhaDoResumo> linhas = MostraResumoMovimentacoes(DataAtual);
  // Equal types must stand together, because the loop opens a new group whenever the type changes.
  // The stable sort keeps the lines of one type in the order they came.
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const TLinhaDoResumo& a, const TLinhaDoResumo& b) { return a.Tipo < b.Tipo; });
  QStandardItem* ultimo = nullptr;
  for (const TLinhaDoResumo& linha : linhas) {
    if (!grupo || grupo->text() != linha.Tipo) {
      grupo = new QStandardItem(linha.Tipo);
      grupo->setSizeHint(QSize(0, 25));
      QFont negrito = grupo->font();
      negrito.setBold(true);
      grupo->setFont(negrito);
      CDSResumoMovimentacoes->appendRow(grupo);
      // The group's text runs across the row.
      cxGrid1->setFirstColumnSpanned(grupo->row(), QModelIndex(), true);
    }
    // The first cell is left empty under the group's own column, which only indents the lines.
    // Code, name and movement are cut to 7, 35 and 100 characters.
    QList<QStandardItem*> celulas{new QStandardItem, new QStandardItem(linha.Codigo.left(7)),
                                  new QStandardItem(linha.Nome.left(35)),
                                  new QStandardItem(linha.Movimentacao.left(100))};
    for (QStandardItem* celula : celulas) celula->setSizeHint(QSize(0, 20));
    grupo->appendRow(celulas);
    ultimo = celulas[1];
  }
  cxGrid1->setColumnWidth(0, 2 + 20);
  cxGrid1->setColumnWidth(1, 60);
  cxGrid1->setColumnWidth(2, 196);
  cxGrid1->header()->setFixedHeight(20);
  PanelResumoMovto->show();
  cxGrid1->expandAll();
  // The last line becomes the current one. With no lines in the month ultimo is still null and
  // nothing is selected.
  if (ultimo) cxGrid1->setCurrentIndex(ultimo->index());
  // This comes last because the grid's height depends on the rows, the column widths and the
  // expanded groups.
  AjustaGrade();
}

// Gives the grid the height of its rows and draws the four bars around it, or hides them all when
// the month has no lines. Row heights are set first, as the total height is measured from them.
void TFormPrincipal2::AjustaGrade() {
  AjustaLinhasDoResumo();
  const int altura = AjustaAlturaDaGrade(cxGrid1, 16);
  // rowCount() of the model counts only the groups, but a group is created only together with a
  // line, so zero groups means an empty summary.
  if (CDSResumoMovimentacoes->rowCount() > 0) {
    cxGrid1->resize(PanelResumoMovto->width() - 20, altura);
    cxGrid1->move(10, 80);
    for (QFrame* forma : {Shape3, Shape4, Shape5, Shape6}) forma->show();
    cxGrid1->show();
    Shape3->setGeometry(4, 80, 4, altura);
    Shape6->setGeometry(PanelResumoMovto->width() - 8, 80, 4, altura);
    Shape4->setGeometry(4, 76, PanelResumoMovto->width() - 8, 4);
    Shape5->setGeometry(4, 80 + altura, PanelResumoMovto->width() - 8, 4);
    // The panel grows to hold the grid and does not shrink here. With a grid 300 high the lower
    // bar covers y 380 to 384, and the panel is at least 390 high.
    PanelResumoMovto->resize(PanelResumoMovto->width(), std::max(PanelResumoMovto->height(), 90 + altura));
  } else {
    cxGrid1->hide();
    for (QFrame* forma : {Shape3, Shape4, Shape5, Shape6}) forma->hide();
  }
}

void TFormPrincipal2::AjustaLinhasDoResumo() {
  // The panel is narrower than the lines of the summary: the last column takes
  // what the grid leaves and wraps, each row as tall as its line.
  const int grade = PanelResumoMovto->width() - 20 - 2 * cxGrid1->frameWidth();
  // In a 536 wide panel with a 1 pixel frame, 536 - 20 - 2 leaves 514, and the columns of 22, 60
  // and 196 leave 236 for the text. A 410 wide panel would leave 110, so the minimum of 120
  // applies.
  const int largura = std::max(120, grade - cxGrid1->columnWidth(0) - cxGrid1->columnWidth(1) - cxGrid1->columnWidth(2));
  cxGrid1->setColumnWidth(3, largura);
  const QFontMetrics medidas(cxGrid1->font());
  for (int g = 0; g < CDSResumoMovimentacoes->rowCount(); ++g) {
    QStandardItem* grupo = CDSResumoMovimentacoes->item(g);
    for (int r = 0; r < grupo->rowCount(); ++r) {
      const QString texto = grupo->child(r, 3)->text();
      // The text is measured 8 pixels narrower than its column and gets 6 pixels of extra height;
      // a short or empty text keeps the usual 20.
      const int altura =
          std::max(20, medidas.boundingRect(QRect(0, 0, largura - 8, 10000), Qt::TextWordWrap, texto).height() + 6);
      for (int c = 0; c < grupo->columnCount(); ++c)
        if (QStandardItem* celula = grupo->child(r, c); celula && celula->sizeHint().height() != altura)
          celula->setSizeHint(QSize(0, altura));
    }
  }
}

// Places the parts by fixed distances from the window's edges, so it has to run after each change
// of size. The calendar and notes hang from the left, the summary from the right, and the clock is
// centred.
void TFormPrincipal2::PosicionaComponentes() {
  PanelPrincipal->setGeometry(rect());
  const int x = width() / 2 - PanelRelogio->width() / 2;
  mSombraRelogio->move(x + 12, 40 + 8);
  PanelRelogio->move(x, 40);
  PanelRelogio->update();
  mImageRelogio->move(0, 0);
  // On a window 1366 wide the panel takes 536 and starts at x = 1366 - 536 - 30 = 800; below 1050
  // it narrows to 410 to leave room for the clock and calendar.
  const int largura = width() < 1050 ? 410 : 536;
  PanelResumoMovto->setGeometry(width() - largura - 30, 30, largura, std::max(PanelResumoMovto->height(), 120));
  PanelResumoMovto->update();
  mLabelNomeEmpresaSombra->move(12, 12);
  mLabelNomeEmpresa->move(10, 10);
  mLabelOutrosDados->move(10, 50);
  MonthCalendar1->move(30, 30);
  mBotaoDiminuiMes1->move(30, 30 + MonthCalendar1->height() + 4);
  mBotaoAumentaMes1->move(30 + MonthCalendar1->width() - mBotaoAumentaMes1->width(),
                          30 + MonthCalendar1->height() + 4);
  QOsemiPanel1->move(30, 30 + MonthCalendar1->height() + 40);
  mLabelNomePrograma->adjustSize();
  mLabelNomePrograma->move(30, height() - 40);
  Image8->move(width() - 140, height() - 44);
  Image9->move(width() - 100, height() - 44);
  Image10->move(width() - 60, height() - 44);
  // The panel's width may have changed above, and with it the last column, the wrapped rows and
  // the frame.
  AjustaGrade();
}

void TFormPrincipal2::AjustaPapelDeParede() {
  // The current size of Image1 goes in as the starting background, so whoever resizes Image1 for
  // the window has to do it before calling this.
  const TAjusteDoPapelDeParede ajuste =
      CalculaAjusteDoPapelDeParede(size(), Image1->Figura().size(), Image1->size());
  Image1->LadoALado = ajuste.LadoALado;
  Image1->resize(ajuste.Fundo);
  Image1->update();
}

void TFormPrincipal2::CarregaPapelDeParede(const QString& arquivo) {
  QPixmap figura;
  // A file that does not load leaves the current background as it is, with no message.
  if (!figura.load(arquivo)) return;
  Image1->DefineFigura(figura);
  AjustaPapelDeParede();
}

// Takes the files dropped on the screen and makes the picture the new wallpaper. The path is
// remembered only after the picture was read, so a refused file changes neither the screen nor the
// stored value.
void TFormPrincipal2::RecebeArquivo(const QStringList& arquivos) {
  if (arquivos.size() > 1) {
    Mensagem(QStringLiteral("Voce so pode arrastar uma imagem por vez!"));
    return;
  }
  // Nothing local was among the dropped items, and the drop is ignored without a message.
  if (arquivos.isEmpty()) return;
  const QString arquivo = arquivos.first();
  QImageReader leitor(arquivo);
  QPixmap figura;
  if (!leitor.canRead() || !figura.convertFromImage(leitor.read())) {
    Mensagem(QStringLiteral("Tipo de arquivo imagem nao aceito!"));
    return;
  }
  Image1->DefineFigura(figura);
  AjustaPapelDeParede();
  PosicionaComponentes();
  mNomeArquivoPapelParede->setText(arquivo);
  // GuardaValores reads the path from the label, so the label must be set first.
  GuardaValores();
}

void TFormPrincipal2::mBotaoAumentaMes1Click() {
  // Goes to the month's end, one day past it and then to the end of that month: 15 January becomes
  // 31 January, 1 February and the last day of February. Adding days this way never lands on a day
  // the month lacks.
  DataAtual = UltimoDiaDoMes(UltimoDiaDoMes(DataAtual).addDays(1));
  MudaDataAtual(2);
  AjustaGrade();
}

void TFormPrincipal2::mBotaoDiminuiMes1Click() {
  // The day before the first of the month is already the previous month's end: 15 March goes
  // through 1 March to the last day of February.
  DataAtual = UltimoDiaDoMes(QDate(DataAtual.year(), DataAtual.month(), 1).addDays(-1));
  MudaDataAtual(2);
  AjustaGrade();
}

void TFormPrincipal2::AbreLink(const QString& chave) {
  if (!TemInstalacao()) return;
  // Spaces around the setting are trimmed first, because strict parsing refuses them. An empty
  // setting gives an invalid address and nothing opens.
  const QUrl endereco(Instalacao().Valor(chave).trimmed(), QUrl::StrictMode);
  // Only a web page: the setting is never run as a program or a file.
  if (!endereco.isValid() || endereco.host().isEmpty() ||
      (endereco.scheme() != QLatin1String("http") && endereco.scheme() != QLatin1String("https")))
    return;
  QDesktopServices::openUrl(endereco);
}

void TFormPrincipal2::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  // The wallpaper and the label text are prepared on the first show only; later shows keep what is
  // on the screen.
  if (m_mostrada) return;
  m_mostrada = true;
  MostraMes();
  const QString papel = mNomeArquivoPapelParede->text();
  // A stored wallpaper that is gone leaves the built-in one.
  if (!papel.isEmpty() && papel != kSemPapelDeParede && QFileInfo::exists(papel)) {
    CarregaPapelDeParede(papel);
    PosicionaComponentes();
  }
  // The update date replaces the program's name only when both conditions hold; without a valid
  // version date the name stays.
  if (PrimeiraExecucaoDoDia(QDate::currentDate()) && Programa().DataDaVersao.isValid())
    mLabelNomePrograma->setText(QStringLiteral(" Atualização de ") +
                                MyFormatDateTime(QStringLiteral("d \"de\" mmmm \"de\" yyyy"),
                                                 Programa().DataDaVersao.date()));
}

void TFormPrincipal2::resizeEvent(QResizeEvent* evento) {
  TFormBasico::resizeEvent(evento);
  // The background is widened to the window but not narrowed, and takes its height. This comes
  // before the wallpaper is loaded again, because the adjustment starts from this size.
  Image1->resize(Image1->width() < width() ? width() : Image1->width(), height());
  const QString papel = mNomeArquivoPapelParede->text();
  if (!papel.isEmpty() && papel != kSemPapelDeParede && QFileInfo::exists(papel)) CarregaPapelDeParede(papel);
  PosicionaComponentes();
}

// Writes the notes and the wallpaper path together. It runs when the notes lose the focus, when a
// new picture is accepted and when the screen closes.
void TFormPrincipal2::GuardaValores() const {
  const auto valores = ValoresLembrados(kArquivoDaTelaPrincipal);
  valores->setValue(kChaveLembretes, mLembretes01->toHtml());
  valores->setValue(kChavePapelDeParede, mNomeArquivoPapelParede->text());
}

void TFormPrincipal2::closeEvent(QCloseEvent* evento) {
  GuardaValores();
  TFormBasico::closeEvent(evento);
}

void TFormPrincipal2::contextMenuEvent(QContextMenuEvent* evento) {
  if (IJanelaPrincipal* janela = JanelaPrincipal())
    if (QMenu* rapido = janela->MenuRapido()) rapido->popup(evento->globalPos());
}

void TFormPrincipal2::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_F10) {
    AbreCalculadora(nullptr);
    return;
  }
  TFormBasico::keyPressEvent(evento);
}

void TFormPrincipal2::dragEnterEvent(QDragEnterEvent* evento) {
  if (evento->mimeData()->hasUrls()) evento->acceptProposedAction();
}

void TFormPrincipal2::dropEvent(QDropEvent* evento) {
  QStringList arquivos;
  // Only files on disk are passed on; a picture dragged from a web page as a link is left out, and
  // the list may end up empty.
  for (const QUrl& url : evento->mimeData()->urls())
    if (url.isLocalFile()) arquivos << url.toLocalFile();
  evento->acceptProposedAction();
  RecebeArquivo(arquivos);
}

bool TFormPrincipal2::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == mLembretes01 && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F10) {
    AbreCalculadora(nullptr);
    return true;
  }
  // Saves the notes but does not return, so the editor still handles its loss of focus.
  if (objeto == mLembretes01 && evento->type() == QEvent::FocusOut) GuardaValores();
  auto* rotulo = qobject_cast<QLabel*>(objeto);
  if (rotulo && evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    if (rotulo == mLabelNomeEmpresa) AbreEmpresas(1);
    if (rotulo == Image8 || rotulo == mLabelNomePrograma) ExecutaVerificacaoDeAtualizacao();
    if (rotulo == Image9) AbreLink(kLinkImage9);
    if (rotulo == Image10) AbreLink(kLinkImage10);
    // The click is used up here for the labels, except the program's name, whose release also goes
    // on to the base class and the label.
    return rotulo != mLabelNomePrograma;
  }
  if ((rotulo == Image8 || rotulo == Image9 || rotulo == Image10) &&
      (evento->type() == QEvent::Enter || evento->type() == QEvent::Leave)) {
    // Growing takes 30 to 36, and leaving takes 36 * 0.835 = 30.06 back to 30 after truncation.
    // The factor is slightly above 1 / 1.2, so rounding does not shrink the icon each time the
    // mouse passes.
    const double fator = evento->type() == QEvent::Enter ? 1.2 : 0.835;
    rotulo->resize(static_cast<int>(rotulo->width() * fator), static_cast<int>(rotulo->height() * fator));
  }
  return TFormBasico::eventFilter(objeto, evento);
}

// Connects the screen to the company choice and to the working date. It creates no window: that
// happens when the first function is called, while the others do nothing to a screen that does not
// exist.
void RegistraTelaPrincipal() {
  DefineTelaPrincipalDaEmpresa({[] { TFormPrincipal2::MostraUnica().MostraEmpresa(EmpresaAtual()); },
                                [] {
                                  if (TFormPrincipal2* tela = TFormPrincipal2::Instancia()) tela->AtualizaResumo();
                                }});
  // Runs with DataAtual already changed: the calendar follows it, the open company takes it as its
  // working date, and then the summary is refreshed, except for type 3.
  DefineAposMudarDataAtual([](int tipo) {
    if (TFormPrincipal2* tela = TFormPrincipal2::Instancia()) tela->MostraMes();
    EmpresaAtual().DataDeTrabalho = DataAtual;
    if (tipo != 3) TEscolheEmpresa::AtualizaResumo();
  });
}
