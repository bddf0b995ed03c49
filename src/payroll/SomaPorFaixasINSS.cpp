#include "payroll/SomaPorFaixasINSS.h"

#include "payroll/NumeroNaMemoria.h"

namespace {
const QChar kCR(13);
}

TSomaPorFaixasINSS SomaPorFaixasINSS(const Moeda& base, const std::vector<TFaixaProgressivaINSS>& faixas) {
  TSomaPorFaixasINSS soma;
  soma.Base = base.EhNegativo() ? Moeda() : base;
  soma.Memoria = QStringLiteral("Descontos Por Faixa INSS") + kCR;
  Moeda exata;
  for (std::size_t i = 1; i < faixas.size(); ++i) {
    const Moeda anterior = faixas[i - 1].Teto;
    const TFaixaProgressivaINSS& faixa = faixas[i];
    const Moeda largura = faixa.Teto >= soma.Base ? soma.Base - anterior : faixa.Teto - anterior;
    const Moeda resto = soma.Base - (largura + anterior);
    // A width in cents at a rate of two places gives four places: exact here.
    const Moeda parcela = Moeda::DeDecimalMetadeLongeDoZero(largura.PercentualExato(faixa.Percentual.Decimal()), 4);
    exata += parcela;
    soma.Percentual = faixa.Percentual.Decimal();
    soma.Memoria += MemoriaM2(largura) + QStringLiteral(" x ") + MemoriaM2(faixa.Percentual) +
                    QStringLiteral("% = ") + MemoriaM4(parcela) + kCR;
    if (resto.ArredondadoMetadeLongeDoZero(2) <= Moeda()) break;
  }
  // The contribution is the progressive sum itself, rounded once: what the
  // eSocial's totalizer (S-5001) works out from the bases, where cutting each
  // band to the cent would leave up to a cent per band below it.
  soma.Valor = exata.ArredondadoMetadeLongeDoZero(2);
  soma.Memoria += QStringLiteral("TOTAL = ") + MemoriaM4(exata) + QStringLiteral(" = ") + MemoriaM2(soma.Valor) + kCR + kCR;
  return soma;
}
