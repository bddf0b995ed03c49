#pragma once

#include <QString>
#include <vector>

// Formulas with the value they print ("." as decimal point, up to 15
// significant digits) or the error they end in. The evaluator's tests and the
// zevfolha tests run the same table.
struct TCasoDeFormula {
  QString formula;
  QString esperado;  // the value's text, or the error message
  bool erro;
};

inline std::vector<TCasoDeFormula> CasosDeFormula() {
  const auto valor = [](const char* formula, const char* texto) {
    return TCasoDeFormula{QString::fromUtf8(formula), QString::fromUtf8(texto), false};
  };
  const auto erro = [](const QString& formula, const char* mensagem) {
    return TCasoDeFormula{formula, QString::fromUtf8(mensagem), true};
  };
  const auto texto = [](int tamanho) { return QLatin1Char('\'') + QString(tamanho, QLatin1Char('x')) + QLatin1Char('\''); };
  return {
      valor("1 + 2 * 3", "7"),
      valor("2 ^ 3 ^ 2", "64"),
      valor("-2 ^ 2", "4"),
      valor("10 - 4 - 3", "3"),
      valor("7 / 2", "3.5"),
      valor("7 DIV 2", "3"),
      valor("-7 DIV 2", "-3"),
      valor("-7 MOD 2", "-1"),
      valor("NOT 5", "-6"),
      valor("1 SHL 33", "2"),
      valor("ROUND(2.5)", "2"),
      valor("ROUND(3.5)", "4"),
      valor("ROUND(-2.5)", "-2"),
      valor("TRUNC(-2.7)", "-2"),
      valor("INT(-2.7)", "-2"),
      valor("FRAC(-2.5)", "-0.5"),
      valor("TRUNC(2.7) + 0.5", "2.5"),
      valor("SQR(-3)", "9"),
      valor("SQRT(TRUE)", "1"),
      valor("PI(7)", "3.14159265358979"),
      valor("abs(-1)", "1"),
      valor("$FF", "255"),
      valor("1E3", "1000"),
      valor("'10' < 9", "1"),
      valor("TRUE = 1", "1"),
      valor("1 = 1.0", "1"),
      valor("'a' = 'A'", "0"),
      valor("'A' + 1", "0"),
      valor("IF(1 > 0, 1, 1 DIV 0)", "1"),
      valor("FALSE AND (1 DIV 0 = 1)", "0"),
      valor("TRUE OR (1 DIV 0 = 1)", "1"),
      valor("FLOAT('1.5')", "1.5"),
      valor("INTEGER(2.9)", "2"),
      valor("BOOLEAN('true')", "1"),
      valor("POS('C', 'ABC')", "3"),
      valor("LENGTH(123)", "3"),
      valor("LENGTH(COPY('ABCDEF', 2, 3))", "3"),
      valor("LENGTH(COPY('ABC', 5, 1))", "0"),
      valor("MAX(2, 3.5)", "3.5"),
      TCasoDeFormula{"LENGTH(" + texto(256) + ")", "256", false},
      erro("IF(1 > 0, 1, 2.5)", "IF options must be the same type"),
      erro("IF(1, 2, 3)", "First parameter to If must be Boolean"),
      erro("IF(1 > 0, 1)", "IF must have 3 parameters"),
      erro("1 2", "2 not appropriate"),
      erro("(1))", ") not appropriate"),
      erro("(1 + 2", " ) expected"),
      erro("'abc", "Unterminated string"),
      erro("1..2", "Bad numeric format"),
      erro("1E+2", "Bad numeric format"),
      erro(".5", "Syntax error"),
      erro("* 2", "opMult not allowed here"),
      erro("", "Unexpected end of factor"),
      erro("ABS()", "Unexpected end of factor"),
      erro("ABS(1, 2)", "Invalid parameters to ABS"),
      erro("FOO(1)", "Unknown Identifier FOO"),
      erro("ANDX", "Unknown Identifier ANDX"),
      erro("TRUE < FALSE", "cannot apply opLT to boolean operands"),
      erro("'a' - 'b'", "Operator opMinus incompatible with String"),
      erro("'A'", "Cannot read String as Float"),
      erro("FLOAT('1,5')", "Cannot convert 1,5 to float"),
      erro("BOOLEAN('sim')", "Cannot convert SIM to Boolean"),
      erro("ENUMERATED(1)", "Cannot cast to enumerated"),
      erro("OBJECT(1)", "Type Object is incompatible with type Integer"),
      erro("STRING", "Invalid parameters to typecast"),
      erro("COPY('ABC', 1.0, 2)", "Invalid parameters to COPY"),
      erro("$", "Invalid char in hex number"),
      erro(texto(257), "String too long"),
      erro("1 DIV 0", "Division by zero"),
      erro("1 / 0", "Floating point division by zero"),
      erro("LN(0)", "Floating point division by zero"),
      erro("0 ^ 2", "Floating point division by zero"),
      erro("SQRT(-1)", "Invalid floating point operation"),
      erro("EXP(1000)", "Floating point overflow"),
      erro(QString(300, QLatin1Char('(')) + "1" + QString(300, QLatin1Char(')')), "Expression too deeply nested"),
  };
}
