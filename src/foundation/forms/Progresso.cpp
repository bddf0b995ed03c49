#include "foundation/forms/Progresso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/Dialogos.h"

TFormProgresso::TFormProgresso(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      mLabelTitulo(new QLabel(this)),
      mLabelPasso(new QLabel(this)),
      mBarraDeProgresso(new QProgressBar(this)),
      mBotaoCancela(new QPushButton(QStringLiteral("&Cancela"), this)) {
  setObjectName(QStringLiteral("FormProgresso"));
  // The rest of the program waits for the work; only this window answers.
  setWindowModality(Qt::ApplicationModal);
  setMinimumWidth(460);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);
  setAutoFillBackground(true);

  mLabelTitulo->setObjectName(QStringLiteral("mLabelTitulo"));
  QFont negrito = mLabelTitulo->font();
  negrito.setBold(true);
  negrito.setPointSize(negrito.pointSize() + 2);
  mLabelTitulo->setFont(negrito);
  mLabelTitulo->setWordWrap(true);
  mLabelPasso->setObjectName(QStringLiteral("mLabelPasso"));
  mLabelPasso->setMinimumHeight(mLabelPasso->fontMetrics().height() * 2);
  mLabelPasso->setWordWrap(true);
  mBarraDeProgresso->setObjectName(QStringLiteral("mBarraDeProgresso"));
  mBotaoCancela->setObjectName(QStringLiteral("mBotaoCancela"));
  mBotaoCancela->setDefault(true);
  connect(mBotaoCancela, &QPushButton::clicked, this, &TFormProgresso::PedeParaParar);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(10);
  layout->addWidget(mLabelTitulo);
  layout->addWidget(mLabelPasso);
  layout->addWidget(mBarraDeProgresso);
  layout->addWidget(mBotaoCancela, 0, Qt::AlignRight);
}

void TFormProgresso::Inicia(const QString& titulo, int total) {
  m_total = total;
  m_pediuParaParar = false;
  setWindowTitle(titulo);
  mLabelTitulo->setText(titulo);
  mLabelPasso->clear();
  mBarraDeProgresso->setRange(0, std::max(total, 1));
  mBarraDeProgresso->setValue(0);
  mBotaoCancela->setEnabled(true);
  mBotaoCancela->setText(QStringLiteral("&Cancela"));
  show();
  raise();
  QApplication::processEvents();
}

bool TFormProgresso::Passo(int passo, const QString& texto) {
  mLabelPasso->setText(TextoDoPasso(passo, m_total, texto));
  mBarraDeProgresso->setValue(std::clamp(passo - 1, 0, std::max(m_total, 1)));
  // The work holds the interface thread: the window and its button answer here.
  QApplication::processEvents();
  return !m_pediuParaParar;
}

void TFormProgresso::PedeParaParar() {
  if (m_pediuParaParar) return;
  m_pediuParaParar = true;
  mBotaoCancela->setText(QStringLiteral("Cancelando..."));
  mBotaoCancela->setEnabled(false);
}

void TFormProgresso::reject() { PedeParaParar(); }

void TFormProgresso::closeEvent(QCloseEvent* evento) {
  // The work closes the window when it ends; the user only asks it to stop.
  PedeParaParar();
  evento->ignore();
}
