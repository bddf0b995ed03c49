#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <vector>

// One prepared page as a workspace lays it out: its size at the workspace's
// zoom and its place in the scrolled area.
struct TRelPageItem {
  quint16 Height = 0;
  quint16 Width = 0;
  qint32 Left = 0;
  qint32 Top = 0;
  QRect Rect() const { return QRect(Left, Top, Width, Height); }
};

// The pages of a workspace in rows: as many as fit the width, each row
// centred, 10 pixels between pages and rows.
class TRelPageList {
 public:
  static constexpr int kEspaco = 10;

  void Clear() { m_itens.clear(); m_maxWidth = 0; }
  int Count() const { return static_cast<int>(m_itens.size()); }
  void AddPage(int width, int height);
  const TRelPageItem& Item(int indice) const { return m_itens.at(size_t(indice)); }
  // Places every page for a workspace `width` pixels wide.
  void CalcBounds(int width);
  int MaxWidth() const { return m_maxWidth; }
  int Bottom() const;  // of the last page

  // The page's rectangle; an index outside the list gives an A4-sized frame
  // at the zoom, centred when it fits.
  QRect GetPageBounds(int indice, int width, double zoom) const;
  // The page reached at `ponto` (from 0): the last whose top is at or above
  // it, a page counting as reached a fifth of its height before its top;
  // with `usaX`, the neighbours that contain the point win.
  int FindPage(QPoint ponto, bool usaX) const;

 private:
  std::vector<TRelPageItem> m_itens;
  int m_maxWidth = 0;
};
