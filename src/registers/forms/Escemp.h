#pragma once

#include <QString>
#include <functional>

#include "foundation/forms/FormBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

// The choice of the company to work on: by code or by name from the main
// database's company list; Ok opens it (creating and upgrading its files) and
// brings the home screen and the main window's menus back.
class TEscolheEmpresa : public TFormBasico {
  Q_OBJECT

 public:
  explicit TEscolheEmpresa(QWidget* parent = nullptr);
  ~TEscolheEmpresa() override;

  // Opens the main registers and puts the company list on the open company.
  bool AbreATabela();
  // "Ok": the list's current row becomes the open company; anything else
  // keeps the open company, or closes it when the code edit is empty.
  void DefineAEmpresa(const QString& modo);
  void MostraTelaPrincipal();
  // The home screen's summary of the working month.
  static void AtualizaResumo();

  void FormShow();
  void mBotaoOkClick();
  void mBotaoCancelaClick();
  void mBotaoFecharClick();
  void wwDBLookUpCodigoChange();
  void wwDBLookUpNomeChange();
  void wwDBLookUpCodigoEnter();
  void wwDBLookUpNomeEnter();

  // Set by the confirm-at-once of a just-created company: the configuration
  // the company register typed stays in the record for the first opening.
  bool MantemConfiguracao = false;
  // The company list opened when the form was shown.
  bool TabelaAberta = false;

  QComboBox* wwDBLookUpCodigo;
  QComboBox* wwDBLookUpNome;
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;
  QLabel* mTxtDadosDaEmpresa;
  QLineEdit* Edit1;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void PreencheListas();
  void MostraLinhaAtual(bool incluiCodigo);
  void FocaProximo(QWidget* atual);

  QStandardItemModel* m_modeloCodigo;
  QStandardItemModel* m_modeloNome;
  bool m_mostrado = false;
  bool m_ajustando = false;
};

// The choice (AbreEmpresas 1) and the confirm-at-once (AbreEmpresas 5) with
// the dispatchers.
void RegistraEscolhaDaEmpresa();

// The home screen the choice shows and refreshes; registered by its unit.
struct TTelaPrincipalDaEmpresa {
  std::function<void()> Mostra;           // created once, then showing the open company
  std::function<void()> AtualizaResumo;   // the month's summary again
};
void DefineTelaPrincipalDaEmpresa(TTelaPrincipalDaEmpresa tela);
