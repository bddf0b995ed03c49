#pragma once

// The entry dialog of the monthly entry screen: one entry of the screen's
// movement type, new or changed, taken by event code or description, date,
// quantity, rate and value, each field checked as it is left, calculated by
// the controller when the value is reached, and on "&Ok" put into the type
// and the type saved to MOVTO1.
//
// The dialog works on a copy of the entry: a change reaches the type only on
// "&Ok", so "&Cancela" leaves the type and the table as they were. A save the
// table refuses (a closed month, a level that may not change the movement)
// reads the type again, tells the opener, and leaves the dialog open.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TClssLancamento;
class TClssMovtoFuncionarioCtrl;
class TEditorDeData;
class TListaSuspensa;
class TmBarraVerdeSup;
class TmBotaoFechar;

class TAdicionarLancamento : public QDialog {
  Q_OBJECT

 public:
  // Told after every save, refused or not, with the totals' mode ("SEM FGTS"
  // after a saved entry, empty after a refusal, when the stored type is shown).
  using TAvisaAbridor = std::function<void(const QString& modoDosTotais)>;
  // "&Ok"'s result; exec answers kAbreCadastroDeEventos when ".." asked for the
  // events register, which the opener opens before showing the dialog again.
  static constexpr int kAbreCadastroDeEventos = 2;

  TAdicionarLancamento(QWidget* dono, TClssMovtoFuncionarioCtrl& controlador, TAvisaAbridor avisa);
  ~TAdicionarLancamento() override;

  // "Novo Lançamento" or "Alteração de Lançamento" (the type's current entry).
  void Prepara(const QString& titulo);
  // Shows the dialog until it is closed, the events register opened and
  // waited for on the way as often as ".." asks; true when the entry was saved.
  bool Executa();

  TmBarraVerdeSup* mBarraVerdeSup;
  TmBotaoFechar* mBotaoFechar;
  QLineEdit* mCodEvento;
  QPushButton* mBotaoCadEvento;
  QLineEdit* mDescricaoEvento;
  TEditorDeData* mData;
  QLineEdit* mQuantidade;
  QLineEdit* mTaxa;
  QLineEdit* mValor;
  QLabel* mLabelSubTipoMovto;
  QComboBox* mComboSubTipoMovto;
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;
  QPushButton* ImageCalculadora;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void LeTela(const QString& campo);
  void MostraLancamento(const QString& campo);
  void LimpaTela();
  bool ValidaCampo(QWidget* controle, const QString& campo);
  void ValidaLancamento(const QString& campo);
  void Invalida(const QString& mensagem);
  void SaiDoCodigo();
  void EntraNoValor();
  void Ok();
  bool Grava();
  bool Tecla(QWidget* campo, QKeyEvent* tecla);
  void SaiDoCampo(QWidget* campo);

  TClssMovtoFuncionarioCtrl& m_ctrl;
  TAvisaAbridor m_avisa;
  std::unique_ptr<TClssLancamento> m_lancamento;
  int m_indice = -1;  // the changed entry's place in the type; -1 for a new one
  bool m_gravado = false;
  bool m_mostrado = false;
  bool m_saindo = false;
  QString m_titulo;
  TListaSuspensa* m_listaDeCodigos = nullptr;
  TListaSuspensa* m_listaDeDescricoes = nullptr;
  QList<QWidget*> m_campos;
};
