#pragma once

#include <QMap>

#include "reports/EtapasDaGuiaINSS.h"
#include "reports/forms/FormularioDeRelatorio.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class TEditorDeData;

// "Prepara Guia INSS": the month's (or the 13th salary's) social security
// guide computed from the payroll, corrected by the user, stored in
// MOVTOGPS and printed. The work is TEtapasDaGuiaINSS's; the form binds its
// controls to it.
class TPreparaGuiaINSS : public TFormularioDeRelatorio {
  Q_OBJECT

 public:
  explicit TPreparaGuiaINSS(QWidget* parent = nullptr);

  // "&Ok": the guide of the period and number, new or stored.
  void mBotaoOkClick();
  void mBotaoCalcularClick();
  void mBotaoGravarClick();
  void mBotaoImprimeClick(bool desenha);
  void mGPS13SalarioClick();
  void LimpaTela();
  void LeGuiaGPS();

  const TEtapasDaGuiaINSS& Guia() const { return m_guia; }
  // The edit of a guide value by its control name.
  QLineEdit* Campo(const QString& controle) const { return m_campos.value(controle); }

  QLabel* mLabelTipoMovto;
  QLineEdit* mPeriodo;
  QLineEdit* mNumeroDaGPS;
  QCheckBox* mGPS13Salario;
  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  QGroupBox* mPanelPeriodoACalcular;
  QLabel* mLabelDepartamento;
  QComboBox* mDepartamento;
  QCheckBox* mCalculaProLabore;
  QPushButton* mBotaoCalcular;
  QGroupBox* mPanelLancamento;
  QSpinBox* mNumeroDeEmpregados;
  QPushButton* mBotaoGravar;
  QPushButton* mBotaoImprime;

 protected:
  bool AbreATabela() override;
  bool AposAbrirTabelas() override;
  TRelatorio* Prepara(bool desenha) override;
  void Termina() override;

 private:
  // The guide calculated with its progress shown, or why it cannot be: a
  // month without the payroll's entries has no guide to compute.
  bool CalculaComProgresso();
  void MostraValores();
  void TomaValores();
  void SaiDoCampo(const QString& controle);

  TEtapasDaGuiaINSS m_guia;
  QMap<QString, QLineEdit*> m_campos;
};
