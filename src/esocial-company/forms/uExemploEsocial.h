#pragma once

// The eSocial form on screen: the controls of TCriarESocial (its event pages,
// period, commands, answer memos and the options panel with the settings and
// the certificate), each bound to the core. The main program runs only the
// core's hidden instance; the sending program shows this form.

#include <QString>
#include <functional>
#include <memory>

#include "esocial-company/CriarESocial.h"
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

  // The openings of the sending program's eSocial dispatcher: 2 the settings
  // alone, 3 the certificate panel alone, 4 the commands (`texto`: a
  // protocol to consult), kCodigoEnviaDoFormulario an event window's
  // "Envia pro eSocial" (`texto`: its TPedidoDeEnvio), generated at once.
  void PreparaParaCodigo(int codigo, const QString& texto = QString());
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
  void EnviaDoFormulario(const QString& texto);
  // "Gerar Arquivos" and "Carregar XML", which only some openings offer.
  void MostraOsComandosDoModo();
  // The period, operation, group and "Limpar Pasta Docs" into the core, the
  // command run (its error shown), the core's pages on screen again.
  void Executa(const std::function<void()>& comando);
  // A query of the government's, for the employer edtIdEmpregador shows now.
  void ConsultaDoEmpregador(bool (TCriarESocial::*consulta)());

  std::unique_ptr<TCriarESocial> m_nucleo;
};

// The sending program's eSocial form: the one above with what its program
// does not offer put away, opened by the dispatcher's codes 2, 3, 4 and
// kCodigoEnviaDoFormulario.
class TFExemploEsocial : public TFormCriarESocial {
  Q_OBJECT

 public:
  explicit TFExemploEsocial(QWidget* parent = nullptr);
};

// Registers the sending program's eSocial codes on TFExemploEsocial.
void RegistraExemploEsocial();
