#pragma once

#include <QColor>
#include <QWidget>

// See-through panel: what lies behind it shows, tinted by its colour. The
// child controls are drawn over the tint as usual.
class TVKDTranspPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TVKDTranspPanel(QWidget* parent = nullptr);

  QColor Color() const { return m_cor; }
  // The alpha of `cor` says how much of the background is covered.
  void SetColor(const QColor& cor);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QColor m_cor{0, 0, 0, 96};
};
