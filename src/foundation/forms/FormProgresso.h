#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The window long work keeps on the screen while it runs: the work's title,
// the step under way and, when the steps are counted, how far it has come.
// It has no buttons: the work ends it.
class TFormProgresso : public QDialog {
  Q_OBJECT

 public:
  explicit TFormProgresso(QWidget* pai = nullptr);

  // `total` 0: steps without a count, the bar only shows that work goes on.
  void Mostra(const QString& titulo, const QString& passo, int atual, int total);

  QLabel* mTitulo;
  QLabel* mPasso;
  QProgressBar* mBarra;

 protected:
  // Escape and the window's close do not stop the work.
  void reject() override {}
};
