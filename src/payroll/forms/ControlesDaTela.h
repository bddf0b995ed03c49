#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The small controls every payroll screen builds the same way.
QLabel* Rotulo(QWidget* pai, const QString& texto, const QString& nome = QString());
// A text field wide enough for `caracteres` digits; `soDigitos` takes digits only.
QLineEdit* CampoDeTexto(QWidget* pai, const QString& nome, int caracteres, bool soDigitos = false);
