#include <gtest/gtest.h>

#include "foundation/FormatoPorPadrao.h"

namespace {

TNumeroDecimal N(const char* texto) { return TNumeroDecimal::DeTexto(QString::fromLatin1(texto)).value(); }

TEST(FormatoPorPadrao, PadroesDaMemoriaNoFormatoBrasileiro) {
  struct Caso {
    const char* valor;
    const char* padrao;
    const char* esperado;
  };
  const Caso casos[] = {
      {"1500", "#,##0.00", "1.500,00"},
      {"1234567.891", "#,##0.00", "1.234.567,89"},
      {"999", "#,##0.00", "999,00"},
      {"0", "#,##0.00", "0,00"},
      {"0.5", "#,##0.00", "0,50"},
      {"-1234.5", "#,##0.00", "-1.234,50"},
      // Halves away from zero, and a carry that reaches a new group.
      {"0.005", "#,##0.00", "0,01"},
      {"-0.005", "#,##0.00", "-0,01"},
      {"999999.995", "#,##0.00", "1.000.000,00"},
      // A value that rounds to zero has no sign.
      {"-0.004", "#,##0.00", "0,00"},
      {"10", "#,##0.000000", "10,000000"},
      {"15.1234565", "#,##0.000000", "15,123457"},
      {"150", "#,##0.00%", "150,00%"},
      {"2.5", "#,##0.00%", "2,50%"},
      {"1500", "###0.00", "1500,00"},
      {"1234567.5", "###0.00", "1234567,50"},
      {"0.5", "###0.00", "0,50"},
      // Optional digits: "#" shows a digit only when there is one.
      {"1.5", "0.##", "1,5"},
      {"2", "0.##", "2"},
      {"0.5", "#.##", ",5"},
      {"7", "R$ #,##0", "R$ 7"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FormataPorPadrao(N(c.valor), QString::fromLatin1(c.padrao), QLatin1Char('.'), QLatin1Char(',')),
              QString::fromLatin1(c.esperado))
        << c.valor << " " << c.padrao;
}

// The separators are the caller's: the same picture writes other formats.
TEST(FormatoPorPadrao, SeparadoresSaoArgumentos) {
  EXPECT_EQ(FormataPorPadrao(N("1234567.5"), u"#,##0.00", QLatin1Char(','), QLatin1Char('.')), "1,234,567.50");
  EXPECT_EQ(FormataPorPadrao(N("1234567.5"), u"#,##0.00", QLatin1Char(' '), QLatin1Char(',')), "1 234 567,50");
}

// The grids' display formats: a picture for positives, one for negatives
// (its own sign or none) and what zero shows.
TEST(FormatoPorPadrao, FormatoDeTresSecoesDasGrades) {
  struct Caso {
    const char* valor;
    const char* formato;
    const char* esperado;
  };
  const Caso casos[] = {
      {"3204.55", " ,0.00; ,0.00; ", " 3.204,55"},
      {"-12.5", " ,0.00; ,0.00; ", " 12,50"},
      {"0", " ,0.00; ,0.00; ", " "},
      // Zero is what rounds to zero at the positive picture's decimals.
      {"0.004", ",0.00;,0.00; ", " "},
      {"0.005", ",0.00;,0.00; ", "0,01"},
      {"-5", ",0.00;(,0.00)", "(5,00)"},
      // One picture keeps the sign; an empty section falls back to the first.
      {"-1234.5", ",0.00", "-1.234,50"},
      {"-7", ",0.00;;zero", "-7,00"},
      {"0", ",0.00;;", "0,00"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FormataPorSecoes(N(c.valor), QString::fromLatin1(c.formato), QLatin1Char('.'), QLatin1Char(',')),
              QString::fromLatin1(c.esperado))
        << c.valor << " [" << c.formato << "]";
}

}  // namespace
