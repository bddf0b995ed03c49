#pragma once

#include <QHash>
#include <QString>
#include <memory>

#include "foundation/forms/FormBase.h"
#include "registers/CadastrosPeloCNPJ.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TClssAux;

// The CNPJ lookup. The revenue service's page is not shown inside the
// program: "Consultar" opens it in the system's browser with the CNPJ on the
// clipboard, and the user brings the result back by pasting the page's text
// into "Dados" or its source into "Código Fonte" (turned into text at once).
// "Dados" reads it; once the registration number is found the result goes
// into the holder and the window closes. The holder belongs to the caller,
// who must keep it until the window has closed.
class TConsultaCNPJHTML : public TFormBasico {
  Q_OBJECT

 public:
  TConsultaCNPJHTML(QWidget* dono, TClssAux* aux);
  ~TConsultaCNPJHTML() override;

  // The window keeps the holder itself and frees it when it closes (callers
  // that do not wait for it).
  void AssumePortador(std::unique_ptr<TClssAux> aux);

  void mBotaoConsultarClick();
  void mBotaoDadosClick();
  void mBotaoCodigoFonteClick();
  void mBotaoFecharClick();
  // The boxes read into the holder.
  void RepassaParaClasse(TClssAux& aux) const;
  // The box whose hint is `rotulo`.
  QLineEdit* Caixa(const QString& rotulo) const;

  QLineEdit* EditCNPJ;
  QLineEdit* EditEndereco;
  QPushButton* mBotaoConsultar;
  QPushButton* mBotaoDados;
  QPushButton* mBotaoCodigoFonte;  // hidden: run by the window itself
  QTabWidget* PageControl1;
  QWidget* TabReceita;
  QWidget* TabCodigoFonte;
  QWidget* TabDados;
  QLabel* LabelInstrucoes;
  QPlainTextEdit* MemoCodigoFonte;
  QPlainTextEdit* MemoDados;
  QWidget* PanelCampos;  // hidden

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  TClssAux* m_aux;
  std::unique_ptr<TClssAux> m_auxProprio;
  QHash<QString, QLineEdit*> m_caixas;
};

// The lookup as the registers use it: the window on `aux`, waited for until
// it has closed.
void ConsultaCNPJ(TClssAux& aux, const QString& cnpj = QString());
inline const TConsultaDoCNPJ kJanelaDeConsultaCNPJ = [](TClssAux& aux) { ConsultaCNPJ(aux); };
