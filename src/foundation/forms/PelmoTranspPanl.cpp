#include "foundation/forms/PelmoTranspPanl.h"

#include <QPainter>

TVKDTranspPanel::TVKDTranspPanel(QWidget* parent) : QWidget(parent) {
  resize(100, 100);
  // Only the tint is painted: the parent's picture must stay visible under it.
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
}

void TVKDTranspPanel::SetColor(const QColor& cor) {
  if (cor == m_cor) return;
  m_cor = cor;
  update();
}

void TVKDTranspPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF borda = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  p.setBrush(m_cor);
  p.drawRoundedRect(borda, 6, 6);
}
