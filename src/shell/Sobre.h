#pragma once

#include <QDialog>

class QLabel;

// "Sobre o Programa": the product picture, its name and its version.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  QLabel* m_nomeProduto;
  QLabel* m_versao;
};
