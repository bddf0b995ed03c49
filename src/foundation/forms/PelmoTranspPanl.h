#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The raster operation a see-through panel mixes its colour with what lies
// behind it: the standard ternary operations of the same names.
enum class TGlassStyle {
  gsBlackness,
  gsDstInvert,
  gsMergeCopy,
  gsMergePaint,
  gsNotSrcCopy,
  gsNotSrcErase,
  gsPatCopy,
  gsPatInvert,
  gsPatPaint,
  gsSrcAnd,
  gsSrcCopy,
  gsSrcErase,
  gsSrcInvert,
  gsSrcPaint,
  gsWhiteness,
};
// The names above, in that order.
QStringList NomesDeTGlassStyle();

// One byte of the operation: source S, destination D, pattern P.
quint8 OperacaoDoEstilo(TGlassStyle estilo, quint8 s, quint8 d, quint8 p);

// See-through panel: every byte of its picture is the operation of `Style`
// over what lies behind it (the source) and `Color` (destination and pattern:
// the work picture is filled with the colour and painted with its brush).
class TGlass : public QWidget {
  Q_OBJECT

 public:
  explicit TGlass(QWidget* parent = nullptr);

  TGlassStyle Style() const { return m_estilo; }
  void SetStyle(TGlassStyle estilo);
  QColor Color() const { return m_cor; }
  void SetColor(const QColor& cor);
  // A raised inner edge around the picture.
  bool Ctl3D() const { return m_ctl3D; }
  void SetCtl3D(bool ctl3D);

  // The picture of the operation over `fundo`, at its size.
  static QImage Combina(const QImage& fundo, TGlassStyle estilo, const QColor& cor);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void moveEvent(QMoveEvent* evento) override;

 private:
  TGlassStyle m_estilo = TGlassStyle::gsSrcAnd;
  QColor m_cor = Qt::white;
  bool m_ctl3D = false;
};

// The login's panel: a TGlass under another name.
class TVKDTranspPanel : public TGlass {
  Q_OBJECT

 public:
  using TGlass::TGlass;
};
