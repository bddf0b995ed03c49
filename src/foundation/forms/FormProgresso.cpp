#include "foundation/forms/FormProgresso.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/Fontes.h"

TFormProgresso::TFormProgresso(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mTitulo(new QLabel(this)),
      mPasso(new QLabel(this)),
      mBarra(new QProgressBar(this)),
      mBotaoCancela(new QPushButton(QStringLiteral("&Cancela"), this)) {
  setObjectName(QStringLiteral("FormProgresso"));
  setWindowTitle(QStringLiteral("Aguarde"));
  // The user waits for it: nothing else is clicked meanwhile.
  setWindowModality(Qt::ApplicationModal);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);
  setAutoFillBackground(true);
  mTitulo->setObjectName(QStringLiteral("mTitulo"));
  mTitulo->setFont(FonteEmPixels(QStringLiteral("Segoe UI Semibold"), 16));
  mTitulo->setWordWrap(true);
  mPasso->setObjectName(QStringLiteral("mPasso"));
  mPasso->setFont(FonteEmPixels(QStringLiteral("Segoe UI"), 13));
  mPasso->setWordWrap(true);
  mPasso->setMinimumHeight(2 * mPasso->fontMetrics().lineSpacing());
  mPasso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  mBarra->setObjectName(QStringLiteral("mBarra"));
  mBarra->setTextVisible(false);
  mBarra->setFixedHeight(14);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 20);
  layout->setSpacing(10);
  layout->addWidget(mTitulo);
  layout->addWidget(mPasso);
  layout->addWidget(mBarra);
  mBotaoCancela->setObjectName(QStringLiteral("mBotaoCancela"));
  mBotaoCancela->hide();
  connect(mBotaoCancela, &QPushButton::clicked, this, &TFormProgresso::PedeParaParar);
  layout->addWidget(mBotaoCancela, 0, Qt::AlignRight);
  setFixedWidth(460);
}

void TFormProgresso::OfereceCancela() {
  if (!mBotaoCancela->isHidden()) return;
  mBotaoCancela->show();
  mBotaoCancela->setFocus();
  adjustSize();
}

void TFormProgresso::PedeParaParar() {
  if (mBotaoCancela->isHidden() || m_pediuParaParar) return;
  m_pediuParaParar = true;
  mBotaoCancela->setText(QStringLiteral("Cancelando..."));
  mBotaoCancela->setEnabled(false);
}

void TFormProgresso::reject() { PedeParaParar(); }

void TFormProgresso::closeEvent(QCloseEvent* evento) {
  // The work closes the window when it ends.
  PedeParaParar();
  evento->ignore();
}

void TFormProgresso::Mostra(const QString& titulo, const QString& passo, int atual, int total) {
  mTitulo->setText(titulo);
  mPasso->setText(passo);
  if (total > 0) {
    mBarra->setRange(0, total);
    mBarra->setValue(qBound(0, atual, total));
  } else {
    mBarra->setRange(0, 0);
  }
  adjustSize();
}
