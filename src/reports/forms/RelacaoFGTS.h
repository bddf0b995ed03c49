#pragma once

#include "reports/EtapasDaRelacaoFGTS.h"
#include "reports/forms/FormularioDeRelatorio.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TEditorDeData;

// "Prepara Relação FGTS": the month's SEFIP from the stored guide and the
// payroll, completed by the user, stored in MOVTOSEFIP, written to
// SEFIP.RE and printed as the FGTS relation. The work is
// TEtapasDaRelacaoFGTS's; the form binds its controls to it.
class TPreparaRelacaoFGTS : public TFormularioDeRelatorio {
  Q_OBJECT

 public:
  explicit TPreparaRelacaoFGTS(QWidget* parent = nullptr);

  void mBotaoOkClick();
  void LeGuiaGPS();
  void LeGuiaSefip();
  void LimpaTela();
  void CalculaSomatorio();
  void mBotaoCalcularClick();
  void mBotaoGravarClick();
  void mBotaoImprimirClick(bool desenha);
  void mGPS13SalarioClick();

  const TEtapasDaRelacaoFGTS& Sefip() const { return m_sefip; }

  QLabel* mLabelTipoMovto;
  QLineEdit* mPeriodo;
  QLineEdit* mNumeroDaSefip;
  QLineEdit* mNumeroDaGPS;
  QCheckBox* mGPS13Salario;
  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  QGroupBox* mPanelPeriodoACalcular;
  QLabel* mLabelDepartamento;
  QComboBox* mDepartamento;
  QCheckBox* mUsaDeptoComoTomador;
  QLineEdit* mValorDasFaturas;
  QPushButton* mBotaoCalcular;
  QGroupBox* mPanelLancamento;
  QLineEdit* mValorDevidoAPrevidencia;
  QLineEdit* mValorDescontadoSegurados;
  QLineEdit* mTotalSalarioFamilia;
  QLineEdit* mCompensacaoPrevidenciaSocial;
  QLineEdit* mComercProdRural;
  QLineEdit* mReceitaEventoDesportivo;
  QLineEdit* mTotalLiquido;
  QComboBox* mIndicadorRecolhimentoFGTS;
  TEditorDeData* mDataRecolhimentoFGTS;
  QComboBox* mIndicadorRecolhimentoGPS;
  TEditorDeData* mDataRecolhimentoGPS;
  QComboBox* mCodRecolhimentoFGTS;
  QComboBox* mModalidade;
  QPushButton* mBotaoGravar;
  QPushButton* mBotaoImprimir;

 protected:
  bool AbreATabela() override;
  bool AposAbrirTabelas() override;
  TRelatorio* Prepara(bool desenha) override;
  void Termina() override;

 private:
  void MostraValores();
  void TomaValores();
  void MostraPainel(QGroupBox* painel);

  TEtapasDaRelacaoFGTS m_sefip;
};
