#include "payroll/forms/ControlesDaTela.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

QLabel* Rotulo(QWidget* pai, const QString& texto, const QString& nome) {
  auto* rotulo = new QLabel(texto, pai);
  if (!nome.isEmpty()) rotulo->setObjectName(nome);
  return rotulo;
}

QLineEdit* CampoDeTexto(QWidget* pai, const QString& nome, int caracteres, bool soDigitos) {
  auto* campo = new QLineEdit(pai);
  campo->setObjectName(nome);
  campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(QLatin1Char('0')) * caracteres + 14);
  if (soDigitos)
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), campo));
  return campo;
}
