#include "registers/CodigoDaEmpresaNaGrade.h"

TClssValidacao ValidaCodigoDaEmpresa(const QVariant& valor) {
  TClssValidacao resultado;
  const QString texto = valor.isNull() ? QString() : valor.toString();
  const QString aparado = texto.trimmed();
  if (aparado.isEmpty() || aparado.contains(QLatin1Char(' ')) || aparado.size() < 3) {
    resultado.Valido = false;
    resultado.Mensagem = QStringLiteral("Erro: Codigo ") + texto + QStringLiteral(" Inválido!");
  }
  return resultado;
}
