#pragma once

#include <QHeaderView>

#include "database/forms/EstilosDaGrade.h"

// The browse grid's column titles: the header picture of the style sheet with
// the caption written over it after one blank, 2 pixels in and 4 down.
class TTitulosDaGrade : public QHeaderView {
  Q_OBJECT

 public:
  explicit TTitulosDaGrade(QWidget* pai);
  void DefineFolha(const TFolhaDeEstilosDaGrade& folha);

 protected:
  void paintSection(QPainter* pintor, const QRect& area, int secao) const override;

 private:
  TFolhaDeEstilosDaGrade m_folha;
};

// The row indicator column: each row in its parity's colour, framed in the
// grid-line colour, with the mark of the current row (a triangle, or a pencil
// while the row is being typed).
class TIndicadorDaGrade : public QHeaderView {
  Q_OBJECT

 public:
  static constexpr int kLargura = 50;

  explicit TIndicadorDaGrade(QWidget* pai);
  void DefineFolha(const TFolhaDeEstilosDaGrade& folha, const QColor& corDasLinhas);
  // The grid row of the current row and whether it is being typed.
  void DefineLinhaAtual(int linha, bool emEdicao);

 protected:
  void paintSection(QPainter* pintor, const QRect& area, int secao) const override;
  QSize sizeHint() const override;

 private:
  TFolhaDeEstilosDaGrade m_folha;
  QColor m_corDasLinhas = Qt::white;
  int m_linhaAtual = -1;
  bool m_emEdicao = false;
};
