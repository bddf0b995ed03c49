/*
 * Rounds and formats numbers by first turning them into a TNumeroDecimal, so the decisions are
 * made on decimal digits, and only then returning to a double or to padded text.
 */
#include "foundation/Numeros.h"

#include <cmath>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Valores.h"

namespace {

QString AlinhaADireita(const QString& texto, int largura) {
  return texto.rightJustified(largura, QLatin1Char(' '));
}

}  // namespace

double Arredonda(int casas, double valor) {
  const auto numero = TNumeroDecimal::DeDouble(valor);
  // Infinities and NaN have no decimal form and go back unchanged; ParteInteira does the same.
  if (!numero) return valor;
  return numero->ArredondadoMetadeLongeDoZero(casas).ParaDouble();
}

Moeda Arredonda(int casas, const Moeda& valor) { return valor.ArredondadoMetadeLongeDoZero(casas); }

double ParteInteira(double valor) {
  const auto numero = TNumeroDecimal::DeDouble(valor);
  if (!numero) return valor;
  return numero->TruncadoEm(0).ParaDouble();
}

QString FormataNumero(const QVariant& valor, int largura, int casas) {
  return AlinhaADireita(NumeroDoValor(valor).TextoFixo(casas, QLatin1Char('.')), largura);
}

QString FormataValor(int largura, int casas, double valor) {
  return AlinhaADireita(NumeroDoValor(valor).TextoFixo(casas, QLatin1Char(',')), largura);
}

QString StrZero(const QVariant& valor, int largura) {
  const TNumeroDecimal numero = NumeroDoValor(valor);
  const QString digitos = numero.Absoluto().TextoGeral(QLatin1Char(','));
  // The sign is set apart so the zeros fall between it and the digits: -5 in width 4 is "-005".
  if (numero.EhNegativo()) return QLatin1Char('-') + digitos.rightJustified(largura - 1, QLatin1Char('0'));
  return digitos.rightJustified(largura, QLatin1Char('0'));
}
