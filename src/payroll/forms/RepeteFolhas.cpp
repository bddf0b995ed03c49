/*
 * Lets the user pick a past month and tick which of its events are to be repeated, writing the
 * choice straight into the TGerarFolha it was given. Leaving the date field lists the month's
 * events, all ticked; closing collects the ticked codes. The generation object is held by
 * reference, so it must outlive this window, which deletes itself on close.
 */
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/RepeteFolhas.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Valores.h"
#include "foundation/forms/BotaoFechar.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll/GerarFolha.h"
#include "payroll/forms/JanelaDeLote.h"
#include "payroll/uDMMovimento.h"

TRepetirFolha::TRepetirFolha(TGerarFolha& geracao, QWidget* parent) : TFormBasico(parent), m_geracao(geracao) {
  setObjectName(QStringLiteral("TRepetirFolha"));
  setWindowTitle(QStringLiteral("Repete a Folha de Um Mês para Outro"));
  setAttribute(Qt::WA_DeleteOnClose);
  TJanelaDeLote j = MontaJanelaDeLote(
      this, QStringLiteral("Folha Automática"), QStringLiteral("Repete a Folha"),
      QStringLiteral("Repete a folha de pagamento automaticamente de um mês para outro evitando redigitação. Escolha o "
                     "mês já lançado e a data a lançar."),
      [this] { Fecha(); });
  // The header bar's close hands the choice over; there is nothing to confirm or cancel.
  mBotaoFechar = j.Cabecalho.Fechar;
  j.mBotaoOk->hide();
  j.mBotaoCancela->hide();
  mDataAuxInicial = new TEditorDeData(this);
  mDataAuxInicial->setObjectName(QStringLiteral("mDataAuxInicial"));
  j.Campos->addRow(QStringLiteral("Data &já lançada:"), mDataAuxInicial);
  mBotaoOk = new QPushButton(QStringLiteral("Lista eventos para selecionar"), this);
  mBotaoOk->setObjectName(QStringLiteral("mBotaoOk"));
  j.Campos->addRow(QString(), mBotaoOk);
  auto* rotulo = new QLabel(QStringLiteral("&Eventos:"), this);
  mListBox1 = new QListWidget(this);
  mListBox1->setObjectName(QStringLiteral("mListBox1"));
  rotulo->setBuddy(mListBox1);
  j.Corpo->addWidget(rotulo);
  j.Corpo->addWidget(mListBox1, 1);
  // Pressing the button only takes the focus from the date, which lists the events.
  connect(mBotaoOk, &QPushButton::clicked, this, [this] { mListBox1->setFocus(); });
  connect(mDataAuxInicial, &TEditorDeData::editingFinished, this, &TRepetirFolha::ListaEventos);
  const QDate hoje = DataAtual.isValid() ? DataAtual : QDate::currentDate();
  // Suggests the last day of the previous month: on 15 March 2024, 1 March less one day gives 29
  // February.
  mDataAuxInicial->DefineData(PrimeiroDiaDoMes(hoje).addDays(-1));
}

void TRepetirFolha::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  mDataAuxInicial->setFocus();
}

// The source date is handed over here, not on closing. An invalid date changes nothing, so the old
// list and the old date stay. A new listing starts with every event ticked again, whatever was
// unticked before.
void TRepetirFolha::ListaEventos() {
  const QDate dia = mDataAuxInicial->Data();
  if (!dia.isValid()) return;
  m_geracao.DataOrigem = dia;
  mListBox1->clear();
  for (const QString& item : EventosDoMes(DMMovimento().Conexao(), dia)) {
    auto* linha = new QListWidgetItem(item, mListBox1);
    linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
    linha->setCheckState(Qt::Checked);
  }
}

// Starts from an empty list, so closing twice or after a new listing leaves no old codes behind.
// With nothing ticked the generation receives no events.
void TRepetirFolha::Fecha() {
  m_geracao.EventosARepetir.clear();
  for (int i = 0; i < mListBox1->count(); ++i) {
    const QListWidgetItem* item = mListBox1->item(i);
    // The item's first three characters are its code; going through a number drops the padding, so
    // "013" is handed over as "13".
    if (item->checkState() == Qt::Checked)
      m_geracao.EventosARepetir << QString::number(ValorInteiro(item->text().left(3)));
  }
  close();
}
