#pragma once

#include <QString>
#include <functional>

class QHBoxLayout;
class QWidget;
class TmBarraVerdeSup;
class TmBotaoFechar;

// The top every window of the program wears: a white background, the green
// bar with its caption, and "| &Fechar" at the bar's right end. `Linha` is the
// bar's row, for windows that add their own buttons before the close button.
struct TCabecalhoDaJanela {
  TmBarraVerdeSup* Barra = nullptr;
  TmBotaoFechar* Fechar = nullptr;
  QHBoxLayout* Linha = nullptr;
};

TCabecalhoDaJanela CriaCabecalhoDaJanela(QWidget* janela, const QString& texto, std::function<void()> aoFechar);
