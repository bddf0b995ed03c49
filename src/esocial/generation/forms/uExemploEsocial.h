#pragma once

// The eSocial form on screen: the controls of TCriarESocial (its event pages,
// period, commands, answer memos and the options panel with the settings and
// the certificate), each bound to the core. The main program runs only the
// core's hidden instance; the sending program shows this form.

#include <QString>
#include <functional>
#include <memory>

#include "esocial/generation/CriarESocial.h"
#include "foundation/forms/FormBase.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

class TFormCriarESocial : public TFormBasico {
  Q_OBJECT

 public:
  explicit TFormCriarESocial(QWidget* parent = nullptr);
  ~TFormCriarESocial() override;

  TCriarESocial& Nucleo() { return *m_nucleo; }

  // Code 2 shows the settings alone, code 3 the generation commands.
  void PreparaParaCodigo(int codigo);
  // The panel's controls into the core's settings, and back.
  void LeDoPainel();
  void MostraNoPainel();
  // The core's memos, period and choices on screen again.
  void AtualizaDoNucleo();

  void btnGerarClick();
  void btnEnviarClick();
  void btnConsultarClick();
  void btnGerarEnviarClick();
  void btnCarregarXMLClick();
  void btnCarregarINIClick();
  void btnConsIdeEveEmpClick();
  void btnConsIdeEveTabClick();
  void btnConsIdeEveTrabClick();
  void btnDownloadEventosClick();
  void btnSalvarConfigClick();
  void mBotaoEscondePanelOpcoesClick();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void MontaEventos(QTabWidget* paginas);
  QWidget* MontaComandos();
  QWidget* MontaOpcoes();
  void BotaoDoCertificado(const QString& nome);
  // The period, operation, group and "Limpar Pasta Docs" into the core, the
  // command run (its error shown), the core's pages on screen again.
  void Executa(const std::function<void()>& comando);
  // A query of the government's, for the employer edtIdEmpregador shows now.
  void ConsultaDoEmpregador(bool (TCriarESocial::*consulta)());

  std::unique_ptr<TCriarESocial> m_nucleo;
};
