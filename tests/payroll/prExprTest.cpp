/*
 * Exercises the payroll formula language end to end: a formula text goes to BuildExpression, and
 * the root it returns is read as a number, a text or another kind. Building and reading can both
 * end in an EExpression, so small helpers turn either outcome into one string, and most tests are
 * tables of formula and expected string with values and error messages side by side. Messages are
 * compared whole, so rewording one in the evaluator breaks cases here. The last test also switches
 * the process-wide locale while it evaluates.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <clocale>
#include <cmath>
#include <functional>

#include "CasosDeFormula.h"
#include "LocalidadeBrasileira.h"
#include "payroll/prExpr.h"

namespace {

// The value a payroll formula gives (ReadFloat on the root), as zevfolha
// prints it, or the message of the error it ends in.
QString Resultado(const QString& formula) {
  try {
    // Building and reading share one try, so a syntax error and a refused reading look the same to
    // the caller. A root of kind String therefore shows up as a message: UPPER('a') gives "Cannot
    // read String as Float".
    return TextoDoFloat(BuildExpression(formula)->ReadFloat(), QLatin1Char('.'));
  } catch (const EExpression& erro) {
    return erro.Mensagem();
  }
}

QString ErroDe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EExpression& erro) {
    return erro.Mensagem();
  }
  // Reached only when the action did not throw; the marker matches no expected message, so a
  // missing error fails the comparison.
  return QStringLiteral("(sem erro)");
}

QString Texto(const QString& formula) {
  try {
    return BuildExpression(formula)->ReadString();
  } catch (const EExpression& erro) {
    // The prefix keeps an error apart from a formula whose own text happens to equal the message.
    return QStringLiteral("ERRO: ") + erro.Mensagem();
  }
}

TEST(Formula, ValoresEErrosDaLinguagem) {
  // Only the first 60 characters of a failing formula are printed, which keeps the report short
  // for long cases.
  for (const TCasoDeFormula& caso : CasosDeFormula())
    EXPECT_EQ(Resultado(caso.formula), caso.esperado) << qPrintable(caso.formula.left(60));
}

// Integer arithmetic wraps at 32 bits as the registers did, with no undefined
// behaviour, and the truncations keep the low 32 bits of any size.
TEST(Formula, InteirosDão32BitsSemEstouro) {
  // Truncations keep the low 32 bits: 4294967301.9 becomes 4294967301, and less 2^32 that is 5.
  // SHR fills with zeros, so -1 SHR 28 is 15, and a count of 32 leaves the value unchanged. MOD
  // takes the sign of the dividend. Hex literals are bit patterns, so $FFFFFFFF is -1, while
  // decimal 2147483648 is refused instead of wrapping.
  const std::pair<const char*, const char*> casos[] = {
      {"2147483647 + 1", "-2147483648"},
      {"(-2147483647 - 1) - 1", "2147483647"},
      {"65536 * 65536", "0"},
      {"-(-2147483647 - 1) + 0", "-2147483648"},
      {"(-2147483647 - 1) DIV -1", "-2147483648"},
      {"(-2147483647 - 1) MOD -1", "0"},
      {"7 MOD -2", "1"},
      {"1 SHL 31", "-2147483648"},
      {"-1 SHR 28", "15"},
      {"-1 SHR 32", "-1"},
      {"6 AND 3 + 0", "2"},
      {"6 OR 3 XOR 1", "6"},
      {"$FFFFFFFF", "-1"},
      {"$000000000FF", "255"},
      {"TRUNC(1E20)", "1661992960"},
      {"ROUND(-1E19)", "1981284352"},
      {"TRUNC(4294967301.9)", "5"},
      {"INTEGER(-4294967301.9)", "-5"},
      {"INTEGER('$7FFFFFFF') + 1", "-2147483648"},
      {"INTEGER(' -12')", "-12"},
      {"2147483648", "'2147483648' is not a valid integer value"},
      {"INTEGER('2147483648')", "Cannot convert 2147483648 to integer"},
      {"INTEGER('12a')", "Cannot convert 12a to integer"},
      {"$100000000", "Invalid char in hex number"},
      {"TRUNC(1E308 * 10)", "Floating point overflow"},
  };
  for (const auto& [formula, esperado] : casos) EXPECT_EQ(Resultado(formula), esperado) << formula;
  // The digit limit counts leading zeros too: 256 zeros are refused although the value would be 0,
  // and 255 pass.
  EXPECT_EQ(Resultado(QStringLiteral("$") + QString(256, QLatin1Char('0'))), "Hex string too long");
  EXPECT_EQ(Resultado(QStringLiteral("$") + QString(255, QLatin1Char('0'))), "0");
}

// Powers keep their exact cases; what has no real value is an error, and no
// float result that is not a number ever leaves a reading.
TEST(Formula, PotenciasEErrosDePontoFlutuante) {
  // Overflow is an error but underflow quietly gives 0, as in 2 ^ -2000, EXP(-1000) and 1E-400. A
  // base of zero ends in the division message for both exponents tried, 0 and 2. FLOAT accepts
  // leading blanks but not trailing ones, and a bare point on either side of the digits: '-.5e+1'
  // is -0.5 times 10, so -5.
  const std::pair<const char*, const char*> casos[] = {
      {"2 ^ 10", "1024"},
      {"(-2) ^ 3", "-8"},
      {"POWER(-2, 2)", "4"},
      {"2 ^ -1", "0.5"},
      {"4 ^ 0.5", "2"},
      {"(-8) ^ (1 / 3)", "Invalid floating point operation"},
      {"POWER(0, 2)", "Floating point division by zero"},
      {"0 ^ 0", "Floating point division by zero"},
      {"2 ^ 2000", "Floating point overflow"},
      {"2 ^ -2000", "0"},
      {"0 / 0", "Invalid floating point operation"},
      {"-1 / 0.0", "Floating point division by zero"},
      {"1E308 + 1E308", "Floating point overflow"},
      {"SQR(1E200)", "Floating point overflow"},
      {"LN(-1)", "Invalid floating point operation"},
      {"EXP(-1000)", "0"},
      {"1E309", "'1E309' is not a valid floating point value"},
      {"1E-400", "0"},
      {"FLOAT('1e400')", "Cannot convert 1e400 to float"},
      {"FLOAT('  -2.5E-1')", "-0.25"},
      {"FLOAT('1.5 ')", "Cannot convert 1.5  to float"},
      {"FLOAT('inf')", "Cannot convert inf to float"},
      {"FLOAT('5.') + 1.", "6"},
      {"FLOAT('-.5e+1')", "-5"},
      {"FLOAT('1e')", "Cannot convert 1e to float"},
      {"FLOAT('')", "Cannot convert  to float"},
      {"123456789012345678901234567890", "Bad numeric format"},
      {"1.5.2", "Bad numeric format"},
      {"1E3.5", "Bad numeric format"},
      {"1E-", "Bad numeric format"},
  };
  for (const auto& [formula, esperado] : casos) EXPECT_EQ(Resultado(formula), esperado) << formula;
  // Compared as doubles, because the printed form would hide a difference in the last bits.
  EXPECT_EQ(BuildExpression("2 ^ 0.5")->ReadFloat(), std::sqrt(2.0));
  // Powers group from the left: (2 ^ 3) ^ 2 is 64, where grouping from the right would give 512.
  EXPECT_EQ(BuildExpression("2 ^ 3 ^ 2")->ReadFloat(), 64.0);
}

// The text reading: Floats with the decimal comma and 15 significant digits,
// texts joined by "+", Booleans as TRUE and FALSE.
TEST(Formula, LeituraComoTexto) {
  // Fixed notation holds up to 15 integer digits, so 1E15 - 1 prints in full and 1E15 switches to
  // an exponent; on the small side the switch falls between 0.00001 and 0.000001. COPY counts from
  // 1 and treats a start of 0 as 1, a negative count gives an empty text, and the largest Integer
  // as count must not overflow when combined with the start. UPPER leaves ç as it is, and texts
  // compare by character, so '10' sorts before '9'.
  const std::pair<const char*, const char*> casos[] = {
      {"'A' + 1", "A1"},
      {"1 + 'A'", "1A"},
      {"'A' + 1.5", "A1,5"},
      {"7 / 2", "3,5"},
      {"PI", "3,14159265358979"},
      {"1E15 - 1", "999999999999999"},
      {"1E15", "1E15"},
      {"0.00001", "0,00001"},
      {"0.000001", "1E-6"},
      {"1 < 2", "TRUE"},
      {"NOT TRUE", "FALSE"},
      {"STRING(1.25) + '!'", "1,25!"},
      {"UPPER('abç') + LOWER('XY')", "ABçxy"},
      {"COPY('ABCDEF', 2, 3)", "BCD"},
      {"COPY('ABC', 0, 2)", "AB"},
      {"COPY('ABC', 2, -1)", ""},
      {"COPY('ABC', 2, 2147483647)", "BC"},
      {"'It''s'", "It's"},
      {"'a' = 'A'", "FALSE"},
      {"'10' < '9'", "TRUE"},
      {"'ab' < 'abc'", "TRUE"},
      {"IF(TRUE, 'sim', 'não')", "sim"},
      {"POS('', 'ABC') + LENGTH('')", "0"},
      {"STRING(DATE(1))", "ERRO: Cannot read Date as String"},
      {"+'A'", "ERRO: Cannot read String as String"},
  };
  for (const auto& [formula, esperado] : casos)
    EXPECT_EQ(Texto(QString::fromUtf8(formula)), QString::fromUtf8(esperado)) << formula;
}

// Kinds decide the readings: a kind the operator has no meaning for is
// refused when a parent is built over it, or when the root is read.
TEST(Formula, TiposELeiturasPermitidas) {
  // The kind follows the operator or function, not the value: 7 / 2, 2 ^ 2 and ABS(-2) are Float
  // even with Integer operands, and "+" becomes String as soon as one side is a text.
  const std::pair<const char*, TValueKind> tipos[] = {
      {"7 / 2", TValueKind::Float},          {"7 DIV 2", TValueKind::Integer},
      {"TRUNC(2.7)", TValueKind::Integer},   {"ABS(-2)", TValueKind::Float},
      {"1 > 0", TValueKind::Boolean},        {"NOT FALSE", TValueKind::Boolean},
      {"UPPER(1)", TValueKind::String},      {"LENGTH('a')", TValueKind::Integer},
      {"IF(TRUE, 'a', 'b')", TValueKind::String}, {"DATE(1)", TValueKind::Date},
      {"'A' + 1", TValueKind::String},       {"2 ^ 2", TValueKind::Float},
  };
  for (const auto& [formula, tipo] : tipos) EXPECT_EQ(BuildExpression(formula)->ValueKind(), tipo) << formula;

  // Integer widens to Float and String but not to Boolean, and Float does not narrow to Integer.
  const TRef<IValue> inteiro = BuildExpression("1 + 1");
  EXPECT_TRUE(inteiro->ReadableAs(TValueKind::Float));
  EXPECT_TRUE(inteiro->ReadableAs(TValueKind::String));
  EXPECT_FALSE(inteiro->ReadableAs(TValueKind::Boolean));
  EXPECT_FALSE(inteiro->ReadableAs(TValueKind::Object));
  EXPECT_FALSE(BuildExpression("1.5")->ReadableAs(TValueKind::Integer));
  // A true answer here does not promise that the reading succeeds: ReadFloat on the same formula
  // throws further down.
  EXPECT_TRUE(BuildExpression("DATE(1)")->ReadableAs(TValueKind::Float));

  EXPECT_EQ(BuildExpression("'a'")->TypeDescriptorName(), "string");
  EXPECT_EQ(BuildExpression("1.5")->TypeDescriptorName(), "Double");
  EXPECT_EQ(BuildExpression("1")->TypeDescriptorName(), "Integer");
  EXPECT_EQ(BuildExpression("TRUE")->TypeDescriptorName(), "Boolean");
  EXPECT_EQ(ErroDe([] { BuildExpression("DATE(1)")->TypeDescriptorName(); }), "Cannot provide TypeInfo for TTypeCast");

  // Building succeeds with the unsupported operator at the root; the refusal comes only from the
  // read.
  const TRef<IValue> textos = BuildExpression("'a' - 'b'");
  EXPECT_EQ(ErroDe([&] { textos->ReadString(); }), "Operator opMinus incompatible with String");
  EXPECT_EQ(Resultado("('a' - 'b') + 1"), "Operator opMinus incompatible with String");
  EXPECT_EQ(Resultado("UPPER('a') * 1"), "Operator opMult incompatible with String");
  EXPECT_EQ(Resultado("-TRUE"), "Operator opMinus incompatible with Boolean");
  EXPECT_EQ(Resultado("NOT 1.5"), "Operator opNot incompatible with Float");
  EXPECT_EQ(Resultado("1.5 DIV 1"), "Operator opDiv incompatible with Float");
  EXPECT_EQ(Resultado("UPPER('a')"), "Cannot read String as Float");
  EXPECT_EQ(ErroDe([] { BuildExpression("1.5")->ReadInteger(); }), "Cannot read Float as Integer");
  EXPECT_EQ(ErroDe([] { BuildExpression("1")->ReadBoolean(); }), "Cannot read Integer as boolean");
  EXPECT_EQ(ErroDe([] { BuildExpression("1")->ReadObject(); }), "Cannot read Integer as object");
  EXPECT_EQ(ErroDe([] { BuildExpression("DATE(1)")->ReadFloat(); }), "Cannot read Date as Float");
  // Conversion to Boolean has a tolerance around zero: 0.5 counts as true, while 1E-31 is not zero
  // yet counts as false. Reading a Boolean as a number gives 1 or 0, though an Integer cannot be
  // read as Boolean.
  EXPECT_EQ(BuildExpression("BOOLEAN(0.5)")->ReadInteger(), 1);
  EXPECT_EQ(BuildExpression("BOOLEAN(1E-31)")->ReadInteger(), 0);
  EXPECT_EQ(BuildExpression("NOT (1 > 2)")->ReadInteger(), 1);
  EXPECT_EQ(BuildExpression("TRUE XOR (1 = 1)")->ReadFloat(), 0.0);
}

// Names: operator words only when the whole run is the word; the two-letter
// starts of words are names; built-in names in any case; NUMMESES never passes.
TEST(Formula, NomesEPalavrasDeOperador) {
  // A run is matched whole, so ORDEM is not OR followed by DEM, and AND2 is a name. A name cannot
  // follow an operand, and the message then cites just its first character, hence "A not
  // appropriate". Unknown names are reported in upper case, and IF without parentheses fails on
  // its parameter count, not as an unknown name.
  const std::pair<const char*, const char*> casos[] = {
      {"6 and 3", "2"},
      {"6 Or 1", "7"},
      {"NOT TRUE AND FALSE", "0"},
      {"ORDEM", "Unknown Identifier ORDEM"},
      {"AND", "opAnd not allowed here"},
      {"1 NOT 2", "N not appropriate"},
      {"1 AND2", "A not appropriate"},
      {"DI", "Unknown Identifier DI"},
      {"mo", "Unknown Identifier MO"},
      {"1 AN 2", "A not appropriate"},
      {"NO(1)", "Unknown Identifier NO"},
      {"SH", "Unknown Identifier SH"},
      {"XO", "Unknown Identifier XO"},
      {"_x1", "Unknown Identifier _X1"},
      {"NUMMESES('a', 1, 2)", "Invalid parameters to NUMMESES"},
      {"NUMMESES", "Invalid parameters to NUMMESES"},
      {"IF", "IF must have 3 parameters"},
      {"PI", "3.14159265358979"},
      {"Sqrt ( 16 )", "4"},
      {"ABS(1", "Incorrectly formed parameters"},
      {"ABS(1;2)", "Incorrectly formed parameters"},
      {"MAX(1,)", "Unexpected end of factor"},
      {"1 + ç", "Syntax error"},
      {"1 ç", "ç not appropriate"},
      {"TRUE(1)", "( not appropriate"},
  };
  for (const auto& [formula, esperado] : casos)
    EXPECT_EQ(Resultado(QString::fromUtf8(formula)), QString::fromUtf8(esperado)) << formula;
}

// Formulas are user text: deep nesting and long chains are refused before
// they can exhaust the stack, and any characters end in a value or an error.
TEST(Formula, TextoQualquerTerminaEmValorOuErro) {
  const auto aninhado = [](int n) { return QString(n, QLatin1Char('(')) + "1" + QString(n, QLatin1Char(')')); };
  // The argument counts operators, so the sum is one more than it: 255 operators give 256.
  const auto cadeia = [](int operadores) { return "1" + QStringLiteral(" + 1").repeated(operadores); };
  const QString fundo = QStringLiteral("Expression too deeply nested");
  // These pairs pin both sides of the limit: 256 parentheses pass and 257 fail, while a flat chain
  // passes with 255 operators and fails with 256.
  EXPECT_EQ(Resultado(aninhado(256)), "1");
  EXPECT_EQ(Resultado(aninhado(257)), fundo);
  EXPECT_EQ(Resultado(cadeia(255)), "256");
  EXPECT_EQ(Resultado(cadeia(256)), fundo);
  EXPECT_EQ(Resultado(cadeia(50000)), fundo);
  // An odd number of minus signs leaves the value negative.
  EXPECT_EQ(Resultado(QString(255, QLatin1Char('-')) + "1"), "-1");
  EXPECT_EQ(Resultado(QString(100000, QLatin1Char('-')) + "1"), fundo);
  // Nested calls and chained powers count towards the same depth limit as parentheses.
  EXPECT_EQ(Resultado(QStringLiteral("ABS(").repeated(300) + "1" + QString(300, QLatin1Char(')'))), fundo);
  EXPECT_EQ(Resultado("2 ^ " + QStringLiteral("1 ^ ").repeated(300) + "1"), fundo);
  EXPECT_EQ(Resultado("'" + QString(100000, QLatin1Char('x')) + "'"), "String too long");
  EXPECT_EQ(Resultado(QString(100000, QLatin1Char(' '))), "Unexpected end of factor");

  // Character 0 ends the text; codes 1 to 32 are blanks.
  EXPECT_EQ(Resultado(QString::fromLatin1("1 + 2\0 lixo", 11)), "3");
  // The literal is split after the first escape because a hex escape takes every hex digit that
  // follows, and the digit 1 would become part of it.
  EXPECT_EQ(Resultado(QString::fromLatin1("\x01" "1\t+\r\n2\x1f", 7)), "3");

  // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
  QRandomGenerator aleatorio(2026);
  for (int i = 0; i < 2000; ++i) {
    QString lixo;
    const int tamanho = static_cast<int>(aleatorio.bounded(1, 40));
    for (int j = 0; j < tamanho; ++j) {
      // About one character in four is any 16-bit code, including 0 and unpaired surrogates; the
      // rest come from the language's own symbols, so that some texts get past the first
      // characters. The bound 27 is the length of that alphabet and must change with it.
      const char16_t c = aleatorio.bounded(4) == 0 ? static_cast<char16_t>(aleatorio.bounded(0x10000))
                                                   : static_cast<char16_t>("(1'$.eE+-*/^<>=,)AN DOXSa9\x01"[aleatorio.bounded(27)]);
      lixo += QChar(c);
    }
    // Nothing is compared: the test passes if each text ends normally or in an EExpression. Any
    // other exception escapes and fails it, and a crash ends the run.
    try {
      const TRef<IValue> raiz = BuildExpression(lixo);
      try {
        raiz->ReadString();
      } catch (const EExpression&) {
      }
    } catch (const EExpression&) {
    }
  }
}

// The platform's locale never reaches formulas: "." in literals and in FLOAT,
// the decimal comma when a Float is read as text, whatever LC_NUMERIC says.
TEST(Formula, NaoDependeDaLocalidadeDoProcesso) {
  TLocalidadeBrasileira brasileira;
  if (!brasileira.Disponivel()) GTEST_SKIP() << "pt_BR.UTF-8 could not be made on this machine";
  // Copied into a string because a later setlocale call may overwrite the storage the returned
  // pointer refers to.
  const std::string anterior = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "pt_BR.UTF-8"), nullptr);
  // Without a comma as the process's decimal point the checks below would pass and prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  // Results are stored while the Brazilian locale is active and compared after the earlier one is
  // back, so the comparisons and their output do not run under it.
  const QString valor = Resultado("1.5 + FLOAT('2.25') + 1E-1");
  const QString texto = Texto("1.5 + FLOAT('2.25')");
  const QString erro = Resultado("FLOAT('1,5')");
  std::setlocale(LC_ALL, anterior.c_str());
  EXPECT_EQ(valor, "3.85");
  EXPECT_EQ(texto, "3,75");
  // A conversion that followed the locale would have accepted '1,5' as one and a half.
  EXPECT_EQ(erro, "Cannot convert 1,5 to float");
}

}  // namespace
