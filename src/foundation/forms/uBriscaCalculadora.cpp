#include "foundation/forms/uBriscaCalculadora.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "foundation/Calculadora.h"
#include "foundation/ValoresLembrados.h"
#include "foundation/forms/AbreCalculadora.h"

namespace {

constexpr int kLarguraDoBotao = 52;
constexpr int kAlturaDoBotao = 45;
constexpr int kPassoDoBotao = 50;  // neighbours share their edges, as the flat keys always did
constexpr int kAlturaDoTeclado = 5 * kAlturaDoBotao;
constexpr int kAlturaDoMostrador = 40;

const QColor kFundo(91, 91, 91);
const QColor kTeclado(69, 69, 69);
const QColor kBarraDoMostrador(255, 202, 62);
const QColor kClaro(225, 225, 225);
const QColor kEscuro(40, 40, 40);
const QColor kMedio(120, 120, 120);
const QColor kVermelho(218, 3, 57);

QString Folha(const QColor& fundo, const QColor& letra) {
  return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid #454545; font: 14pt \"Segoe UI Light\"; }"
                        "QPushButton:pressed { background: %3; }")
      .arg(fundo.name(), letra.name(), fundo.darker(130).name());
}

}  // namespace

TCalculadoraInterna::TCalculadoraInterna(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      mFita(new QPlainTextEdit(this)),
      mMostrador(new QLineEdit(this)),
      mLabelOperacao1(new QLabel(this)),
      mLabelTopoPilha(new QLabel(this)),
      mLabelFimPilha(new QLabel(this)),
      MenuDoSistema(new QMenu(this)) {
  setObjectName(QStringLiteral("CalculadoraInterna"));
  setWindowTitle(QStringLiteral("Brisca Calc      "));
  // Qt measures the client area: the fixed outer width of 210 is this client
  // width plus the window's frame.
  setFixedWidth(kLargura);
  resize(kLargura, kAltura);
  setMinimumHeight(kAlturaDoTeclado + kAlturaDoMostrador + 60);
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, kFundo);
  setPalette(paleta);
  setFont(QFont(QStringLiteral("Segoe UI Light")));

  mFita->setObjectName(QStringLiteral("mFita"));
  mFita->setReadOnly(true);
  mFita->setFocusPolicy(Qt::NoFocus);
  mFita->setFrameShape(QFrame::NoFrame);
  QFont fonteDaFita(QStringLiteral("Monospac821 BT"));
  fonteDaFita.setStyleHint(QFont::Monospace);
  fonteDaFita.setPixelSize(11);
  mFita->setFont(fonteDaFita);
  mFita->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));

  auto* barra = new QWidget(this);
  barra->setObjectName(QStringLiteral("PanelMostrador"));
  barra->setAutoFillBackground(true);
  QPalette paletaDaBarra = barra->palette();
  paletaDaBarra.setColor(QPalette::Window, kBarraDoMostrador);
  barra->setPalette(paletaDaBarra);
  barra->setFixedHeight(kAlturaDoMostrador);
  mMostrador->setParent(barra);
  mMostrador->setObjectName(QStringLiteral("mMostrador"));
  mMostrador->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  mMostrador->setFrame(false);
  QFont fonteDoMostrador(QStringLiteral("Segoe UI Light"));
  fonteDoMostrador.setPixelSize(19);
  mMostrador->setFont(fonteDoMostrador);
  mMostrador->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255,202,62); color: black; border: none; }"));
  mMostrador->setGeometry(4, 4, kLargura - 8, kAlturaDoMostrador - 8);
  mMostrador->installEventFilter(this);
  setFocusProxy(mMostrador);

  auto* teclado = new QWidget(this);
  teclado->setObjectName(QStringLiteral("PanelTeclado"));
  teclado->setAutoFillBackground(true);
  QPalette paletaDoTeclado = teclado->palette();
  paletaDoTeclado.setColor(QPalette::Window, kTeclado);
  teclado->setPalette(paletaDoTeclado);
  teclado->setFixedHeight(kAlturaDoTeclado);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(mFita, 1);
  layout->addWidget(barra);
  layout->addWidget(teclado);

  struct TDefinicao {
    const char* nome;
    const char* texto;
    int coluna, linha;
    QColor fundo, letra;
    int linhas;
  };
  const std::vector<TDefinicao> teclas = {
      {"BotaoDel", "Del", 0, 0, kMedio, Qt::white, 1},     {"BotaoDivide", "/", 1, 0, kMedio, Qt::white, 1},
      {"BotaoVezes", "X", 2, 0, kMedio, Qt::white, 1},     {"BotaoMenos", "-", 3, 0, kEscuro, Qt::white, 1},
      {"Botao7", "7", 0, 1, kClaro, kEscuro, 1},           {"Botao8", "8", 1, 1, kClaro, kEscuro, 1},
      {"Botao9", "9", 2, 1, kClaro, kEscuro, 1},           {"BotaoMais", "+", 3, 1, kEscuro, Qt::white, 1},
      {"Botao4", "4", 0, 2, kClaro, kEscuro, 1},           {"Botao5", "5", 1, 2, kClaro, kEscuro, 1},
      {"Botao6", "6", 2, 2, kClaro, kEscuro, 1},           {"BotaoPorcento", "%", 3, 2, kEscuro, Qt::white, 1},
      {"Botao1", "1", 0, 3, kClaro, kEscuro, 1},           {"Botao2", "2", 1, 3, kClaro, kEscuro, 1},
      {"Botao3", "3", 2, 3, kClaro, kEscuro, 1},           {"BotaoIgual", "=", 3, 3, kVermelho, Qt::white, 2},
      {"Botao0", "0", 0, 4, kClaro, kEscuro, 1},           {"BotaoVirgula", ",", 1, 4, kClaro, kEscuro, 1},
      {"BotaoLimpa", "C", 2, 4, kClaro, kEscuro, 1},
  };
  for (const TDefinicao& t : teclas) {
    QPushButton* botao = Botao(QString::fromLatin1(t.nome), QString::fromUtf8(t.texto), t.coluna, t.linha, t.fundo,
                               t.letra, t.linhas);
    botao->setParent(teclado);
    const QString texto = QString::fromUtf8(t.texto);
    connect(botao, &QPushButton::clicked, this, [this, texto] {
      if (texto == QLatin1String("Del")) {
        Apaga();
      } else if (texto == QLatin1String("X")) {
        Tecla(QLatin1Char('*'));
      } else {
        Tecla(texto.at(0));
        // The on-screen "+" leaves its result on the stack and clears the display.
        if (texto == QLatin1String("+")) mMostrador->clear();
      }
    });
  }

  for (QLabel* rotulo : {mLabelOperacao1, mLabelTopoPilha, mLabelFimPilha}) rotulo->hide();
  mLabelOperacao1->setObjectName(QStringLiteral("mLabelOperacao1"));
  mLabelTopoPilha->setObjectName(QStringLiteral("mLabelTopoPilha"));
  mLabelFimPilha->setObjectName(QStringLiteral("mLabelFimPilha"));

  MenuDoSistema->setObjectName(QStringLiteral("MenuDoSistema"));
  AcaoNoTopo = MenuDoSistema->addAction(QStringLiteral("&No Topo"));
  AcaoNoTopo->setCheckable(true);
  AcaoNoTopo->setChecked(true);
  connect(AcaoNoTopo, &QAction::toggled, this, &TCalculadoraInterna::AlternaNoTopo);
  AcaoSobre = MenuDoSistema->addAction(QStringLiteral("&Sobre o Programa"));
  MenuDoSistema->addSeparator();

  EstadoDaCalculadora().Restaura();
  auto lembrados = ValoresLembrados(kArquivoDoRegistro);
  const QByteArray janela = lembrados->value(QStringLiteral("Tovan/CalculadoraInterna/Janela")).toByteArray();
  if (!janela.isEmpty()) restoreGeometry(janela);
  Mostra();
}

QPushButton* TCalculadoraInterna::Botao(const QString& nome, const QString& texto, int coluna, int linha,
                                        const QColor& fundo, const QColor& letra, int linhas) {
  auto* botao = new QPushButton(texto, this);
  botao->setObjectName(nome);
  botao->setFocusPolicy(Qt::NoFocus);
  botao->setFlat(true);
  botao->setStyleSheet(Folha(fundo, letra));
  botao->setGeometry(coluna * kPassoDoBotao, linha * kAlturaDoBotao, kLarguraDoBotao, kAlturaDoBotao * linhas);
  return botao;
}

void TCalculadoraInterna::Tecla(QChar tecla) {
  QString copia;
  if (EstadoDaCalculadora().Tecla(tecla, &copia) == TCalculadora::TPedido::CopiaEFecha) {
    QApplication::clipboard()->setText(copia);
    close();
    return;
  }
  Mostra();
}

void TCalculadoraInterna::Apaga() {
  EstadoDaCalculadora().Apaga();
  Mostra();
}

void TCalculadoraInterna::Mostra() {
  const TCalculadora& c = EstadoDaCalculadora();
  const QString fita = c.Fita().join(QLatin1Char('\n'));
  if (mFita->toPlainText() != fita) {
    mFita->setPlainText(fita);
    mFita->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
    for (QTextBlock b = mFita->document()->begin(); b.isValid(); b = b.next()) {
      QTextCursor cursor(b);
      QTextBlockFormat formato = cursor.blockFormat();
      formato.setAlignment(Qt::AlignRight);
      cursor.setBlockFormat(formato);
    }
    mFita->verticalScrollBar()->setValue(mFita->verticalScrollBar()->maximum());
  }
  mMostrador->setText(c.TextoDoMostrador());
  mLabelOperacao1->setText(c.RotuloOperacao());
  mLabelTopoPilha->setText(c.RotuloTopoDaPilha());
  mLabelFimPilha->setText(c.RotuloFimDaPilha());
  c.Guarda();
  mMostrador->setFocus();
}

void TCalculadoraInterna::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  EstadoDaCalculadora().Reinicia();
  Mostra();
}

void TCalculadoraInterna::closeEvent(QCloseEvent* evento) {
  EstadoDaCalculadora().Guarda();
  ValoresLembrados(kArquivoDoRegistro)->setValue(QStringLiteral("Tovan/CalculadoraInterna/Janela"), saveGeometry());
  QWidget::closeEvent(evento);
}

void TCalculadoraInterna::contextMenuEvent(QContextMenuEvent* evento) { MenuDoSistema->popup(evento->globalPos()); }

void TCalculadoraInterna::AlternaNoTopo(bool noTopo) {
  const bool visivel = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, noTopo);
  if (visivel) show();
}

bool TCalculadoraInterna::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != mMostrador || evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Tecla(QLatin1Char('='));
      return true;
    case Qt::Key_Backspace:
      Apaga();
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    default:
      break;
  }
  // Every other character goes to the calculator and never into the display.
  if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint()) {
    Tecla(tecla->text().at(0));
    return true;
  }
  return false;
}

namespace {
std::vector<QPointer<TCalculadoraInterna>>& Calculadoras() {
  static std::vector<QPointer<TCalculadoraInterna>> calculadoras;
  return calculadoras;
}
}  // namespace

TCalculadoraInterna* AbreCalculadoraInterna(QWidget*) {
  // Not a child of the opener: the calculator outlives the window it came from.
  auto* calculadora = new TCalculadoraInterna();
  if (Calculadoras().empty() && qApp)
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
      for (const QPointer<TCalculadoraInterna>& c : Calculadoras()) delete c.data();
      Calculadoras().clear();
    });
  Calculadoras().emplace_back(calculadora);
  calculadora->show();
  calculadora->raise();
  calculadora->activateWindow();
  return calculadora;
}

void RegistraCalculadoraInterna() {
  RegistraCalculadora([](QWidget* dono) { AbreCalculadoraInterna(dono); });
}
