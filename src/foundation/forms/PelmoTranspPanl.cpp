#include "foundation/forms/PelmoTranspPanl.h"

#include <QPainter>
#include <QStringList>

#include "foundation/forms/FundoDoControle.h"

QStringList NomesDeTGlassStyle() {
  return {QStringLiteral("gsBlackness"),  QStringLiteral("gsDstInvert"),   QStringLiteral("gsMergeCopy"),
          QStringLiteral("gsMergePaint"), QStringLiteral("gsNotSrcCopy"),  QStringLiteral("gsNotSrcErase"),
          QStringLiteral("gsPatCopy"),    QStringLiteral("gsPatInvert"),   QStringLiteral("gsPatPaint"),
          QStringLiteral("gsSrcAnd"),     QStringLiteral("gsSrcCopy"),     QStringLiteral("gsSrcErase"),
          QStringLiteral("gsSrcInvert"),  QStringLiteral("gsSrcPaint"),    QStringLiteral("gsWhiteness")};
}

quint8 OperacaoDoEstilo(TGlassStyle estilo, quint8 s, quint8 d, quint8 p) {
  unsigned r = 0;
  switch (estilo) {
    case TGlassStyle::gsBlackness: r = 0; break;
    case TGlassStyle::gsDstInvert: r = ~d; break;
    case TGlassStyle::gsMergeCopy: r = p & s; break;
    case TGlassStyle::gsMergePaint: r = ~s | d; break;
    case TGlassStyle::gsNotSrcCopy: r = ~s; break;
    case TGlassStyle::gsNotSrcErase: r = ~(s | d); break;
    case TGlassStyle::gsPatCopy: r = p; break;
    case TGlassStyle::gsPatInvert: r = p ^ d; break;
    case TGlassStyle::gsPatPaint: r = p | ~s | d; break;
    case TGlassStyle::gsSrcAnd: r = s & d; break;
    case TGlassStyle::gsSrcCopy: r = s; break;
    case TGlassStyle::gsSrcErase: r = s & ~d; break;
    case TGlassStyle::gsSrcInvert: r = s ^ d; break;
    case TGlassStyle::gsSrcPaint: r = s | d; break;
    case TGlassStyle::gsWhiteness: r = 0xFF; break;
  }
  return quint8(r & 0xFF);
}

TGlass::TGlass(QWidget* parent) : QWidget(parent) {
  resize(100, 100);
  // Every pixel is drawn by the operation: nothing is to be erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void TGlass::SetStyle(TGlassStyle estilo) {
  if (estilo == m_estilo) return;
  m_estilo = estilo;
  update();
}

void TGlass::SetColor(const QColor& cor) {
  if (cor == m_cor) return;
  m_cor = cor;
  update();
}

void TGlass::SetCtl3D(bool ctl3D) {
  if (ctl3D == m_ctl3D) return;
  m_ctl3D = ctl3D;
  update();
}

QImage TGlass::Combina(const QImage& fundo, TGlassStyle estilo, const QColor& cor) {
  QImage resultado = fundo.convertToFormat(QImage::Format_RGB32);
  const int r = cor.red(), g = cor.green(), b = cor.blue();
  for (int y = 0; y < resultado.height(); ++y) {
    auto* linha = reinterpret_cast<QRgb*>(resultado.scanLine(y));
    for (int x = 0; x < resultado.width(); ++x) {
      const QRgb s = linha[x];
      linha[x] = qRgb(OperacaoDoEstilo(estilo, quint8(qRed(s)), quint8(r), quint8(r)),
                      OperacaoDoEstilo(estilo, quint8(qGreen(s)), quint8(g), quint8(g)),
                      OperacaoDoEstilo(estilo, quint8(qBlue(s)), quint8(b), quint8(b)));
    }
  }
  return resultado;
}

void TGlass::paintEvent(QPaintEvent*) {
  const QImage trabalho = Combina(FundoAtrasDe(*this), m_estilo, m_cor);
  QPainter pintor(this);
  pintor.drawImage(0, 0, trabalho);
  if (m_ctl3D) {
    const QRect r = rect().adjusted(0, 0, -1, -1);
    pintor.setPen(Qt::white);
    pintor.drawLine(r.topLeft(), r.topRight());
    pintor.drawLine(r.topLeft(), r.bottomLeft());
    pintor.setPen(QColor(128, 128, 128));
    pintor.drawLine(r.bottomLeft(), r.bottomRight());
    pintor.drawLine(r.topRight(), r.bottomRight());
  }
}

void TGlass::moveEvent(QMoveEvent* evento) {
  QWidget::moveEvent(evento);
  // A moved panel shows another part of what lies behind it.
  update();
}
