#include "payroll/forms/FormatosDaTela.h"

#include <QLineEdit>
#include <QRegularExpression>

#include "foundation/DataZero.h"
#include "foundation/FormatoPorPadrao.h"
#include "foundation/Valores.h"

QString TextoDoValor(const Moeda& valor) { return valor.Texto(2, QLatin1Char(',')); }

QString TextoComMilhares(const Moeda& valor) {
  return FormataPorPadrao(valor.Decimal(), u",0.00", QLatin1Char('.'), QLatin1Char(','));
}

QString TextoDaData(const QDate& data) {
  return data.isValid() && !EhDataZero(data) ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

Moeda ValorDoCampo(const QLineEdit& campo) { return ValorEmMoeda(campo.text().trimmed()); }

bool EhTextoDeValor(const QString& texto) {
  // Thousands by "." with the decimal comma, or a bare number with either separator.
  static const QRegularExpression kValor(
      QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+(,\\d{0,4})?|\\d*([.,]\\d{0,4})?)$"));
  return kValor.match(texto.trimmed()).hasMatch();
}

QString TextoQueNaoEhValor(const QString& rotulo, const QString& texto) {
  return QStringLiteral("Erro: %1: \"%2\" não é um valor!").arg(rotulo, texto.trimmed());
}

int InteiroDoCampo(const QLineEdit& campo) { return static_cast<int>(ValorInteiro(campo.text().trimmed())); }
