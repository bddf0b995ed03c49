// The built-in functions of formulas: casts, math and text functions, IF.
#include <cmath>
#include <numbers>
#include <string>

#include "payroll/AritmeticaDaExpressao.h"
#include "payroll/prExpr.h"

namespace {

// Computes the built-in functions anew at every reading, pulling the values from the parameter
// nodes and storing no result. The kinds and number of parameters are checked once, in the
// constructors or in ParametersValid, and the readings then index the parameters without looking
// again, so a node must pass that check before it is read. A reading that doesn't suit the
// function goes to the TExpression version. Texts are converted by the two helpers at the top,
// which accept a fixed syntax and throw EExpression on anything else.
[[noreturn]] void Erro(const QString& mensagem) { throw EExpression(mensagem); }

bool EhBranco(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

qsizetype PulaBrancos(const QString& texto) {
  qsizetype i = 0;
  while (i < texto.size() && EhBranco(texto.at(i))) ++i;
  return i;
}

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// A text as a number with "." as decimal point, whatever the machine's
// locale: leading blanks, an optional sign, digits with at most one ".", an
// optional exponent with its sign; nothing may follow.
double TextoParaFloat(const QString& texto) {
  const auto falha = [&]() -> double { Erro(QStringLiteral("Cannot convert %1 to float").arg(texto)); };
  const QString semBrancos = texto.mid(PulaBrancos(texto));
  // Restricting the text to ASCII first means one byte per character in the std::string scanned
  // below.
  for (QChar c : semBrancos)
    if (c.unicode() >= 128 || c.unicode() == 0) return falha();
  const std::string s = semBrancos.toStdString();
  std::size_t i = 0;
  const bool negativo = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // The number handed to LeDecimal starts after the sign, which is applied at the end: "-1.5" is
  // read as 1.5 and then negated.
  const std::size_t inicio = i;
  bool temDigito = false;
  for (; i < s.size() && EhDigito(s[i]); ++i) temDigito = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    for (; i < s.size() && EhDigito(s[i]); ++i) temDigito = true;
  }
  // Digits may stand on either side of the point, so "5." and ".5" get past this test, but "."
  // alone doesn't.
  if (!temDigito) return falha();
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i == s.size() || !EhDigito(s[i])) return falha();
    while (i < s.size() && EhDigito(s[i])) ++i;
  }
  // Trailing blanks count as leftovers too: " 12" converts and "12 " fails, as does "1,5" at its
  // comma.
  if (i != s.size()) return falha();
  const std::optional<double> valor = aritmetica::LeDecimal(std::string_view(s).substr(inicio));
  if (!valor) return falha();
  return negativo ? -*valor : *valor;
}

int ValorDoDigito(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  // Above both bases, so one comparison with the base rejects foreign characters as well as an "A"
  // in a decimal number.
  return 99;
}

// A decimal integer or "$" and hexadecimal digits, after leading blanks and an
// optional sign, that fits 32 bits ("$FFFFFFFF" is -1, as a bit pattern).
qint32 TextoParaInteiro(const QString& texto) {
  const auto falha = [&]() -> qint32 { Erro(QStringLiteral("Cannot convert %1 to integer").arg(texto)); };
  QStringView resto = QStringView(texto).mid(PulaBrancos(texto));
  bool negativo = false;
  if (!resto.isEmpty() && (resto.front() == QLatin1Char('+') || resto.front() == QLatin1Char('-'))) {
    negativo = resto.front() == QLatin1Char('-');
    resto = resto.mid(1);
  }
  const bool hexa = !resto.isEmpty() && resto.front() == QLatin1Char('$');
  if (hexa) resto = resto.mid(1);
  if (resto.isEmpty()) return falha();
  const int base = hexa ? 16 : 10;
  // Kept in 64 bits and tested after each digit. It is at most $FFFFFFFF before the next
  // multiplication by 16 or 10, so it can't overflow however long the text is.
  quint64 magnitude = 0;
  for (QChar c : resto) {
    const int digito = ValorDoDigito(c);
    if (digito >= base) return falha();
    magnitude = magnitude * static_cast<quint64>(base) + static_cast<quint64>(digito);
    if (magnitude > 0xFFFFFFFFull) return falha();
  }
  // Hexadecimal is a bit pattern and the sign negates it modulo 2^32: "-$1" gives -1 and
  // "-$FFFFFFFF" gives 1.
  if (hexa) {
    const quint32 padrao = static_cast<quint32>(magnitude);
    return static_cast<qint32>(negativo ? 0u - padrao : padrao);
  }
  // The negative side reaches one further: "-2147483648" is accepted and "2147483648" is refused.
  if (magnitude > (negativo ? 2147483648ull : 2147483647ull)) return falha();
  return static_cast<qint32>(negativo ? 0ull - magnitude : magnitude);
}

}  // namespace

// ---- TTypeCast

TTypeCast::TTypeCast(TValueKind destino, std::unique_ptr<TParameterList> parametros)
    : TFunction(std::move(parametros)), m_tipoDoOperando(TValueKind::Date), m_destino(destino) {
  if (destino == TValueKind::Enumerated) Erro(QStringLiteral("Cannot cast to enumerated"));
  // The count must be settled before Param(0) is touched, since without parentheses there is no
  // list at all. Until then m_tipoDoOperando holds only a provisional Date.
  if (ParameterCount() != 1) Erro(QStringLiteral("Invalid parameters to typecast"));
  m_tipoDoOperando = Param(0).ValueKind();
  // An Object casts only to STRING or OBJECT, and nothing else casts to OBJECT. Refusing the other
  // pairs here, while compiling, keeps them out of the readings.
  const bool deObjeto = m_tipoDoOperando == TValueKind::Object;
  if ((destino == TValueKind::Object && !deObjeto) || (deObjeto && destino != TValueKind::String &&
                                                        destino != TValueKind::Object))
    Erro(QStringLiteral("Type %1 is incompatible with type %2").arg(NomeDoTipo(destino), NomeDoTipo(m_tipoDoOperando)));
}

QString TTypeCast::ReadString() const {
  if (m_destino == TValueKind::String) return Param(0).ReadString();
  return TExpression::ReadString();
}

double TTypeCast::ReadFloat() const {
  if (m_destino != TValueKind::Float) return TExpression::ReadFloat();
  // Text is parsed here because a String node has no numeric reading of its own; other kinds
  // answer ReadFloat themselves.
  if (m_tipoDoOperando == TValueKind::String) return TextoParaFloat(Param(0).ReadString());
  return Param(0).ReadFloat();
}

qint32 TTypeCast::ReadInteger() const {
  if (m_destino != TValueKind::Integer) return TExpression::ReadInteger();
  switch (m_tipoDoOperando) {
    case TValueKind::String: return TextoParaInteiro(Param(0).ReadString());
    // The same helper as TRUNC, so INTEGER(x) and TRUNC(x) agree for a Float.
    case TValueKind::Float: return aritmetica::Trunca(Param(0).ReadFloat());
    default: return Param(0).ReadInteger();
  }
}

bool TTypeCast::ReadBoolean() const {
  if (m_destino != TValueKind::Boolean) return TExpression::ReadBoolean();
  switch (m_tipoDoOperando) {
    case TValueKind::String: {
      QString texto = Param(0).ReadString();
      // Case is ignored but blanks aren't: "true" is accepted and " TRUE" is refused. The error
      // message shows the text already in upper case.
      for (QChar& c : texto)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
      if (texto == QLatin1String("FALSE")) return false;
      if (texto == QLatin1String("TRUE")) return true;
      Erro(QStringLiteral("Cannot convert %1 to Boolean").arg(texto));
    }
    // Values within 1e-30 of zero count as false, so a tiny residue such as 1e-31 isn't true.
    case TValueKind::Float: return std::fabs(Param(0).ReadFloat()) > 1e-30;
    case TValueKind::Integer: return Param(0).ReadInteger() != 0;
    default: return Param(0).ReadBoolean();
  }
}

QObject* TTypeCast::ReadObject() const {
  if (m_destino == TValueKind::Object) return Param(0).ReadObject();
  return TExpression::ReadObject();
}

// ---- TMathExpression

namespace {

// The order is shared with the table of names in Embutida, which passes the position as m_funcao;
// insert or move entries in both together, and adjust kQuantidade.
enum FuncaoMatematica { TRUNC, ROUND, ABS, ARCTAN, COS, EXP, FRAC, INT, LN, PI, SIN, SQR, SQRT, POWER, MAX, MIN,
                        NUMMESES };

}  // namespace

bool TMathExpression::ParametersValid() const {
  // The count comes first so that Param never goes past the list. ReadableAs goes by ordinal, so
  // an Integer passes where a Float is asked for, while a String doesn't and needs FLOAT() around
  // it.
  const auto numericos = [this](int quantos) {
    if (ParameterCount() != quantos) return false;
    for (int i = 0; i < quantos; ++i)
      if (!Param(i).ReadableAs(TValueKind::Float)) return false;
    return true;
  };
  switch (m_funcao) {
    // Its parameters are never read, so any are tolerated.
    case PI: return true;
    case POWER:
    case MAX:
    case MIN: return numericos(2);
    // Counting months needs dates, which formulas cannot write: the payroll
    // counts them in its own macro before the formula gets here.
    case NUMMESES: return false;
    default: return numericos(1);
  }
}

TValueKind TMathExpression::ValueKind() const {
  // MAX, MIN and ABS are Float even over Integers, so COPY(S, MAX(1, 2), 3) is refused until the
  // position is wrapped in TRUNC or INTEGER.
  return m_funcao == TRUNC || m_funcao == ROUND ? TValueKind::Integer : TValueKind::Float;
}

double TMathExpression::ReadFloat() const {
  using namespace aritmetica;
  if (m_funcao == TRUNC || m_funcao == ROUND) return ReadInteger();
  // PI must leave before the first parameter is read, because it usually has none.
  if (m_funcao == PI) return std::numbers::pi;
  if (m_funcao == NUMMESES) return TExpression::ReadFloat();  // its parameters never pass
  const double x = Param(0).ReadFloat();
  switch (m_funcao) {
    case ABS: return std::fabs(x);
    case ARCTAN: return Verificado(std::atan(x));
    case COS: return Verificado(std::cos(x));
    case EXP: return Verificado(std::exp(x));
    // The sign is kept: for -2.75, FRAC gives -0.75 and INT gives -2.
    case FRAC: return Verificado(x - std::trunc(x));
    case INT: return std::trunc(x);
    case LN: return Logaritmo(x);
    case SIN: return Verificado(std::sin(x));
    case SQR: return Verificado(x * x);
    case SQRT: return RaizQuadrada(x);
    default: break;
  }
  // Only POWER, MAX and MIN get this far, and ParametersValid made sure they have a second
  // parameter.
  const double y = Param(1).ReadFloat();
  switch (m_funcao) {
    case POWER: return Potencia(x, y);
    case MAX: return std::max(x, y);
    default: return std::min(x, y);
  }
}

qint32 TMathExpression::ReadInteger() const {
  if (m_funcao == TRUNC) return aritmetica::Trunca(Param(0).ReadFloat());
  if (m_funcao == ROUND) return aritmetica::Arredonda(Param(0).ReadFloat());
  return TExpression::ReadInteger();
}

// ---- TStringExpression

namespace {

enum FuncaoDeTexto { UPPER, LOWER, COPY, POS, LENGTH };

// Only a to z change case: formulas compare codes, not the language.
QString TrocaCaixa(QString texto, char de, char ate, int deslocamento) {
  // The shift is the ASCII distance between the cases: "a" is 97, and 97 - 32 is 65, "A".
  for (QChar& c : texto)
    if (c.unicode() >= static_cast<char16_t>(de) && c.unicode() <= static_cast<char16_t>(ate))
      c = QChar(c.unicode() + deslocamento);
  return texto;
}

}  // namespace

bool TStringExpression::ParametersValid() const {
  const auto textos = [this](int quantos) {
    if (ParameterCount() != quantos) return false;
    for (int i = 0; i < quantos; ++i)
      if (!Param(i).ReadableAs(TValueKind::String)) return false;
    return true;
  };
  switch (m_funcao) {
    case COPY:
      // Position and count must be exactly Integer; unlike the text parameter, they aren't
      // accepted by ordinal, so 2.0 is refused.
      return ParameterCount() == 3 && Param(0).ReadableAs(TValueKind::String) &&
             Param(1).ValueKind() == TValueKind::Integer && Param(2).ValueKind() == TValueKind::Integer;
    case POS: return textos(2);
    default: return textos(1);
  }
}

TValueKind TStringExpression::ValueKind() const {
  return m_funcao == POS || m_funcao == LENGTH ? TValueKind::Integer : TValueKind::String;
}

QString TStringExpression::ReadString() const {
  switch (m_funcao) {
    case UPPER: return TrocaCaixa(Param(0).ReadString(), 'a', 'z', -32);
    case LOWER: return TrocaCaixa(Param(0).ReadString(), 'A', 'Z', 32);
    case COPY: {
      const QString texto = Param(0).ReadString();
      // Positions count from 1 and anything lower is raised to 1 without shortening the count:
      // COPY('ABCDE', 0, 2) gives AB.
      const qint64 inicio = std::max<qint64>(Param(1).ReadInteger(), 1);
      const qint64 quantos = Param(2).ReadInteger();
      // A negative count has to be stopped here because mid takes a length of -1 as the whole
      // rest. A count past the end is simply clipped: COPY('ABCDE', 4, 10) gives DE.
      if (inicio > texto.size() || quantos < 0) return QString();
      return texto.mid(static_cast<qsizetype>(inicio - 1), static_cast<qsizetype>(quantos));
    }
    default: return TExpression::ReadString();
  }
}

qint32 TStringExpression::ReadInteger() const {
  switch (m_funcao) {
    case POS: {
      const QString procurado = Param(0).ReadString();
      const QString texto = Param(1).ReadString();
      // indexOf finds an empty text at 0, which would come out as position 1.
      if (procurado.isEmpty()) return 0;
      // Adding 1 turns the index into a position from 1 and the -1 of a failed search into 0.
      return static_cast<qint32>(texto.indexOf(procurado, 0, Qt::CaseSensitive) + 1);
    }
    case LENGTH: return static_cast<qint32>(Param(0).ReadString().size());
    default: return TExpression::ReadInteger();
  }
}

// ---- TConditional

TConditional::TConditional(std::unique_ptr<TParameterList> parametros)
    : TFunction(std::move(parametros)), m_tipo(TValueKind::Date) {
  // The constructor runs before ParametersValid, so the list may still be too short here; the
  // error is left for that check to raise.
  if (ParameterCount() >= 2) m_tipo = Param(1).ValueKind();
}

bool TConditional::ParametersValid() const {
  if (ParameterCount() != 3) Erro(QStringLiteral("IF must have 3 parameters"));
  if (Param(0).ValueKind() != TValueKind::Boolean) Erro(QStringLiteral("First parameter to If must be Boolean"));
  // The kinds must be identical, with no widening, because m_tipo was taken from the first option
  // alone: IF(C, 1, 2.5) is refused.
  if (Param(1).ValueKind() != Param(2).ValueKind()) Erro(QStringLiteral("IF options must be the same type"));
  return true;
}

// Parameter 0 is the condition, and 1 and 2 are the options. The condition is evaluated again at
// each reading, so the choice follows the current values: in IF(X > 0, 10 / X, 0) the division
// isn't read when X is 0.
QString TConditional::ReadString() const { return Param(Param(0).ReadBoolean() ? 1 : 2).ReadString(); }
double TConditional::ReadFloat() const { return Param(Param(0).ReadBoolean() ? 1 : 2).ReadFloat(); }
qint32 TConditional::ReadInteger() const { return Param(Param(0).ReadBoolean() ? 1 : 2).ReadInteger(); }
bool TConditional::ReadBoolean() const { return Param(Param(0).ReadBoolean() ? 1 : 2).ReadBoolean(); }
