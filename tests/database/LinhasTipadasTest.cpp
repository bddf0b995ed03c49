#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "database/LinhasTipadas.h"

namespace {

using T = TLinhasTipadas::TTipo;
constexpr qint64 kMenor = std::numeric_limits<qint64>::min();
constexpr qint64 kMaior = std::numeric_limits<qint64>::max();
constexpr int kLinhas = 3 * 1024 + 37;  // past two blocks' ends, the last one part-filled

// Each column's value in row `k`, Null as nothing: numbers that need from no
// byte to all eight from their block's smallest, a column Null through a
// whole block, texts empty, repeated down the column, as long as a column
// holds, padded with blanks or only blanks, and cut to their column's
// characters.
std::optional<qint64> Numero(int k, int coluna) {
  switch (coluna) {
    case 0: return k;
    case 1: {  // the extremes, Nulls among them; constant in the second block
      if (k / 1024 == 1) return 42;
      if (k % 7 == 0) return std::nullopt;
      static const qint64 valores[] = {kMenor, kMaior, 0, -1, 255, 256, 65535, -65536};
      return valores[k % 8];
    }
    case 2: {  // Null through the second block and on every third row elsewhere
      if (k / 1024 == 1 || k % 3 == 0) return std::nullopt;
      return -k;
    }
    default: return std::nullopt;
  }
}

QString Texto(int k) {
  if (k % 5 == 0) return QString();
  if (k % 97 == 1) return QString(30000, QChar(0xE9));  // two bytes a character: sixty thousand
  if (k % 13 == 2) return QStringLiteral(" a  b   ");      // a CHAR's padding
  if (k % 17 == 3) return QString(9, QLatin1Char(' '));
  return QStringLiteral("trabalhador %1").arg(k / 6);   // runs of the same text
}

std::optional<double> Duplo(int k) {
  if (k % 11 == 0) return std::nullopt;
  static const double valores[] = {-0.0, 1e300, -1e-300, 0.5, std::numeric_limits<double>::infinity()};
  return valores[k % 5];
}

// `omitidas`: the columns marked as read by no one.
TLinhasTipadas Preenchidas(int linhas, const std::vector<int>& omitidas = {}) {
  std::vector<TLinhasTipadas::TColunaTipada> colunas{{"K", T::Inteiro, 0, 0},   {"L", T::InteiroLongo, 0, 0},
                                                     {"N", T::Escalado, 2, 0},  {"T", T::Texto, 0, 0},
                                                     {"C", T::Texto, 0, 3},     {"D", T::Duplo, 0, 0}};
  for (const int c : omitidas) colunas[size_t(c)].Omitida = true;
  TLinhasTipadas tipadas(std::move(colunas));
  for (int k = 0; k < linhas; ++k) {
    tipadas.NovaLinha();
    for (int c = 0; c < 3; ++c) {
      if (const std::optional<qint64> n = Numero(k, c))
        tipadas.PoeNumero(*n);
      else
        tipadas.PoeNula();
    }
    const QByteArray texto = Texto(k).toUtf8();
    tipadas.PoeTexto(texto.constData(), int(texto.size()));
    const QByteArray cortado = (k % 2 ? QStringLiteral("Çãoxyz") : QStringLiteral("ab  cd")).toUtf8();
    tipadas.PoeTexto(cortado.constData(), int(cortado.size()));
    if (const std::optional<double> d = Duplo(k))
      tipadas.PoeDuplo(*d);
    else
      tipadas.PoeNula();
  }
  return tipadas;
}

// Every cell comes back as it was put, on either side of each block's end
// and in the block still being filled.
TEST(LinhasTipadas, CadaCelulaVoltaComoFoiPostaEmQualquerBloco) {
  for (const int linhas : {1, 1024, 1025, kLinhas}) {
    const TLinhasTipadas tipadas = Preenchidas(linhas);
    ASSERT_EQ(tipadas.Quantidade(), linhas);
    for (int k = 0; k < linhas; ++k) {
      for (int c = 0; c < 3; ++c) {
        const std::optional<qint64> esperado = Numero(k, c);
        ASSERT_EQ(tipadas.Nula(k, c), !esperado.has_value()) << linhas << " " << k << " " << c;
        if (esperado) {
          ASSERT_EQ(tipadas.Numero(k, c), *esperado) << linhas << " " << k << " " << c;
        }
      }
      ASSERT_FALSE(tipadas.Nula(k, 3));
      ASSERT_EQ(tipadas.Texto(k, 3), Texto(k)) << k;
      ASSERT_EQ(tipadas.Texto(k, 4), k % 2 ? QStringLiteral("Ção") : QStringLiteral("ab ")) << k;
      const std::optional<double> d = Duplo(k);
      ASSERT_EQ(tipadas.Nula(k, 5), !d.has_value()) << k;
      if (d) {
        const double lido = tipadas.Duplo(k, 5);
        ASSERT_EQ(std::memcmp(&lido, &*d, sizeof lido), 0) << k;
      }
    }
  }
}

// A column read by no one (a number column with Nulls among its values and
// a text column) is Null on every row, in the full blocks and in the one
// being filled, and the columns beside it come back as they were put.
TEST(LinhasTipadas, ColunasOmitidasSaoNulasEAsOutrasVoltamComoForamPostas) {
  const TLinhasTipadas inteiras = Preenchidas(kLinhas);
  const TLinhasTipadas omitidas = Preenchidas(kLinhas, {1, 3});
  ASSERT_EQ(omitidas.Quantidade(), kLinhas);
  for (int k = 0; k < kLinhas; ++k) {
    for (int c = 0; c < 6; ++c) {
      const bool omitida = c == 1 || c == 3;
      ASSERT_EQ(omitidas.Nula(k, c), omitida || inteiras.Nula(k, c)) << k << " " << c;
      if (omitida) {
        ASSERT_FALSE(omitidas.Valor(k, c).isValid()) << k << " " << c;
        continue;
      }
      ASSERT_EQ(omitidas.Valor(k, c), inteiras.Valor(k, c)) << k << " " << c;
    }
  }
}

// Texts repeated away from their runs are kept once per column and named
// again: each comes back as it was put, the same words with other trailing
// blanks as themselves, past the growth of a column's table (hundreds of
// texts) and in a column of texts that never repeat (whose table is let go).
TEST(LinhasTipadas, TextosRepetidosLongeDaSequenciaVoltamComoForamPostos) {
  const auto repetido = [](int k) {
    const int i = k % 600;
    return QStringLiteral("evento %1").arg(i % 300) + (i < 300 ? QString() : QStringLiteral("  "));
  };
  const auto unico = [](int k) { return QStringLiteral("único %1").arg(k); };
  TLinhasTipadas tipadas({{"R", T::Texto, 0, 0}, {"U", T::Texto, 0, 0}, {"C", T::Texto, 0, 12}});
  constexpr int kQuantas = 9000;
  for (int k = 0; k < kQuantas; ++k) {
    tipadas.NovaLinha();
    for (const QString& texto : {repetido(k), unico(k), repetido(k * 7)}) {
      const QByteArray bytes = texto.toUtf8();
      tipadas.PoeTexto(bytes.constData(), int(bytes.size()));
    }
  }
  for (int k = 0; k < kQuantas; ++k) {
    ASSERT_EQ(tipadas.Texto(k, 0), repetido(k)) << k;
    ASSERT_EQ(tipadas.Texto(k, 1), unico(k)) << k;
    ASSERT_EQ(tipadas.Texto(k, 2), repetido(k * 7).left(12)) << k;
  }
}

// What a dataset takes from a cell: the scaled number as its exact text, a
// Null as an invalid value, the empty text as an empty (not Null) one.
TEST(LinhasTipadas, ValorDaCelula) {
  const TLinhasTipadas tipadas = Preenchidas(2100);
  EXPECT_EQ(tipadas.Valor(1, 2), QVariant(QStringLiteral("-0.01")));
  EXPECT_EQ(tipadas.Valor(2050, 2), QVariant(QStringLiteral("-20.50")));
  EXPECT_FALSE(tipadas.Valor(1024, 2).isValid());
  EXPECT_EQ(tipadas.Valor(1, 1), QVariant(qlonglong(kMaior)));
  EXPECT_EQ(tipadas.Valor(1024, 1), QVariant(qlonglong(42)));
  const QVariant vazio = tipadas.Valor(1025, 3);
  EXPECT_TRUE(vazio.isValid());
  EXPECT_EQ(vazio.toString(), QString());
}

// A NUMERIC's stored integer as the text a dataset keeps for it.
TEST(LinhasTipadas, TextoDecimalExatoDeCadaEscala) {
  const struct {
    qint64 inteiro;
    int casas;
    const char* texto;
  } casos[] = {
      {0, 2, "0.00"},
      {-50, 2, "-0.50"},
      {5, 4, "0.0005"},
      {-1, 4, "-0.0001"},
      {123456, 2, "1234.56"},
      {100, 2, "1.00"},
      {-7, 0, "-7"},
      {0, 0, "0"},
      {-123, -1, "-123"},
      {std::numeric_limits<qint64>::max(), 0, "9223372036854775807"},
      {std::numeric_limits<qint64>::min(), 2, "-92233720368547758.08"},
      {std::numeric_limits<qint64>::max(), 18, "9.223372036854775807"},
      {1, 18, "0.000000000000000001"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoDecimalExato(c.inteiro, c.casas), QString(c.texto)) << c.inteiro << " " << c.casas;
}

}  // namespace
