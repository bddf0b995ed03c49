#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The window of a long work: its title, "n de m: texto" of the step being
// done, a bar, and "&Cancela". The work runs on the interface thread and
// lets the window answer at every step; "Cancela" (or Esc, or closing the
// window) only asks the work to stop, which it does before its next step.
class TFormProgresso : public QDialog {
  Q_OBJECT

 public:
  explicit TFormProgresso(QWidget* pai = nullptr);

  void Inicia(const QString& titulo, int total);
  // Shows the step; false once the user asked to stop.
  bool Passo(int passo, const QString& texto);
  bool PediuParaParar() const { return m_pediuParaParar; }

  QLabel* mLabelTitulo;
  QLabel* mLabelPasso;
  QProgressBar* mBarraDeProgresso;
  QPushButton* mBotaoCancela;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void PedeParaParar();

  int m_total = 0;
  bool m_pediuParaParar = false;
};
