/*
 * Places prepared pages in centred rows and finds them again by index or by point. AddPage only
 * records sizes; CalcBounds then gives the pages their places, which Bottom, GetPageBounds and
 * FindPage read, so it has to run again after pages are added or the width changes.
 */
#include "reports/forms/RelPageList.h"

#include <algorithm>
#include <cmath>

void TRelPageList::AddPage(int width, int height) {
  TRelPageItem item;
  item.Width = static_cast<quint16>(std::clamp(width, 0, 65535));
  item.Height = static_cast<quint16>(std::clamp(height, 0, 65535));
  m_itens.push_back(item);
}

void TRelPageList::CalcBounds(int width) {
  m_maxWidth = 0;
  int top = kEspaco;
  size_t i = 0;
  while (i < m_itens.size()) {
    // A row takes pages while they fit; its first page always goes in.
    size_t fim = i;
    int soma = 0;
    int alturaDaLinha = 0;
    // Each page is counted with its gap: at width 1000, two pages of 400 make 820 and a third
    // would make 1230, so the row closes. Centring gives 95 plus the gap, which puts them at 105
    // and 515.
    while (fim < m_itens.size() && (fim == i || soma + m_itens[fim].Width + kEspaco <= width)) {
      soma += m_itens[fim].Width + kEspaco;
      alturaDaLinha = std::max<int>(alturaDaLinha, m_itens[fim].Height);
      ++fim;
    }
    const int livre = (width - soma + kEspaco) / 2;  // rounded toward zero
    int left = livre < 0 ? kEspaco : livre + kEspaco;
    for (size_t j = i; j < fim; ++j) {
      m_itens[j].Left = left;
      m_itens[j].Top = top;
      left += m_itens[j].Width + kEspaco;
    }
    m_maxWidth = std::max(m_maxWidth, soma);
    top += alturaDaLinha + kEspaco;
    i = fim;
  }
}

int TRelPageList::Bottom() const { return m_itens.empty() ? 0 : m_itens.back().Top + m_itens.back().Height; }

QRect TRelPageList::GetPageBounds(int indice, int width, double zoom) const {
  if (indice >= 0 && indice < Count()) return Item(indice).Rect();
  const int w = static_cast<int>(std::lround(794 * zoom));
  const int h = static_cast<int>(std::lround(1123 * zoom));
  const int left = w < width ? (width - w) / 2 : kEspaco;
  return QRect(left, static_cast<int>(std::lround(kEspaco * zoom)), w, h);
}

int TRelPageList::FindPage(QPoint ponto, bool usaX) const {
  if (m_itens.empty()) return 0;
  int baixo = 0, alto = Count() - 1, achado = 0;
  while (baixo <= alto) {
    const int meio = (baixo + alto) / 2;
    const TRelPageItem& item = m_itens[size_t(meio)];
    // Tops never fall as the index grows, so the range can be halved. A page 1123 high with its
    // top at 1143 is reached from 919 on.
    if (item.Top - item.Height / 5 <= ponto.y()) {
      achado = meio;
      baixo = meio + 1;
    } else {
      alto = meio - 1;
    }
  }
  if (!usaX) return achado;
  for (int i = std::max(0, achado - 20); i <= std::min(Count() - 1, achado + 20); ++i)
    if (m_itens[size_t(i)].Rect().contains(ponto)) return i;
  return achado;
}
