/*
 * Asks for a source and a target day and has RepeteTabelas copy the tax tables from one to the
 * other. The constructor proposes dates, which an opener may replace through DefineDatas; the
 * first show opens the tables, and the Ok button copies and closes the window when something was
 * copied.
 */
#include "payroll/forms/RepeteTabelas.h"

#include <QFormLayout>
#include <QPushButton>
#include <QTimer>

#include "foundation/Datas.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll/forms/JanelaDeLote.h"
#include "registers/FaixasDeImposto.h"

TRepetirTabelas::TRepetirTabelas(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("TRepetirTabelas"));
  setWindowTitle(QStringLiteral("Repete as Tabelas de Um Mês para Outro"));
  setAttribute(Qt::WA_DeleteOnClose);
  const TJanelaDeLote j = MontaJanelaDeLote(
      this, QStringLiteral("Tabelas"), QStringLiteral("Repete as Tabelas"),
      QStringLiteral("Repete as Tabelas de INSS, IRRF, Salário Família e FGTS automaticamente de um mês para outro. "
                     "Escolha o período desejado."),
      [this] { close(); });
  mDataInicial = new TEditorDeData(this);
  mDataInicial->setObjectName(QStringLiteral("mDataInicial"));
  mDataFinal = new TEditorDeData(this);
  mDataFinal->setObjectName(QStringLiteral("mDataFinal"));
  j.Campos->addRow(QStringLiteral("Data &já lançada:"), mDataInicial);
  j.Campos->addRow(QStringLiteral("Data a &lançar:"), mDataFinal);
  mBotaoOk = j.mBotaoOk;
  mBotaoCancela = j.mBotaoCancela;
  mBotaoOk->setDefault(true);
  connect(mBotaoOk, &QPushButton::clicked, this, &TRepetirTabelas::Ok);
  // Opened from a date the user left, the dates are the opener's; else the working month's.
  const QDate hoje = DataAtual.isValid() ? DataAtual : QDate::currentDate();
  // On 15 March 2024 this proposes 29 February as the source and 31 March as the target.
  DefineDatas(PrimeiroDiaDoMes(hoje).addDays(-1), UltimoDiaDoMes(hoje));
}

void TRepetirTabelas::DefineDatas(const QDate& origem, const QDate& destino) {
  mDataInicial->DefineData(origem);
  mDataFinal->DefineData(destino);
}

// A window can be shown more than once; m_aberta keeps the tables from being opened, and the focus
// moved, again.
void TRepetirTabelas::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  if (m_aberta) return;
  m_aberta = true;
  if (!AbreTabelasPrincipais()) {
    // The close waits for the event loop, so this show event ends before the window goes and, with
    // WA_DeleteOnClose, is destroyed.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  mDataInicial->setFocus();
}

// RepeteTabelas takes the target day first and the source second, the reverse of DefineDatas. When
// nothing was copied the window stays open with its dates.
void TRepetirTabelas::Ok() {
  bool copiou = false;
  {
    // The inner block ends this object before a message is shown.
    CursorDeEspera espera;
    // The routine tells its own refusals (no tables to copy, tables already there).
    copiou = RepeteTabelas(mDataFinal->Data(), mDataInicial->Data());
  }
  if (copiou) {
    Mensagem(QStringLiteral("Processamento concluído!"));
    close();
  } else {
    Mensagem(QStringLiteral("Não há registros para executar!"));
  }
}
