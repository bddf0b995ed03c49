#include "payroll/SomaPorFaixasINSS.h"

#include "payroll/NumeroNaMemoria.h"

namespace {
const QChar kCR(13);
}

TSomaPorFaixasINSS SomaPorFaixasINSS(const Moeda& base, const std::vector<TFaixaProgressivaINSS>& faixas) {
  TSomaPorFaixasINSS soma;
  soma.Base = base.EhNegativo() ? Moeda() : base;
  soma.Memoria = QStringLiteral("Descontos Por Faixa INSS") + kCR;
  for (std::size_t i = 1; i < faixas.size(); ++i) {
    const Moeda anterior = faixas[i - 1].Teto;
    const TFaixaProgressivaINSS& faixa = faixas[i];
    const Moeda largura = faixa.Teto >= soma.Base ? soma.Base - anterior : faixa.Teto - anterior;
    const Moeda resto = soma.Base - (largura + anterior);
    const Moeda parcela =
        Moeda::DeDecimalQuatroCasasETruncadoEmDuas(largura.PercentualExato(faixa.Percentual.Decimal()));
    soma.Valor += parcela;
    soma.Percentual = faixa.Percentual.Decimal();
    soma.Memoria += MemoriaM2(largura) + QStringLiteral(" x ") + MemoriaM2(faixa.Percentual) +
                    QStringLiteral("% = ") + MemoriaM2(parcela) + kCR;
    if (resto.ArredondadoMetadeLongeDoZero(2) <= Moeda()) break;
  }
  soma.Memoria += QStringLiteral("TOTAL = ") + MemoriaM2(soma.Valor) + kCR + kCR;
  return soma;
}
