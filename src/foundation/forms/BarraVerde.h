#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;

// The coloured header bar with an icon and a title that tops the program's own
// screens. `TipoOpcao` "1" to "10" chooses the icon and the band colour; any
// other value keeps the ones it had.
class TmBarraVerdeSup : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString CabecalhoTexto READ CabecalhoTexto WRITE SetCabecalhoTexto)
  Q_PROPERTY(QString TipoOpcao READ TipoOpcao WRITE SetTipoOpcao)
  Q_PROPERTY(QColor CorPadrao READ CorPadrao WRITE SetCorPadrao)

 public:
  explicit TmBarraVerdeSup(QWidget* parent = nullptr);

  QString CabecalhoTexto() const { return m_cabecalho; }
  void SetCabecalhoTexto(const QString& texto);
  QString TipoOpcao() const { return m_tipo; }
  void SetTipoOpcao(const QString& tipo);
  // Stored only: the drawing follows TipoOpcao.
  QColor CorPadrao() const { return m_corPadrao; }
  void SetCorPadrao(const QColor& cor) { m_corPadrao = cor; }

  QColor CorDaFaixa() const { return m_corDaFaixa; }
  // True when the icon shows the plus arrow, false for the right arrow.
  bool IconeMais() const { return m_iconeMais; }

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void Redesenha();
  void AplicaFaixa();

  QString m_cabecalho;
  QString m_tipo;
  QColor m_corPadrao;
  QColor m_corDaFaixa;
  bool m_iconeMais = false;
  QLabel* m_image1;
  QFrame* m_shape1;
  QLabel* m_titulo;
  QLabel* m_icone;
  QLabel* m_setaMais;
  QLabel* m_setaDir;
};
