#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The desk calculator window: a paper tape, the display and the keypad over
// the program's one calculator state. Each opening is a window of its own,
// shown without blocking and kept on top; closing only hides it.
class TCalculadoraInterna : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLargura = 202;
  static constexpr int kAltura = 569;

  explicit TCalculadoraInterna(QWidget* parent = nullptr);

  // A key or button as the keypad sends it.
  void Tecla(QChar tecla);
  void Apaga();
  // Shows the state in the tape, the display and the status lines.
  void Mostra();

  QPlainTextEdit* mFita;
  QLineEdit* mMostrador;
  QLabel* mLabelOperacao1;
  QLabel* mLabelTopoPilha;
  QLabel* mLabelFimPilha;
  QMenu* MenuDoSistema;
  QAction* AcaoNoTopo;
  QAction* AcaoSobre;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QPushButton* Botao(const QString& nome, const QString& texto, int coluna, int linha, const QColor& fundo,
                     const QColor& letra, int linhas = 1);
  void AlternaNoTopo(bool noTopo);
};

// Makes the calculator the one F10, the pictures and the menu open.
void RegistraCalculadoraInterna();
// A new calculator window for `dono`; the program keeps it until it ends.
TCalculadoraInterna* AbreCalculadoraInterna(QWidget* dono);
