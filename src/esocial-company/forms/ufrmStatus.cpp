/*
 * Keeps one small frameless window that tells the user a lot is being sent or consulted.
 * MostraStatusDoComponente is the entry point: a busy status creates the window through Instancia
 * if needed, writes the text and raises it, and status 0 hides it for reuse. The file-level
 * pointer g_status is the shared state, and Existe lets the idle path avoid building a window just
 * to hide it.
 */
#include "esocial-company/forms/ufrmStatus.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
TfrmStatus* g_status = nullptr;
}

TfrmStatus::TfrmStatus(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
  setObjectName(QStringLiteral("frmStatus"));
  setFixedSize(481, 53);
  setAutoFillBackground(true);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, Qt::white);
  setPalette(fundo);
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->setSpacing(0);
  auto* titulo = new QLabel(QStringLiteral("Status do componente eSocial"), this);
  titulo->setObjectName(QStringLiteral("lbl1"));
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setStyleSheet(QStringLiteral("color: white; background: silver; font-weight: bold;"));
  coluna->addWidget(titulo);
  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("lblStatus"));
  m_status->setAlignment(Qt::AlignCenter);
  coluna->addWidget(m_status, 1);
}

TfrmStatus& TfrmStatus::Instancia(QWidget* centro) {
  if (g_status == nullptr) {
    g_status = new TfrmStatus;
    // Clears the pointer when the application object goes, so Existe answers false afterwards.
    QObject::connect(qApp, &QObject::destroyed, [] { g_status = nullptr; });
    const QRect area = centro ? centro->window()->frameGeometry()
                              : (QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                               : QRect(0, 0, 800, 600));
    // `centro` counts only on the creating call. In the 800x600 fallback the centre is (399, 299),
    // so the window goes to (399 - 240, 299 - 26) = (159, 273).
    g_status->move(area.center() - QPoint(g_status->width() / 2, g_status->height() / 2));
  }
  return *g_status;
}

bool TfrmStatus::Existe() { return g_status != nullptr; }

void MostraStatusDoComponente(int status, QWidget* centro) {
  if (status == 1 || status == 2) {
    TfrmStatus& janela = TfrmStatus::Instancia(centro);
    janela.lblStatus()->setText(status == 1 ? QStringLiteral("Enviando lote do eSocial...")
                                            : QStringLiteral("Consultando lote do eSocial..."));
    janela.show();
    janela.raise();
  } else if (status == 0 && TfrmStatus::Existe()) {
    TfrmStatus::Instancia().hide();
  }
  // Runs for every status, so a hide is painted too. User input stays queued, so no click can
  // start another command from inside this call.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
