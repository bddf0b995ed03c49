#pragma once

#include <QString>
#include <QWidget>

class QToolButton;

// The "Fechar" button that sits on the right of a header bar. The form connects
// `Clicado` to its own close.
class TmBotaoFechar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString CabecalhoTexto MEMBER CabecalhoTexto)
  Q_PROPERTY(QString TipoOpcao MEMBER TipoOpcao)

 public:
  explicit TmBotaoFechar(QWidget* parent = nullptr);

  QString CabecalhoTexto;
  QString TipoOpcao;

 signals:
  void Clicado();

 private:
  QToolButton* m_botao;
};
