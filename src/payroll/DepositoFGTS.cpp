#include "payroll/DepositoFGTS.h"

#include "payroll/NumeroNaMemoria.h"

namespace {

const QChar kCR(13);

}  // namespace

TDepositoFGTS DepositoFGTS(const TDadosDoFGTS& d) {
  TDepositoFGTS r;
  for (std::size_t i = 0; i < r.Areas.size(); ++i)
    r.Areas[i].BaseLiquida = d.Bases[i].BaseCreditos - d.Bases[i].BaseDebitos;
  const TBasesFGTS& bases = d.Bases[0];
  const TAreaDoFGTS& fgts = r.Areas[0];
  r.Memoria = MemoriaM2(bases.BaseCreditos) + QStringLiteral(" - ") + MemoriaM2(bases.BaseDebitos) +
              QStringLiteral(" = ") + MemoriaM2(fgts.BaseLiquida) + kCR;

  const QString categoria = d.Categoria.trimmed();
  TNumeroDecimal taxa = d.Faixas.Localiza(QStringLiteral("3"), fgts.BaseLiquida).Percentual.Decimal();
  if (categoria == QLatin1String("07")) taxa = TNumeroDecimal::DeInteiro(2);  // apprentices
  taxa = (Moeda::DeDecimalMetadeLongeDoZero(taxa, 4) + d.Acrescimo).Decimal();
  // Self-employed workers (individual contributors) have no FGTS at all.
  if (categoria == QLatin1String("11") || categoria == QLatin1String("13")) taxa = TNumeroDecimal();

  for (TAreaDoFGTS& area : r.Areas) {
    area.BaseCalculo = area.BaseLiquida.EhNegativo() ? Moeda() : area.BaseLiquida;
    area.Faixa = QStringLiteral("1");
    area.Percentual = taxa;
    area.ValorCalculado = Moeda::DeDecimalMetadeLongeDoZero(area.BaseCalculo.PercentualExato(taxa), 2);
  }
  r.Memoria += MemoriaM2(fgts.BaseCalculo) + QStringLiteral(" x ") + MemoriaM2(taxa) + QStringLiteral("% = ") +
               MemoriaM2(fgts.ValorCalculado) + kCR;
  return r;
}
