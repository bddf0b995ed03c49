#include "foundation/forms/AlturaDaGrade.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

int AjustaAlturaDaGrade(QTreeView* grade, int linhas) {
  if (!grade || !grade->model()) return 0;
  int altura = 0;
  int contadas = 0;
  // The rows as shown: group rows and, under expanded groups, their rows.
  for (QModelIndex indice = grade->model()->index(0, 0); indice.isValid() && contadas < linhas;
       indice = grade->indexBelow(indice), ++contadas) {
    altura += grade->sizeHintForIndex(indice).height();
  }
  if (!grade->isHeaderHidden()) {
    const QHeaderView* cabecalho = grade->header();
    altura += cabecalho->minimumHeight() > 0 ? cabecalho->minimumHeight() : cabecalho->sizeHint().height();
  }
  altura += 2 * grade->frameWidth();
  altura += grade->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grade);
  grade->setFixedHeight(altura);
  return altura;
}
