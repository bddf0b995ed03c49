#include "foundation/forms/TransparentPanel.h"

#include <QPainter>

TTransparentPanel::TTransparentPanel(QWidget* parent) : QFrame(parent) { AjustaFundo(); }

void TTransparentPanel::SetImage(QWidget* imagem) {
  m_imagem = imagem;
  m_limites = QRect();
  AjustaFundo();
  update();
}

void TTransparentPanel::SetTransparent(bool transparente) {
  m_transparente = transparente;
  m_limites = QRect();
  AjustaFundo();
  update();
}

void TTransparentPanel::AjustaFundo() {
  // Showing the picture covers every pixel: the panel's own fill would only flicker.
  setAutoFillBackground(!MostraAFigura());
  setAttribute(Qt::WA_OpaquePaintEvent, MostraAFigura());
}

QRect TTransparentPanel::Origem() {
  if (!m_imagem) return QRect();
  const QPoint global = mapToGlobal(QPoint(0, 0));
  if (geometry() != m_limites || global != m_posicaoGlobal) {
    m_limites = geometry();
    m_posicaoGlobal = global;
    QWidget* paiDaFigura = m_imagem->parentWidget();
    const QPoint noPai = paiDaFigura ? paiDaFigura->mapFromGlobal(global) : global;
    m_origem = QRect(noPai - m_imagem->pos(), size());
  }
  return m_origem;
}

void TTransparentPanel::paintEvent(QPaintEvent* evento) {
  if (!MostraAFigura()) {
    QFrame::paintEvent(evento);
    return;
  }
  const QRect origem = Origem();
  QPainter pintor(this);
  // What the picture does not cover keeps the panel's colour.
  pintor.fillRect(rect(), palette().color(backgroundRole()));
  // Drawn apart into a picture of its own: rendering straight into this
  // painter while the window itself is being grabbed draws nothing.
  const QRect coberta = origem & m_imagem->rect();
  if (!coberta.isEmpty()) pintor.drawPixmap(coberta.topLeft() - origem.topLeft(), m_imagem->grab(coberta));
}

void TTransparentPanel::moveEvent(QMoveEvent* evento) {
  QFrame::moveEvent(evento);
  if (MostraAFigura()) update();
}
