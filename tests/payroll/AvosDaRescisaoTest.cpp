#include <gtest/gtest.h>

#include "payroll/AvosDaRescisao.h"

namespace {

using namespace AvosDaRescisao;

QDate D(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), "dd/MM/yyyy"); }

TEST(AvosDaRescisao, DecimoTerceiroProporcionalDoAnoOuDaAdmissao) {
  struct {
    const char* admissao;
    const char* desligamento;
    int avos;
    const char* linha;
  } const casos[] = {
      {"15/03/2024", "20/11/2024", 9, "13° Proporcional de 15/03/2024 a 20/11/2024 - 9 avo(s)"},
      {"01/01/2024", "20/11/2024", 11, "13° Proporcional de 01/01/2024 a 20/11/2024 - 11 avo(s)"},
      {"10/05/2015", "10/02/2024", 1, "13° Proporcional de 01/01/2024 a 10/02/2024 - 1 avo(s)"},
      {"10/05/2015", "15/02/2024", 2, "13° Proporcional de 01/01/2024 a 15/02/2024 - 2 avo(s)"},
  };
  for (const auto& c : casos) {
    QStringList linhas;
    EXPECT_EQ(ContaAvos13Proporcional(D(c.admissao), D(c.desligamento), linhas), c.avos) << c.linha;
    EXPECT_EQ(linhas, QStringList({"13° SALARIO", c.linha}));
  }
}

TEST(AvosDaRescisao, DecimoTerceiroIndenizadoIncluiOMesDeMenosDeQuinzeDias) {
  struct {
    const char* desligamento;
    const char* fimProjetado;
    int diasDeAviso;
    int avos;
    QStringList linhas;
  } const casos[] = {
      // Ten days worked in March: the notice completes March.
      {"10/03/2024", "09/04/2024", 30, 1, {"13° INDENIZADO", "13° Indenizado: de 01/03/2024 a 09/04/2024 - 1 avo(s)"}},
      {"20/03/2024", "19/04/2024", 30, 1, {"13° INDENIZADO", "13° Indenizado: de 01/04/2024 a 19/04/2024 - 1 avo(s)"}},
      {"20/03/2024", "04/05/2024", 45, 1, {"13° INDENIZADO", "13° Indenizado: de 01/04/2024 a 04/05/2024 - 1 avo(s)"}},
      {"01/03/2024", "30/05/2024", 90, 3, {"13° INDENIZADO", "13° Indenizado: de 01/03/2024 a 30/05/2024 - 3 avo(s)"}},
      {"20/03/2024", "20/03/2024", 0, 0, {"13° INDENIZADO"}},
  };
  for (const auto& c : casos) {
    QStringList linhas;
    EXPECT_EQ(ContaAvos13Indenizado(D("10/05/2015"), D(c.desligamento), D(c.fimProjetado), c.diasDeAviso, linhas),
              c.avos)
        << c.desligamento;
    EXPECT_EQ(linhas, c.linhas);
  }
  // Admitted in the termination month: the count starts at the admission.
  QStringList linhas;
  EXPECT_EQ(ContaAvos13Indenizado(D("05/03/2024"), D("10/03/2024"), D("09/04/2024"), 30, linhas), 1);
  EXPECT_EQ(linhas.last(), "13° Indenizado: de 05/03/2024 a 09/04/2024 - 1 avo(s)");
}

TEST(AvosDaRescisao, FeriasProporcionaisMesAMesMaisOAvoDaFracao) {
  struct {
    const char* inicio;
    const char* desligamento;
    int avos;
    QStringList linhas;
  } const casos[] = {
      {"15/03/2024", "20/11/2024", 8,
       {"Ferias Proporcionais de 15/03/2024 a 14/11/2024 - 8 avo(s)",
        "Ferias Proporcionais de 15/11/2024 a 20/11/2024 - 6 dia(s)"}},
      // 17 days over two calendar months: one more avo all the same.
      {"25/01/2024", "12/03/2024", 2,
       {"Ferias Proporcionais de 25/01/2024 a 24/02/2024 - 1 avo(s)",
        "Ferias Proporcionais de 25/02/2024 a 12/03/2024 - 17 dia(s)",
        "Tem direito a mais um avo porporcional por 17 dias trabalhados."}},
      {"25/01/2024", "09/03/2024", 1,
       {"Ferias Proporcionais de 25/01/2024 a 24/02/2024 - 1 avo(s)",
        "Ferias Proporcionais de 25/02/2024 a 09/03/2024 - 14 dia(s)"}},
      // Ending the day before a month boundary completes that month.
      {"15/03/2024", "14/11/2024", 8, {"Ferias Proporcionais de 15/03/2024 a 14/11/2024 - 8 avo(s)"}},
      {"15/03/2024", "15/11/2024", 8,
       {"Ferias Proporcionais de 15/03/2024 a 14/11/2024 - 8 avo(s)",
        "Ferias Proporcionais de 15/11/2024 a 15/11/2024 - 1 dia(s)"}},
      // A start on the 31st steps on each month's last day.
      {"31/01/2024", "15/04/2024", 3,
       {"Ferias Proporcionais de 31/01/2024 a 30/03/2024 - 2 avo(s)",
        "Ferias Proporcionais de 31/03/2024 a 15/04/2024 - 16 dia(s)",
        "Tem direito a mais um avo porporcional por 16 dias trabalhados."}},
      // Not one month yet.
      {"01/03/2024", "20/03/2024", 1,
       {"Ferias Proporcionais de 01/03/2024 a 20/03/2024 - 20 dia(s)",
        "Tem direito a mais um avo porporcional por 20 dias trabalhados."}},
      {"01/03/2024", "10/03/2024", 0, {"Ferias Proporcionais de 01/03/2024 a 10/03/2024 - 10 dia(s)"}},
  };
  for (const auto& c : casos) {
    QStringList linhas;
    EXPECT_EQ(ContaAvosFeriasProporcionais(D(c.inicio), D(c.desligamento), linhas), c.avos)
        << c.inicio << " a " << c.desligamento;
    EXPECT_EQ(linhas, c.linhas);
  }
}

// The notice counts as service: the open period counted to the projected end,
// less what the termination already paid.
TEST(AvosDaRescisao, FeriasIndenizadasSaoOQueOAvisoAcrescentaAoPeriodoAberto) {
  struct {
    const char* inicio;  // of the acquisition period open at the termination
    const char* desligamento;
    const char* fimProjetado;
    int avos;
    QStringList linhas;
  } const casos[] = {
      {"10/03/2024", "20/05/2024", "19/06/2024", 1,
       {"FERIAS INDENIZADAS", "Ferias Indenizadas: de 10/05/2024 a 09/06/2024 - 1 avo(s)",
        "Ferias Residuais Indenizadas: de 10/06/2024 a 19/06/2024 - 10 dias - 0 avo(s)"}},
      // The 19 days of May already earned their avo: the notice adds June's 18.
      {"10/03/2024", "28/05/2024", "27/06/2024", 1,
       {"FERIAS INDENIZADAS", "Ferias Residuais Indenizadas: de 10/06/2024 a 27/06/2024 - 18 dias - 1 avo(s)"}},
      {"10/03/2024", "05/05/2024", "18/07/2024", 2,
       {"FERIAS INDENIZADAS", "Ferias Indenizadas: de 10/05/2024 a 09/07/2024 - 2 avo(s)",
        "Ferias Residuais Indenizadas: de 10/07/2024 a 18/07/2024 - 9 dias - 0 avo(s)"}},
      // Twelve days worked in the month that starts on 25/01: the notice
      // completes it and earns the next with 20 days.
      {"25/01/2024", "05/02/2024", "15/03/2024", 2,
       {"FERIAS INDENIZADAS", "Ferias Indenizadas: de 25/01/2024 a 24/02/2024 - 1 avo(s)",
        "Ferias Residuais Indenizadas: de 25/02/2024 a 15/03/2024 - 20 dias - 1 avo(s)"}},
      // The month ending on 24/03 runs past the projected end: 11 days earn nothing.
      {"25/01/2024", "27/01/2024", "06/03/2024", 1,
       {"FERIAS INDENIZADAS", "Ferias Indenizadas: de 25/01/2024 a 24/02/2024 - 1 avo(s)",
        "Ferias Residuais Indenizadas: de 25/02/2024 a 06/03/2024 - 11 dias - 0 avo(s)"}},
      {"25/01/2024", "10/02/2024", "20/03/2024", 1,
       {"FERIAS INDENIZADAS", "Ferias Residuais Indenizadas: de 25/02/2024 a 20/03/2024 - 25 dias - 1 avo(s)"}},
      // A notice that completes the period and runs into the next one.
      {"25/01/2023", "10/01/2024", "20/02/2024", 1,
       {"FERIAS INDENIZADAS", "Ferias Residuais Indenizadas: de 25/01/2024 a 20/02/2024 - 27 dias - 1 avo(s)"}},
      // A projected end that closes a month exactly.
      {"25/01/2024", "05/02/2024", "24/03/2024", 2,
       {"FERIAS INDENIZADAS", "Ferias Indenizadas: de 25/01/2024 a 24/03/2024 - 2 avo(s)"}},
      // No notice days: nothing.
      {"25/01/2024", "10/02/2024", "10/02/2024", 0, {"FERIAS INDENIZADAS"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.inicio) + " " + c.desligamento + " " + c.fimProjetado);
    QStringList linhas;
    const int avos = ContaAvosFeriasIndenizadas(D(c.inicio), D(c.desligamento), D(c.fimProjetado), linhas);
    EXPECT_EQ(avos, c.avos);
    EXPECT_EQ(linhas, c.linhas);
    // Together with the proportional avos: the period counted to the projected end.
    QStringList ignoradas;
    EXPECT_EQ(ContaAvosFeriasProporcionais(D(c.inicio), D(c.desligamento), ignoradas) + avos,
              ContaAvosFeriasProporcionais(D(c.inicio), D(c.fimProjetado), ignoradas));
    // Every span shown starts before it ends and ends by the projected end.
    for (const QString& linha : linhas.mid(1)) {
      const QStringList datas = linha.section(QStringLiteral(": de "), 1).split(QStringLiteral(" - ")).value(0).split(
          QStringLiteral(" a "));
      ASSERT_EQ(datas.size(), 2) << qPrintable(linha);
      EXPECT_LE(D(qPrintable(datas[0])), D(qPrintable(datas[1]))) << qPrintable(linha);
      EXPECT_LE(D(qPrintable(datas[1])), D(c.fimProjetado)) << qPrintable(linha);
    }
  }
}

}  // namespace
