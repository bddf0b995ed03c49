#include <gtest/gtest.h>

#include "payroll/FeriasNosMeses.h"
#include "payroll/Lancamento.h"

namespace {

Moeda M(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }
QDate D(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), "dd/MM/yyyy"); }

// Each month's part is its days' share rounded to the cent, the last month
// what the others left: the parts add up to the whole even where every
// share rounds up.
TEST(FeriasNosMeses, PartesPelosDiasEOUltimoMesFicaComOResto) {
  struct {
    const char *inicio, *fim, *competencia, *total;
    QStringList partes;  // AAAAMM:dias:data dos lançamentos:parte
  } const casos[] = {
      {"31/01/2023", "01/03/2023", "202301", "100.00",
       {"202301:1:31/01/2023:3.33", "202302:28:01/02/2023:93.33", "202303:1:01/03/2023:3.34"}},
      {"20/03/2024", "08/04/2024", "202403", "1000.00", {"202403:12:20/03/2024:600.00", "202404:8:08/04/2024:400.00"}},
      // Both halves of 0,05 round up; the second takes 0,02.
      {"31/01/2024", "01/02/2024", "202401", "0.05", {"202401:1:31/01/2024:0.03", "202402:1:01/02/2024:0.02"}},
      // Paid in the month before: no month is the competence's.
      {"01/03/2024", "30/03/2024", "202402", "3000.00", {"202403:30:30/03/2024:3000.00"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicio);
    const TFeriasNosMeses ferias(D(c.inicio), D(c.fim), QString::fromLatin1(c.competencia));
    QStringList partes;
    for (int i = 0; i < static_cast<int>(ferias.Meses().size()); ++i) {
      const TMesDoGozo& m = ferias.Meses()[static_cast<std::size_t>(i)];
      partes << QStringLiteral("%1:%2:%3:%4")
                    .arg(m.AnoMes)
                    .arg(m.Dias)
                    .arg(m.DataDosLancamentos.toString("dd/MM/yyyy"), ferias.Parte(M(c.total), i).Texto(2, QLatin1Char('.')));
    }
    EXPECT_EQ(partes, c.partes);
  }
}

// The amounts carried from the vacation, each by the incidence of its own
// entries: the doubled part (811, 906) pays income tax only, the days sold
// (940, 941) nothing, a discount lowers what it is marked for, and the
// calculation's own entries are never part of the pay.
TEST(FeriasNosMeses, ValoresPelaIncidenciaDeCadaLancamento) {
  std::vector<std::unique_ptr<TClssLancamento>> lancamentos;
  const auto lanca = [&](int codigo, const char* tipo, const char* inss, const char* irrf, const char* valor) {
    auto l = std::make_unique<TClssLancamento>();
    l->Evento.DefineCodigoSemProcurar(codigo);
    l->TIPO = QString::fromLatin1(tipo);
    l->INSS = QString::fromLatin1(inss);
    l->IRRF = QString::fromLatin1(irrf);
    l->VALOR = M(valor);
    lancamentos.push_back(std::move(l));
  };
  lanca(809, "P", "S", "S", "3000.00");
  lanca(811, "P", "N", "S", "3000.00");
  lanca(905, "P", "S", "S", "1000.00");
  lanca(906, "P", "N", "S", "1000.00");
  lanca(940, "P", "S", "S", "1500.00");  // marked by mistake: still no tax
  lanca(941, "P", "N", "N", "500.00");
  lanca(850, "D", "S", "N", "100.00");
  lanca(923, "D", "N", "N", "373.41");
  lanca(973, "D", "N", "N", "1124.29");
  const TValoresDasFerias v = ValoresDasFerias(lancamentos);
  EXPECT_EQ(v.Ferias, M("2900.00"));
  EXPECT_EQ(v.Terco, M("1000.00"));
  EXPECT_EQ(v.FeriasNoIRRF, M("6000.00"));
  EXPECT_EQ(v.TercoNoIRRF, M("2000.00"));
  EXPECT_EQ(v.Abono, M("1500.00"));
  EXPECT_EQ(v.TercoDoAbono, M("500.00"));
}

}  // namespace
