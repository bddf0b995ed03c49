#pragma once

#include <QSize>

// Size of the screen the program runs on. The programs set it from the primary
// screen at start-up; tests set the size a case needs. Core code never asks Qt.
QSize TamanhoDaTela();
void DefineTamanhoDaTela(QSize tamanho);
