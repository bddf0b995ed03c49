#include "foundation/forms/AlteraData.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "foundation/Fontes.h"
#include "foundation/Globais.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"
#include "foundation/forms/EditorDeData.h"

namespace {

QLabel* Rotulo(QWidget* pai, const QString& texto, int pixels, QPoint onde) {
  auto* rotulo = new QLabel(texto, pai);
  rotulo->setFont(FonteEmPixels(QStringLiteral("Segoe UI"), pixels));
  rotulo->move(onde);
  rotulo->adjustSize();
  return rotulo;
}

}  // namespace

TMudaAData::TMudaAData(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("MudaAData"));
  setWindowTitle(QStringLiteral("Muda a Data Atual"));
  setFont(FonteEmPixels(QStringLiteral("Segoe UI"), 13));
  setFixedSize(616, 287);
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);

  m_barra = new TmBarraVerdeSup(this);
  m_barra->setObjectName(QStringLiteral("BarraSuperior1"));
  m_barra->setGeometry(0, 0, width(), 50);
  m_barra->SetCabecalhoTexto(QStringLiteral("Muda a Data"));
  m_barra->SetTipoOpcao(QStringLiteral("10"));
  m_fechar = new TmBotaoFechar(m_barra);
  m_fechar->setObjectName(QStringLiteral("mBotaoFechar"));
  m_fechar->adjustSize();
  m_fechar->move(width() - m_fechar->width() - 8, (50 - m_fechar->height()) / 2);
  connect(m_fechar, &TmBotaoFechar::Clicado, this, &QDialog::reject);

  Rotulo(this, QStringLiteral("Data Atual"), 23, QPoint(32, 78));
  m_dataAtual = Rotulo(this, QString(), 15, QPoint(180, 86));
  m_dataAtual->setObjectName(QStringLiteral("StaticText1"));

  Rotulo(this, QStringLiteral("Nova Data"), 13, QPoint(32, 146));
  m_calendario = new TEditorDeData(this);
  m_calendario->setObjectName(QStringLiteral("Calendario"));
  m_calendario->setToolTip(QStringLiteral("Digite a Nova Data"));
  m_calendario->calendarWidget()->setMinimumDate(QDate(1995, 1, 1));
  m_calendario->setGeometry(180, 140, 140, 28);

  m_ok = new QPushButton(QStringLiteral("&Ok"), this);
  m_ok->setObjectName(QStringLiteral("mBotaoOk"));
  m_ok->setToolTip(QStringLiteral("Confirma a Nova Data"));
  m_ok->setDefault(true);
  m_ok->setGeometry(372, 228, 104, 32);
  m_cancela = new QPushButton(QStringLiteral("&Cancela"), this);
  m_cancela->setObjectName(QStringLiteral("mBotaoCancela"));
  m_cancela->setToolTip(QStringLiteral("Sai Sem Alterar a Data"));
  m_cancela->setGeometry(488, 228, 104, 32);
  connect(m_ok, &QPushButton::clicked, this, &TMudaAData::Confirma);
  connect(m_cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TMudaAData::showEvent(QShowEvent* evento) {
  m_calendario->setDate(DataAtual);
  m_dataAtual->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(DataAtual, QStringLiteral("dddd, d MMMM, yyyy")));
  m_dataAtual->adjustSize();
  m_calendario->setFocus();
  QDialog::showEvent(evento);
}

void TMudaAData::Confirma() {
  // A date still being typed counts as the one the user means.
  m_calendario->interpretText();
  DataAtual = m_calendario->date();
  accept();
}
