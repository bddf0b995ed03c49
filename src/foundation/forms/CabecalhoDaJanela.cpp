#include "foundation/forms/CabecalhoDaJanela.h"

#include <QHBoxLayout>
#include <QPalette>

#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"

TCabecalhoDaJanela CriaCabecalhoDaJanela(QWidget* janela, const QString& texto, std::function<void()> aoFechar) {
  janela->setAutoFillBackground(true);
  QPalette paleta = janela->palette();
  paleta.setColor(QPalette::Window, Qt::white);
  janela->setPalette(paleta);

  TCabecalhoDaJanela c;
  c.Barra = new TmBarraVerdeSup(janela);
  c.Barra->setObjectName(QStringLiteral("mBarraVerdeSup"));
  c.Barra->SetCabecalhoTexto(texto);
  c.Fechar = new TmBotaoFechar(c.Barra);
  c.Fechar->setObjectName(QStringLiteral("mBotaoFechar"));
  c.Fechar->CabecalhoTexto = QStringLiteral("| &Fechar");
  QObject::connect(c.Fechar, &TmBotaoFechar::Clicado, janela, std::move(aoFechar));
  c.Linha = new QHBoxLayout(c.Barra);
  c.Linha->setContentsMargins(0, 0, 8, 0);
  c.Linha->addStretch();
  c.Linha->addWidget(c.Fechar);
  return c;
}
