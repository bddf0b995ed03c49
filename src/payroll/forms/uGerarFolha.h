#pragma once

// "Gerar a Folha": the options of the batch generation of a month (the date
// to launch, the range, the department, the holidays, a raise, the kind of
// run and its event) and the run's history. A closed month cannot be chosen;
// a month without tax tables offers their repetition.

#include "foundation/forms/FormBase.h"
#include "payroll/GerarFolha.h"
#include "payroll/forms/AberturasDaFolha.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TEditorDeData;
class TListaDeFuncionarios;

class TGeraFolha : public TFormBasico {
  Q_OBJECT

 public:
  explicit TGeraFolha(QWidget* parent = nullptr);

  // The six kinds of run, in the group's order.
  enum TOpcaoDaTela { FolhaCompleta, EventoSelecionado, RepeteFolha, Adiantamento, Adiantamento13, Final13 };

  TEditorDeData* mDataALancar;
  QLineEdit* mPercentualAcrescimo;
  TListaDeFuncionarios* mFuncionarioInicial;
  TListaDeFuncionarios* mFuncionarioFinal;
  QLabel* mLabelDepartamento;
  QComboBox* mDepartamento;
  QLineEdit* mQuantFeriados;
  QCheckBox* mMostraFuncionarios;
  QGroupBox* mTipo;
  QRadioButton* mOpcoes[6];
  QWidget* mPanelEventoSelecionado;
  QLabel* mLabelEventoSelecionado;
  QComboBox* mEventoSelecionado;
  QCheckBox* mGera13Salario;
  QPlainTextEdit* Memo1;
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;

  TGerarFolha Geracao;

  // Leaving the date: a closed month sends the focus back; otherwise the
  // month's employees and range, and the tax tables looked up.
  void SaiDaData();
  void EscolheOpcao(TOpcaoDaTela opcao);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void ProcuraTabelas(const QDate& fim);
  void SaiDoEvento();
  QString CodigoDoEvento() const;
  void DefineEvento(const QString& codigo);
  void Ok();
  bool m_aberta = false;
  QDate m_dataVista;  // the last date left that was not refused
};

// What a run ends by saying: "Processamento concluído!" only when every
// worker of the range ended without error; otherwise why not, with the totals.
QString ConclusaoDaGeracao(const TGerarFolha& geracao, bool houve);
// The generation of the one worker of the entry screen ("Gerar Folha").
TResultadoDaGeracao GeraFolhaDoTrabalhadorDaTela(const TGeracaoDeUmTrabalhador& pedido);
