#include "payroll/RedutorIRRF.h"

#include <algorithm>

#include "foundation/NumeroDecimal.h"

namespace {

struct TRedutor {
  int ano, mes;                 // in force from the first day of this month
  qint64 limiteIntegral;        // income up to it: the whole reduction (centavos)
  qint64 reducaoIntegral;       // the most it takes off (centavos)
  qint64 limiteParcial;         // income up to it: the decreasing reduction (centavos)
  qint64 parcelaFixa;           // the decreasing reduction's fixed part (centavos)
  const char* coeficiente;      // the decreasing reduction's factor of the income
};

constexpr TRedutor kRedutores[] = {
    {2026, 1, 500000, 31289, 735000, 97862, "0.133145"},  // Lei 15.270/2025
};

}  // namespace

Moeda RedutorIRRF(const QDate& dataFinal, const Moeda& rendimento, const Moeda& imposto) {
  const TRedutor* vigente = nullptr;
  for (const TRedutor& r : kRedutores)
    if (dataFinal >= QDate(r.ano, r.mes, 1)) vigente = &r;
  if (vigente == nullptr || imposto <= Moeda()) return Moeda();
  Moeda reducao;
  if (rendimento <= Moeda::DeCentavos(vigente->limiteIntegral)) {
    reducao = Moeda::DeCentavos(vigente->reducaoIntegral);
  } else if (rendimento <= Moeda::DeCentavos(vigente->limiteParcial)) {
    const TNumeroDecimal fator = *TNumeroDecimal::DeTexto(QString::fromLatin1(vigente->coeficiente));
    reducao = Moeda::DeCentavos(vigente->parcelaFixa) -
              Moeda::DeDecimalMetadeLongeDoZero(rendimento.ProdutoExato(fator), 2);
  }
  return std::clamp(reducao, Moeda(), imposto);
}
