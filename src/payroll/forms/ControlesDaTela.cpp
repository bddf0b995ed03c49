/*
 * Builds the labels, text fields and date fields that payroll screens share, and places them on a
 * grid. Each new widget gets pai as its Qt parent, which then owns and frees it.
 */
#include "payroll/forms/ControlesDaTela.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "foundation/forms/EditorDeData.h"

QLabel* Rotulo(QWidget* pai, const QString& texto, const QString& nome) {
  auto* rotulo = new QLabel(texto, pai);
  if (!nome.isEmpty()) rotulo->setObjectName(nome);
  return rotulo;
}

QLineEdit* CampoDeTexto(QWidget* pai, const QString& nome, int caracteres, bool soDigitos) {
  auto* campo = new QLineEdit(pai);
  campo->setObjectName(nome);
  campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(QLatin1Char('0')) * caracteres + 14);
  // The pattern also accepts an empty field, so callers must cope with no digits at all.
  if (soDigitos)
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), campo));
  return campo;
}

TEditorDeData* CampoDeData(QWidget* pai, const char* nome) {
  auto* data = new TEditorDeData(pai);
  data->setObjectName(QString::fromLatin1(nome));
  return data;
}

void RotuloSobreOCampo(QGridLayout* grade, int linha, int coluna, QLabel* rotulo, QWidget* campo, int colunas) {
  // Each logical row takes two grid rows: linha 3 puts the label in row 6 and its field in row 7.
  grade->addWidget(rotulo, linha * 2, coluna, 1, colunas);
  grade->addWidget(campo, linha * 2 + 1, coluna, 1, colunas);
}

void Negrito(QWidget* controle) {
  QFont fonte = controle->font();
  fonte.setBold(true);
  controle->setFont(fonte);
}
