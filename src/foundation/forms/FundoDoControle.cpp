#include "foundation/forms/FundoDoControle.h"

#include <QPainter>
#include <QWidget>

QImage FundoAtrasDe(const QWidget& controle) {
  QImage fundo(controle.size(), QImage::Format_RGB32);
  QWidget* pai = controle.parentWidget();
  fundo.fill(pai ? pai->palette().color(pai->backgroundRole()) : QColor(Qt::white));
  if (!pai || fundo.isNull()) return fundo;
  const QRect area = controle.geometry();
  QPainter pintor(&fundo);
  // A widget draws a region from the region's own corner: what sticks out of
  // the parent keeps the parent's colour.
  const QRect noPai = area & pai->rect();
  if (!noPai.isEmpty())
    pai->render(&pintor, noPai.topLeft() - area.topLeft(), QRegion(noPai), QWidget::DrawWindowBackground);
  for (QObject* filho : pai->children()) {
    if (filho == &controle) break;  // the siblings above it are drawn over it, not under
    auto* irmao = qobject_cast<QWidget*>(filho);
    if (!irmao || irmao->isWindow() || !irmao->isVisibleTo(pai)) continue;
    const QRect comum = irmao->geometry() & area;
    if (comum.isEmpty()) continue;
    irmao->render(&pintor, comum.topLeft() - area.topLeft(), QRegion(comum.translated(-irmao->pos())),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  return fundo;
}
