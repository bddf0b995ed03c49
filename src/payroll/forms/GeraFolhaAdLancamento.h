#pragma once

// "Geração Automática Lançamento": during the batch generation, an entry
// whose event asks for a quantity is shown here and edited in place; the run
// waits until the dialog closes. What was read on leaving a field stays in
// the entry, also when the dialog is cancelled.

#include <QDate>
#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class TClssLancamento;
class TEditorDeData;
class TmBarraVerdeSup;
class TmBotaoFechar;

class TGeraFolhaAdicLancamento : public QDialog {
  Q_OBJECT

 public:
  // `inicio` and `fim`: the period the entry's date must lie in; `nome`: the
  // worker's, shown in the header bar.
  TGeraFolhaAdicLancamento(TClssLancamento& lancamento, const QDate& inicio, const QDate& fim, const QString& nome,
                           QWidget* parent = nullptr);

  TmBarraVerdeSup* mBarraVerdeSup;
  TmBotaoFechar* mBotaoFechar;
  TEditorDeData* mData;
  QLineEdit* mCodEvento;
  QLineEdit* mDescricaoEvento;
  QLineEdit* mQuantidade;
  QLineEdit* mTaxa;
  QLineEdit* mValor;
  QLabel* mLabelObs;
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void LeTela();
  void MostraLancamento();
  void SaiDoCampo(QWidget* campo);
  void Ok();

  TClssLancamento& m_lancamento;
  QDate m_inicio;
  QDate m_fim;
  QList<QWidget*> m_campos;
};
