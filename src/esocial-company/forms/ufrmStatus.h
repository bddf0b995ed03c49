#pragma once

// The small window shown while a lot is sent or consulted: one instance, made
// on first need and kept for the rest of the run.

#include <QWidget>

class QLabel;

class TfrmStatus : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmStatus(QWidget* parent = nullptr);

  QLabel* lblStatus() const { return m_status; }

  // The window of the run; made (centred on `centro` when given) on first need.
  static TfrmStatus& Instancia(QWidget* centro = nullptr);
  static bool Existe();

 private:
  QLabel* m_status;
};

// The component's status as the eSocial form shows it: 1 sending, 2
// consulting (the window up, in front), 0 idle (the window hidden); pending
// paint events are processed so the window shows at once.
void MostraStatusDoComponente(int status, QWidget* centro);
