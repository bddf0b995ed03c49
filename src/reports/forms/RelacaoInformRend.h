#pragma once

#include "reports/forms/FormularioDeRelatorio.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class TEditorDeData;

// "Prepara Informe de Rendimentos": the period, up to four absence events and
// the income limit; prints the workers whose year is above it.
class TPreparaInformeRendimentos : public TFormularioDeRelatorio {
  Q_OBJECT

 public:
  explicit TPreparaInformeRendimentos(QWidget* parent = nullptr);

  void mBotaoCalcularClick();
  void mBotaoImprimeClick(bool desenha);

  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  QPushButton* mBotaoCalcular;
  QGroupBox* mPanelLancamento;
  QComboBox* mEventoFaltas1;
  QComboBox* mEventoFaltas2;
  QComboBox* mEventoFaltas3;
  QComboBox* mEventoFaltas4;
  QLineEdit* mLimite;
  QPushButton* mBotaoImprime;

 protected:
  bool AbreATabela() override;
  bool AposAbrirTabelas() override;
  TRelatorio* Prepara(bool desenha) override;
  void Termina() override;
};
