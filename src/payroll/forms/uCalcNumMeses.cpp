#include "payroll/forms/uCalcNumMeses.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodules/ArqMenus.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/CabecalhoDaJanela.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll/CalculoDeMeses.h"

TFormCalcNumMeses::TFormCalcNumMeses(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("FormCalcNumMeses"));
  setWindowTitle(QStringLiteral("Calcula Numero de Meses Trabalhados"));
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(0, 0, 0, 0);
  const TCabecalhoDaJanela cabecalho =
      CriaCabecalhoDaJanela(this, QStringLiteral("Calcula Numero de Meses Trabalhados"), [this] { close(); });
  coluna->addWidget(cabecalho.Barra);
  auto* corpo = new QVBoxLayout;
  corpo->setContentsMargins(16, 12, 16, 12);
  coluna->addLayout(corpo, 1);
  auto* explicacao = new QLabel(QStringLiteral("Aqui você pode obter um cálculo do número de meses entre duas datas. "
                                               "Escolha o período desejado, os outros campos são opcionais."),
                                this);
  explicacao->setWordWrap(true);
  corpo->addWidget(explicacao);
  mDataInicial = new TEditorDeData(this);
  mDataInicial->setObjectName(QStringLiteral("mDataInicial"));
  mDataFinal = new TEditorDeData(this);
  mDataFinal->setObjectName(QStringLiteral("mDataFinal"));
  mTestaQuinzena = new QCheckBox(QStringLiteral("Testa Quinzena Trabalhada"), this);
  mTestaQuinzena->setObjectName(QStringLiteral("mTestaQuinzena"));
  mBotaoCalcula = new QPushButton(QStringLiteral("&Calcular"), this);
  mBotaoCalcula->setObjectName(QStringLiteral("mBotaoCalcula"));
  Button1 = new QPushButton(QStringLiteral("&Limpar"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  for (QPushButton* b : {mBotaoCalcula, Button1}) b->setToolTip(QStringLiteral("Faz os cálculos"));
  auto* linha = new QHBoxLayout;
  linha->addWidget(new QLabel(QStringLiteral("Período"), this));
  linha->addWidget(mDataInicial);
  linha->addWidget(new QLabel(QStringLiteral("a"), this));
  linha->addWidget(mDataFinal);
  linha->addSpacing(12);
  linha->addWidget(mTestaQuinzena);
  linha->addSpacing(12);
  linha->addWidget(mBotaoCalcula);
  linha->addWidget(Button1);
  linha->addStretch();
  corpo->addLayout(linha);
  corpo->addWidget(new QLabel(QStringLiteral("Cálculos"), this));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  corpo->addWidget(Memo1, 1);
  setTabOrder(mDataInicial, mDataFinal);
  setTabOrder(mDataFinal, mTestaQuinzena);
  setTabOrder(mTestaQuinzena, mBotaoCalcula);
  setTabOrder(mBotaoCalcula, Button1);
  setTabOrder(Button1, Memo1);

  // The working date's month.
  const QDate inicio = PrimeiroDiaDoMes(DataAtual.isValid() ? DataAtual : QDate::currentDate());
  mDataInicial->DefineData(inicio);
  mDataFinal->DefineData(UltimoDiaDoMes(inicio));
  connect(mBotaoCalcula, &QPushButton::clicked, this, &TFormCalcNumMeses::mBotaoCalculaClick);
  connect(Button1, &QPushButton::clicked, Memo1, &QPlainTextEdit::clear);
  for (QWidget* w : {static_cast<QWidget*>(mDataInicial), static_cast<QWidget*>(mBotaoCalcula),
                     static_cast<QWidget*>(Button1)})
    w->installEventFilter(this);
}

bool TFormCalcNumMeses::eventFilter(QObject* objeto, QEvent* evento) {
  // Leaving the initial date proposes the end of its month.
  if (objeto == mDataInicial && evento->type() == QEvent::FocusOut && !mDataInicial->Vazia())
    mDataFinal->DefineData(UltimoDiaDoMes(mDataInicial->Data()));
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (auto* botao = qobject_cast<QPushButton*>(objeto); botao && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
      botao->click();
      return true;
    }
  }
  return TFormBasico::eventFilter(objeto, evento);
}

void TFormCalcNumMeses::mBotaoCalculaClick() {
  QStringList linhas;
  try {
    linhas = LinhasDoCalculoDeMeses(mDataInicial->Data(), mDataFinal->Data(), mTestaQuinzena->isChecked());
  } catch (const std::runtime_error& erro) {
    Mensagem(QString::fromUtf8(erro.what()));
    mDataFinal->setFocus();
    return;
  }
  for (const QString& linha : linhas) Memo1->appendPlainText(linha);
}

void RegistraCalculadoraDeMeses() {
  RegistraComando(TDespachante::AbreCalculoNumMeses, 1, [](const TComando&) { (new TFormCalcNumMeses)->Mostra(); });
}
