#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TEditorDeData;

// The small controls every payroll screen builds the same way.
QLabel* Rotulo(QWidget* pai, const QString& texto, const QString& nome = QString());
// A text field wide enough for `caracteres` digits; `soDigitos` takes digits only.
QLineEdit* CampoDeTexto(QWidget* pai, const QString& nome, int caracteres, bool soDigitos = false);
// The program's date field under its name.
TEditorDeData* CampoDeData(QWidget* pai, const char* nome);
// A label over its field in rows of two, the field `colunas` wide.
void RotuloSobreOCampo(QGridLayout* grade, int linha, int coluna, QLabel* rotulo, QWidget* campo, int colunas = 1);
void Negrito(QWidget* controle);
