#pragma once

#include "reports/ArquivoRAIS.h"
#include "reports/forms/FormularioDeRelatorio.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class TEditorDeData;

// "Prepara Relacao RAIS": the base year's declaration written to
// Dados/RAIS/RAIS<empresa>.DEC and its report printed from the same rows.
// "&Calcular" opens the panel of the declaration's fields; "&Imprime/Arquivo"
// (or "&Desenha") runs the whole command; "Resultado" shows the rows.
class TPreparaRelacaoRAIS : public TFormularioDeRelatorio {
  Q_OBJECT

 public:
  explicit TPreparaRelacaoRAIS(QWidget* parent = nullptr);

  void mBotaoCalcularClick();
  void mPanelLancamentoExit();
  void mBotaoImprimirClick(bool desenha);

  QLabel* mLabelTipoMovto;
  QTabWidget* mPaginas;
  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  QPushButton* mBotaoCalcular;
  QGroupBox* mPanelLancamento;
  QLineEdit* mDataBase;
  QCheckBox* mParticipPAT;
  QCheckBox* m13SPagoEm12Parcelas;
  QComboBox* mEventoHrExtra1;
  QComboBox* meventoHrExtra2;
  QComboBox* meventoHrExtra3;
  QComboBox* meventoHrExtra4;
  QComboBox* mEventoContribAssoc1;
  QLineEdit* mCNPJ1ContribAssocEmpregadoPadrao;
  QComboBox* mEventoContribSindical1;
  QLineEdit* mCNPJContribSindEmpregadoPadrao;
  QComboBox* mEventoContribAssistencial1;
  QLineEdit* mCNPJ1ContribAssistencialEmpregado;
  QComboBox* mEventoContribConfederativa1;
  QLineEdit* mCNPJ1ContribConfederativaEmpregado;
  QComboBox* mIndicadorSistemaDePonto;
  QPushButton* mBotaoImprimir;
  QTableWidget* mResultado;

 protected:
  bool AbreATabela() override;
  bool AposAbrirTabelas() override;
  TRelatorio* Prepara(bool desenha) override;
  void Termina() override;

 private:
  TDadosDaRAIS Dados() const;
  void MostraResultado();
};
