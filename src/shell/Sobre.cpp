/*
 * Builds a fixed-size dialog with a picture painted in memory, two labels and an Ok button. The
 * constructor places the widgets but leaves both labels empty; showEvent fills them from
 * Programa() and centres the window, so the text follows the program's data at the moment of
 * showing. Closing destroys the object.
 */
#include "shell/Sobre.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "foundation/Fontes.h"
#include "foundation/Globais.h"

namespace {

// The gradient fills the whole rectangle first because a new QPixmap starts with undefined
// contents. Text bands and line use fixed heights down to y = 190, so the picture must be taller
// than that; the constructor asks for 341 by 220, which puts the line from x = 60 to 281.
QPixmap FiguraDoProduto(QSize tamanho) {
  QPixmap figura(tamanho);
  QPainter p(&figura);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient fundo(0, 0, 0, tamanho.height());
  fundo.setColorAt(0, QColor(105, 106, 172));
  fundo.setColorAt(1, QColor(52, 54, 110));
  p.fillRect(figura.rect(), fundo);
  p.setPen(QColor(245, 245, 245));
  p.setFont(FonteEmPixels(QStringLiteral("Segoe UI Light"), 44));
  p.drawText(QRect(0, 30, tamanho.width(), 60), Qt::AlignCenter, QStringLiteral("Tovan 8.0"));
  p.setFont(FonteEmPixels(QStringLiteral("Segoe UI"), 17));
  p.drawText(QRect(0, 92, tamanho.width(), 30), Qt::AlignCenter, QStringLiteral("Gestão de Pessoal"));
  p.setPen(QPen(QColor(245, 245, 245, 120), 1));
  p.drawLine(QPointF(60, 140), QPointF(tamanho.width() - 60, 140));
  p.setPen(QColor(245, 245, 245));
  p.setFont(FonteEmPixels(QStringLiteral("Segoe UI Semibold"), 22));
  p.drawText(QRect(0, 150, tamanho.width(), 40), Qt::AlignCenter, QStringLiteral("Brisca®"));
  return figura;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  // Closing deletes the dialog, so it must be created with new and its pointer not used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Sobre o Programa"));
  setFont(FonteEmPixels(QStringLiteral("Segoe UI"), 13));
  setFixedSize(373, 437);

  // Positions are absolute and tied to the fixed size: 8 + 357 + 8 gives the width of 373, and the
  // button's x of 149 is (373 - 75) / 2.
  auto* painel = new QFrame(this);
  painel->setObjectName(QStringLiteral("Panel1"));
  painel->setFrameShape(QFrame::StyledPanel);
  painel->setFrameShadow(QFrame::Sunken);
  painel->setGeometry(8, 8, 357, 375);

  auto* figura = new QLabel(painel);
  figura->setObjectName(QStringLiteral("ProgramIcon"));
  figura->setGeometry(8, 8, 341, 220);
  figura->setPixmap(FiguraDoProduto(figura->size()));

  m_nomeProduto = new QLabel(painel);
  m_nomeProduto->setObjectName(QStringLiteral("NomeProduto"));
  m_nomeProduto->setFont(FonteEmPixels(QStringLiteral("Segoe UI Semibold"), 15));
  m_nomeProduto->setAlignment(Qt::AlignCenter);
  m_nomeProduto->setWordWrap(true);
  m_nomeProduto->setGeometry(8, 244, 341, 52);

  m_versao = new QLabel(painel);
  m_versao->setObjectName(QStringLiteral("Versao"));
  m_versao->setAlignment(Qt::AlignCenter);
  m_versao->setGeometry(8, 304, 341, 24);

  auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
  ok->setObjectName(QStringLiteral("OkButton"));
  ok->setDefault(true);
  ok->setGeometry(149, 395, 75, 30);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

void TAboutBox::showEvent(QShowEvent* evento) {
  m_nomeProduto->setText(Programa().Titulo);
  m_versao->setText(QStringLiteral("Versao:") + Programa().Versao + QStringLiteral(" Executável de ") +
                    Programa().DataDaVersao.date().toString(QStringLiteral("dd/MM/yyyy")));
  // Half the dialog is subtracted from the centre of the work area: with 1920 by 1040 at the
  // origin, (959, 519) minus (186, 218) places it at (773, 301).
  if (QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  QDialog::showEvent(evento);
}
