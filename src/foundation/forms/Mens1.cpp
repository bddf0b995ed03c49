#include "foundation/forms/Mens1.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>

#include "foundation/Tela.h"
#include "foundation/forms/AbreCalculadora.h"

namespace {

// Sizes are pixels at 96 per inch, the density the forms were drawn for.
constexpr int kPixelsPorPolegada = 96;
constexpr int kTopoNaCriacao = 390;
constexpr int kLinhaLonga = 58;

QPixmap DesenhoDaCalculadora() {
  QPixmap desenho(30, 30);
  desenho.fill(Qt::transparent);
  QPainter p(&desenho);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(70, 70, 70));
  p.setBrush(QColor(120, 120, 130));
  p.drawRoundedRect(QRectF(4.5, 1.5, 21, 27), 3, 3);
  p.setBrush(QColor(200, 230, 200));
  p.drawRect(QRectF(7.5, 4.5, 15, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 240, 240));
  for (int linha = 0; linha < 3; ++linha)
    for (int coluna = 0; coluna < 3; ++coluna) p.drawRect(QRectF(8 + coluna * 5, 13 + linha * 5, 3.5, 3.5));
  return desenho;
}

QFont FonteSegoe(int pixels) {
  QFont fonte(QStringLiteral("Segoe UI"));
  fonte.setPixelSize(pixels);
  return fonte;
}

}  // namespace

TFormMensagem::TFormMensagem(QWidget* pai)
    : QDialog(pai,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      mFrase(new QLabel(QStringLiteral("Texto da mensagem"), this)),
      Imagem(new QLabel(this)),
      ImageCalculadora(new QLabel(this)),
      Shape1(new QFrame(this)),
      mMensagem(new QTextEdit(this)),
      BtnOk(new QPushButton(QStringLiteral("&Ok"), this)),
      m_ancoras(this) {
  setObjectName(QStringLiteral("FormMensagem"));
  setWindowTitle(QStringLiteral("Mensagem"));
  setFont(FonteSegoe(12));
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor(248, 248, 248));
  setPalette(paleta);
  setAutoFillBackground(true);
  resize(kLargura, kAltura);
  setMinimumSize(kLargura, kAltura);
  m_ancoras = TAncoras(this);

  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(0, 0, 65, kAltura);
  Shape1->setFrameShape(QFrame::NoFrame);
  QPalette faixa = Shape1->palette();
  faixa.setColor(QPalette::Window, QColor(235, 235, 235));
  Shape1->setPalette(faixa);
  Shape1->setAutoFillBackground(true);
  Shape1->lower();
  m_ancoras.Ancora(Shape1, TAncoras::Esquerda | TAncoras::Topo | TAncoras::Base);

  mFrase->setObjectName(QStringLiteral("mFrase"));
  mFrase->setVisible(false);

  Imagem->setObjectName(QStringLiteral("Imagem"));
  Imagem->setGeometry(92, 40, 32, 32);
  Imagem->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

  ImageCalculadora->setObjectName(QStringLiteral("ImageCalculadora"));
  ImageCalculadora->setGeometry(kLargura - 30 - 8, kAltura - 30 - 8, 30, 30);
  ImageCalculadora->setPixmap(DesenhoDaCalculadora());
  ImageCalculadora->setCursor(Qt::PointingHandCursor);
  ImageCalculadora->setToolTip(QStringLiteral("Calculadora BriscaCalc"));
  m_ancoras.Ancora(ImageCalculadora, TAncoras::Direita | TAncoras::Base);

  mMensagem->setObjectName(QStringLiteral("mMensagem"));
  mMensagem->setGeometry(140, 32, 320, 165);
  mMensagem->setReadOnly(true);
  mMensagem->setFrameShape(QFrame::NoFrame);
  mMensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mMensagem->setFocusPolicy(Qt::NoFocus);
  mMensagem->setFont(FonteSegoe(13));
  m_ancoras.Ancora(mMensagem, TAncoras::Todos);

  BtnOk->setObjectName(QStringLiteral("BtnOk"));
  BtnOk->resize(90, 33);
  BtnOk->move(width() / 2 - BtnOk->width() / 2, kAltura - 33 - 22);
  BtnOk->setDefault(true);
  m_ancoras.Ancora(BtnOk, TAncoras::Esquerda | TAncoras::Base);
  connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);

  // The calculator key is seen before any control gets it.
  for (QWidget* filho : findChildren<QWidget*>()) filho->installEventFilter(this);
}

int TFormMensagem::LarguraDaFrase() const {
  return QFontMetrics(mFrase->font()).boundingRect(QRect(), 0, mFrase->text()).width();
}

int TFormMensagem::LinhasDoCorpo() const {
  QTextDocument documento;
  documento.setDefaultFont(mMensagem->font());
  documento.setDocumentMargin(mMensagem->document()->documentMargin());
  documento.setPlainText(mMensagem->toPlainText());
  const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mMensagem);
  documento.setTextWidth(std::max(1, mMensagem->width() - 2 * mMensagem->frameWidth() - barra));
  documento.size();  // lays the text out
  int linhas = 0;
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next())
    linhas += bloco.layout() != nullptr ? bloco.layout()->lineCount() : 1;
  return linhas;
}

void TFormMensagem::Dimensiona(int largura, int altura) {
  resize(largura, altura);
  if (m_ancoras.Reajusta()) BtnOk->move(width() / 2 - BtnOk->width() / 2, BtnOk->y());
}

void TFormMensagem::CentralizaNaTela() {
  const QSize tela = TamanhoDaTela();
  move((tela.width() - width()) / 2, (tela.height() - height()) / 2);
}

void TFormMensagem::CorpoEmDozePontosSeCurto() {
  if (LinhasDoCorpo() >= 2) return;
  QFont fonte = mMensagem->font();
  fonte.setPointSize(12);
  mMensagem->setFont(fonte);
}

void TFormMensagem::PreparaAviso(const QString& texto) {
  mFrase->setVisible(false);
  mFrase->setText(QStringLiteral("Aviso"));
  mMensagem->setPlainText(texto);
  CorpoEmDozePontosSeCurto();

  const QSize tela = TamanhoDaTela();
  int largura = std::max(LarguraDaFrase() + 70, 250);
  if (largura > tela.width()) largura = tela.width() - 20;
  int acrescimo = std::max(LinhasDoCorpo(), 1) * 10;
  if (acrescimo > tela.height()) acrescimo = tela.height() - 60;
  Dimensiona(largura, kAltura + acrescimo + 20);
  BtnOk->move((width() - 80) / 2, BtnOk->y());
  CentralizaNaTela();
}

void TFormMensagem::PreparaMostraMensagem(const QString& texto) {
  mFrase->setVisible(false);
  mFrase->setText(texto);
  mMensagem->setPlainText(texto);
  CorpoEmDozePontosSeCurto();

  const QSize tela = TamanhoDaTela();
  int largura = std::max(LarguraDaFrase() + 70, 250);
  if (largura > tela.width()) largura = tela.width() - 20;
  Dimensiona(largura, kAltura + std::max(LinhasDoCorpo(), 1) * 10 - 30);
  BtnOk->move((width() - 80) / 2, BtnOk->y());
  CentralizaNaTela();
}

void TFormMensagem::PreparaLista(const QString& titulo, const QStringList& linhas) {
  mFrase->setVisible(false);
  mFrase->setText(titulo);
  mMensagem->clear();

  const QSize tela = TamanhoDaTela();
  int largura = std::max(LarguraDaFrase(), 250) + 70;
  for (const QString& linha : linhas)
    if (linha.size() >= kLinhaLonga) largura = 800;
  mMensagem->setPlainText(linhas.join(QLatin1Char('\n')));
  if (tela.width() < largura) largura = tela.width() - 20;

  const QFont fonte = mMensagem->font();
  const double pixels = fonte.pixelSize() > 0 ? fonte.pixelSize() : fonte.pointSizeF() * kPixelsPorPolegada / 72.0;
  const int alturaDaLinha = static_cast<int>(std::abs(pixels) * kPixelsPorPolegada / 72);
  int altura = kMolduraVertical + mMensagem->y() + (static_cast<int>(linhas.size()) + 2) * alturaDaLinha + 73;
  if (kTopoNaCriacao + altura > tela.height() - 100) altura = tela.height() - 120;
  Dimensiona(largura, altura);
  move((tela.width() - width()) / 2, tela.height() / 2 - height() / 2);
  BtnOk->move(width() / 2 - BtnOk->width() / 2, BtnOk->y());
}

void TFormMensagem::showEvent(QShowEvent* evento) {
  setWindowTitle(mFrase->text());
  QDialog::showEvent(evento);
}

void TFormMensagem::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  if (m_ancoras.Reajusta()) BtnOk->move(width() / 2 - BtnOk->width() / 2, BtnOk->y());
}

bool TFormMensagem::TeclaDaCalculadora(QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  auto* tecla = static_cast<QKeyEvent*>(evento);
  if (tecla->key() != Qt::Key_F10) return false;
  AbreCalculadora(this);
  return true;
}

void TFormMensagem::keyPressEvent(QKeyEvent* evento) {
  if (TeclaDaCalculadora(evento)) return;
  // Only Ok, Enter and the close box close a message.
  if (evento->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(evento);
}

bool TFormMensagem::eventFilter(QObject* objeto, QEvent* evento) {
  if (TeclaDaCalculadora(evento)) return true;
  if (objeto == ImageCalculadora && evento->type() == QEvent::MouseButtonPress) {
    AbreCalculadora(this);
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}
