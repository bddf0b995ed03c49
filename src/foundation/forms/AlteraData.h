#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TEditorDeData;
class TmBarraVerdeSup;
class TmBotaoFechar;

// The small dialog that changes the working date DataAtual. The date in force
// stays on show while the user picks another; only "&Ok" changes it.
class TMudaAData : public QDialog {
  Q_OBJECT

 public:
  explicit TMudaAData(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Confirma();

  TmBarraVerdeSup* m_barra;
  TmBotaoFechar* m_fechar;
  QLabel* m_dataAtual;
  TEditorDeData* m_calendario;
  QPushButton* m_ok;
  QPushButton* m_cancela;
};
