#include "payroll/NumeroNaMemoria.h"

namespace {

// "-1234567,89" -> "-1.234.567,89"
QString Agrupa(const QString& texto) {
  const bool negativo = texto.startsWith(QLatin1Char('-'));
  QString corpo = negativo ? texto.mid(1) : texto;
  const int virgula = corpo.indexOf(QLatin1Char(','));
  QString inteiros = virgula < 0 ? corpo : corpo.left(virgula);
  const QString decimais = virgula < 0 ? QString() : corpo.mid(virgula);
  for (int i = inteiros.size() - 3; i > 0; i -= 3) inteiros.insert(i, QLatin1Char('.'));
  return (negativo ? QStringLiteral("-") : QString()) + inteiros + decimais;
}

}  // namespace

QString MemoriaM2(const TNumeroDecimal& valor) {
  const TNumeroDecimal arredondado = valor.ArredondadoMetadeLongeDoZero(2);
  // No "-0,00" for a tiny negative value.
  return Agrupa((arredondado.EhZero() ? TNumeroDecimal() : arredondado).TextoFixo(2, QLatin1Char(',')));
}

QString MemoriaM2(const Moeda& valor) { return MemoriaM2(valor.Decimal()); }

QString MemoriaM6(const TNumeroDecimal& valor) {
  const TNumeroDecimal arredondado = valor.ArredondadoMetadeLongeDoZero(6);
  return Agrupa((arredondado.EhZero() ? TNumeroDecimal() : arredondado).TextoFixo(6, QLatin1Char(',')));
}

QString MemoriaInteiro(qint64 valor) { return Agrupa(QString::number(valor)); }
