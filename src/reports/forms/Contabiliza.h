#pragma once

#include <memory>

#include "foundation/forms/FormBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TEditorDeData;
class TEtapasDaContabilizacao;
class TmBarraVerdeSup;
class TmBotaoFechar;

// "Lança Folha para Contabilidade Fenara": the period's payroll turned into
// the accounting product's journal, one page per step: the options, the
// payroll's totals by movement type (step 1), the groups' amounts with their
// accounts (step 2), the journal's pairs (step 3), then the file. Each step's
// button waits for the step before it, and a new period or a new "&Ok"
// empties the pages after it.
class TContabilizacao : public TFormBasico {
  Q_OBJECT

 public:
  explicit TContabilizacao(QWidget* parent = nullptr);
  ~TContabilizacao() override;

  // The opening: false, after saying why, when the export cannot be used
  // (the window then closes).
  bool FormShow();
  void mBotaoOkClick();
  void Button2Click();
  void Button1Click();
  void Button3Click();
  void mBotaoGruposContabeisClick();
  void mPastaKORExit();

  TEtapasDaContabilizacao& Etapas() { return *m_etapas; }

  TmBarraVerdeSup* mBarraVerdeSup;
  TmBotaoFechar* mBotaoFechar;
  QLabel* mTitulo;
  QLabel* mObservacao;
  QTabWidget* cxPageControl1;
  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  QLineEdit* mPastaKOR;
  QCheckBox* mImportaCodigoEventos;
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;
  QPushButton* mBotaoGruposContabeis;
  QPushButton* mBotaoGruposContabeis2;
  QTreeWidget* cxGridTotais;
  QPushButton* Button2;
  QTreeWidget* cxGridResumo;
  QPushButton* Button1;
  QTreeWidget* cxGridLancamentos;
  QPushButton* Button3;

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void PeriodoMudou();
  void MostraTotais();
  void MostraResumo();
  void MostraLancamentos();
  void HabilitaEtapas();

  std::unique_ptr<TEtapasDaContabilizacao> m_etapas;
  bool m_mostrado = false;
};
