#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The window long work keeps on the screen while it runs: the work's title,
// the step under way and, when the steps are counted, how far it has come.
// The work ends it. Work that may stop between two steps offers "&Cancela":
// the button, Esc or closing the window only ask it to stop, which it does
// before its next step.
class TFormProgresso : public QDialog {
  Q_OBJECT

 public:
  explicit TFormProgresso(QWidget* pai = nullptr);

  // `total` 0: steps without a count, the bar only shows that work goes on.
  void Mostra(const QString& titulo, const QString& passo, int atual, int total);
  void OfereceCancela();
  bool PediuParaParar() const { return m_pediuParaParar; }

  QLabel* mTitulo;
  QLabel* mPasso;
  QProgressBar* mBarra;
  QPushButton* mBotaoCancela;

 protected:
  // Escape and the window's close stop nothing by themselves; where "Cancela"
  // is offered they press it.
  void reject() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void PedeParaParar();

  bool m_pediuParaParar = false;
};
