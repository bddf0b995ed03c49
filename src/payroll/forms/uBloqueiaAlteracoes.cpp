/*
 * Builds a form with one date and saves it as the day up to which changes are blocked. The first
 * show opens the tables and fills the date from the current company; if they cannot be opened, the
 * form closes itself. The button then hands the date to GravaBloqueioDoMes, and only a successful
 * save closes the form.
 */
#include "payroll/forms/uBloqueiaAlteracoes.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Dialogos.h"
#include "foundation/Mensagens.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll/BloqueioDoMes.h"
#include "payroll/forms/JanelaDeLote.h"
#include "payroll/forms/TextoDoErro.h"
#include "registers/CadEmpresa.h"

TBloqueiaAlteracoes::TBloqueiaAlteracoes(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("TBloqueiaAlteracoes"));
  setWindowTitle(QStringLiteral("Bloqueia Alterações"));
  setAttribute(Qt::WA_DeleteOnClose);
  const TJanelaDeLote j = MontaJanelaDeLote(
      this, QStringLiteral("Bloqueia Alterações"), QStringLiteral("Proteger Período"),
      QStringLiteral("Impede que sejam feitas alterações em períodos já fechados da empresa. Escolha o período "
                     "desejado."),
      [this] { close(); });
  auto* periodo = new QLabel(QStringLiteral("Período"), this);
  QFont negrito = periodo->font();
  negrito.setBold(true);
  periodo->setFont(negrito);
  j.Campos->addRow(periodo);
  mDataFinal = new TEditorDeData(this);
  mDataFinal->setObjectName(QStringLiteral("mDataFinal"));
  j.Campos->addRow(QStringLiteral("&Bloquear alterações até"), mDataFinal);
  // A short form: what the window has to spare goes below the date.
  j.Corpo->addStretch(1);
  mBotaoOk = j.mBotaoOk;
  mBotaoCancela = j.mBotaoCancela;
  mBotaoOk->setDefault(true);
  connect(mBotaoOk, &QPushButton::clicked, this, &TBloqueiaAlteracoes::Ok);
}

void TBloqueiaAlteracoes::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  // Qt sends a show event at every show, so the flag keeps a later one from opening the tables
  // again and overwriting a date already typed.
  if (m_aberta) return;
  m_aberta = true;
  bool aberta = false;
  {
    CursorDeEspera espera;
    try {
      aberta = DMPrincipal().AbreTabelas() && DMDaEmpresa().AbreTabelas();
    } catch (const std::exception& erro) {
      Mensagem(TextoDoErro(erro));
    }
  }
  if (!aberta) {
    Mensagem(QStringLiteral("Nao Consegui Abrir os Arquivos"));
    // Queued through the event loop, so the form closes after this show event has ended and not in
    // the middle of it.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  DMPrincipal().TabelaPesquisaCadEmpresas().Localiza({QStringLiteral("CODIGO")}, {EmpresaAtual().Codigo});
  mDataFinal->DefineData(EmpresaAtual().BloqueiaAlteracoes);
  mDataFinal->setFocus();
}

void TBloqueiaAlteracoes::Ok() {
  const QDate dia = mDataFinal->Data();
  if (!dia.isValid()) return;
  // Disabled so a second click cannot start another save; both the refusal and the exception path
  // reach the line that enables it again.
  mBotaoOk->setEnabled(false);
  bool gravado = false;
  try {
    QString recusa;
    gravado = GravaBloqueioDoMes(DMDaEmpresa().ConnectionDaEmpresa(), dia, recusa);
    if (!recusa.isEmpty()) Mensagem(recusa);
  } catch (const std::exception& erro) {
    Mensagem(TextoDoErro(erro));
  }
  mBotaoOk->setEnabled(true);
  if (!gravado) return;
  Mensagem(MensagemDoBloqueio(dia));
  close();
}
