#pragma once

#include <QList>
#include <QSize>
#include <QStringList>

class QWidget;

// What a clerk at the keyboard finds in a window, for the tests that walk the
// windows the way a clerk does.

// The visible buttons of `janela` that share a mnemonic, one line per letter:
// "g: Gravar, Gera pagamentos". Empty when every mnemonic is unique.
QStringList MnemonicosRepetidos(const QWidget& janela);

// The enabled, visible controls that take typing or a choice (fields, lists,
// dates, numbers, check boxes, grids) that Tab, pressed from the window's
// first control, never reaches (Ctrl+Tab leaves a grid whose cells Tab walks). Each named by its object name (or class).
// Presses at most `maximo` keys.
QStringList CamposForaDoTab(QWidget& janela, int maximo = 300);

// The size the window asks for at the least: its minimum size or its
// layout's minimum, whichever is larger.
QSize TamanhoMinimo(const QWidget& janela);
inline constexpr QSize kTelaPequena{1366, 768};
