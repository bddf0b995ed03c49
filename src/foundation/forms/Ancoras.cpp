#include "foundation/forms/Ancoras.h"

TAncoras::TAncoras(QWidget* forma) : m_forma(forma), m_tamanho(forma->size()) {}

void TAncoras::Ancora(QWidget* controle, int lados) { m_itens.append({controle, lados}); }

bool TAncoras::Reajusta() {
  const QSize tamanho = m_forma->size();
  const int dx = tamanho.width() - m_tamanho.width();
  const int dy = tamanho.height() - m_tamanho.height();
  m_tamanho = tamanho;
  if (dx == 0 && dy == 0) return false;
  for (const Item& item : m_itens) {
    if (!item.controle) continue;
    QRect r = item.controle->geometry();
    if (item.lados & Direita) {
      if (item.lados & Esquerda)
        r.setWidth(r.width() + dx);
      else
        r.translate(dx, 0);
    }
    if (item.lados & Base) {
      if (item.lados & Topo)
        r.setHeight(r.height() + dy);
      else
        r.translate(0, dy);
    }
    item.controle->setGeometry(r);
  }
  return true;
}
