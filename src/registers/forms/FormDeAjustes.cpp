/*
 * Builds the common frame of the settings forms and leaves the fields and the Ok action to the
 * derived form. The derived constructor fills Campos() and passes each field to VigiaEnter; the
 * first show then runs its FormShow, and Enter in a watched field moves the focus on.
 */
#include "registers/forms/FormDeAjustes.h"

#include "foundation/forms/CabecalhoDaJanela.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"

TFormDeAjustes::TFormDeAjustes(const QString& cabecalho, const QString& titulo, const QString& texto, QWidget* parent)
    : TFormBasico(parent) {
  const TCabecalhoDaJanela topo = CriaCabecalhoDaJanela(this, cabecalho, [this] { mBotaoFecharClick(); });
  mBarraVerdeSup = topo.Barra;
  mBotaoFechar = topo.Fechar;

  Label1 = new QLabel(titulo, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont fonte = Label1->font();
  fonte.setBold(true);
  fonte.setPointSize(fonte.pointSize() + 4);
  Label1->setFont(fonte);
  Label2 = new QLabel(texto, this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);

  mBotaoOk = new QPushButton(QStringLiteral("&Ok"), this);
  mBotaoOk->setObjectName(QStringLiteral("mBotaoOk"));
  mBotaoCancela = new QPushButton(QStringLiteral("&Cancela"), this);
  mBotaoCancela->setObjectName(QStringLiteral("mBotaoCancela"));
  // The lambda makes a virtual call at click time, so the derived form's mBotaoOkClick runs.
  connect(mBotaoOk, &QPushButton::clicked, this, [this] { mBotaoOkClick(); });
  connect(mBotaoCancela, &QPushButton::clicked, this, &TFormDeAjustes::mBotaoCancelaClick);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(mBarraVerdeSup);
  auto* corpo = new QVBoxLayout;
  corpo->setContentsMargins(40, 20, 40, 20);
  corpo->addWidget(Label1);
  corpo->addWidget(Label2);
  m_campos = new QFormLayout;
  corpo->addLayout(m_campos);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(mBotaoOk);
  botoes->addWidget(mBotaoCancela);
  botoes->addStretch();
  corpo->addLayout(botoes);
  corpo->addStretch();
  layout->addLayout(corpo, 1);
}

// A field added to Campos() without this call is not watched, and Enter does not move on from it.
void TFormDeAjustes::VigiaEnter(QWidget* campo) { campo->installEventFilter(this); }

void TFormDeAjustes::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  // Hiding and showing the form again must not run FormShow twice, which could overwrite what was
  // typed.
  if (m_mostrado) return;
  m_mostrado = true;
  Aberto = true;
  FormShow();
}

bool TFormDeAjustes::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier &&
        !qobject_cast<QPushButton*>(objeto) && qobject_cast<QWidget*>(objeto)) {
      // Returning true keeps the key from the field itself. Push buttons are left out above, so
      // they still receive their Enter.
      focusNextChild();
      return true;
    }
  }
  return TFormBasico::eventFilter(objeto, evento);
}
