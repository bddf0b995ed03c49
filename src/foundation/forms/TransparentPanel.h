#pragma once

#include <QFrame>
#include <QPointer>

// A panel that, while `Transparent` and given a picture control, shows the part
// of that picture lying under it; otherwise a plain panel.
class TTransparentPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TTransparentPanel(QWidget* parent = nullptr);

  QWidget* Image() const { return m_imagem; }
  void SetImage(QWidget* imagem);
  bool Transparent() const { return m_transparente; }
  void SetTransparent(bool transparente);

  // The rectangle of the picture the panel shows, in the picture's coordinates.
  QRect Origem();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void moveEvent(QMoveEvent* evento) override;

 private:
  bool MostraAFigura() const { return m_transparente && m_imagem; }
  void AjustaFundo();

  QPointer<QWidget> m_imagem;
  bool m_transparente = false;
  // Recomputed only when the panel moved or changed size since the last time.
  QRect m_limites;
  QPoint m_posicaoGlobal;
  QRect m_origem;
};
