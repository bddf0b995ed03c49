#include "payroll/forms/FormatosDaTela.h"

#include <QLineEdit>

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

int InteiroDoCampo(const QLineEdit& campo) { return static_cast<int>(ValorInteiro(campo.text().trimmed())); }
