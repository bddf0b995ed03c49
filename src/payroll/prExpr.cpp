/*
 * Evaluates the nodes of an expression tree. A node tells its kind through ValueKind and its value
 * through the Read methods, which read the operands again on each call, since no result is kept.
 * Mixing an object with a non-object is refused when the node is built; an operator that does not
 * suit its operands is refused when the kind is first asked. TExpression supplies the conversions
 * that follow from the kind, and the operator nodes fall back on them. Errors found here leave as
 * EExpression.
 */
#include "payroll/prExpr.h"

#include <cmath>

#include "foundation/NumeroDecimal.h"
#include "payroll/AritmeticaDaExpressao.h"

namespace {

// Being noreturn, it lets value-returning functions end in this call without a return after it.
[[noreturn]] void Erro(const QString& mensagem) { throw EExpression(mensagem); }

// The code tells which switch met an operator it has no case for: 10 is binary Float, 11 binary
// Integer, 12 binary Boolean and 13 a comparison.
[[noreturn]] void ErroInterno(int codigo) {
  Erro(QStringLiteral("Internal parser error. Code %1").arg(codigo));
}

// Both not Object: the lower ordinal; both Object: Object; one of each is an error.
TValueKind TipoComum(const IValue& esquerda, const IValue& direita) {
  const TValueKind a = esquerda.ValueKind();
  const TValueKind b = direita.ValueKind();
  if ((a == TValueKind::Object) != (b == TValueKind::Object))
    Erro(QStringLiteral("Type %1 is incompatible with type %2").arg(NomeDoTipo(a), NomeDoTipo(b)));
  // Relies on the order of TValueKind, from general to narrow: Object, String, Float, Integer,
  // Enumerated, Boolean, Date. Integer (3) with Float (2) gives Float, and String (1) with Integer
  // gives String, so the number is then read as text. Reordering the enum changes the language.
  return std::min(a, b);
}

// The kind an operator gives over its operands' kind; the pairings the
// language has no meaning for are refused when first asked.
TValueKind TipoDoResultado(TOperator operador, TValueKind tipo) {
  using O = TOperator;
  // A kind that matches no operator in its case breaks out to the error at the end, as do
  // Enumerated and Date, which have no operators here.
  switch (tipo) {
    case TValueKind::String:
      if (operador == O::opPlus) return TValueKind::String;
      break;
    case TValueKind::Float:
      if (operador == O::opExp || operador == O::opMult || operador == O::opDivide || operador == O::opPlus ||
          operador == O::opMinus)
        return TValueKind::Float;
      break;
    case TValueKind::Integer:
      // Division of two integers leaves the integers: 7 / 2 is a Float, 3.5, while opDiv below
      // stays Integer.
      if (operador == O::opExp || operador == O::opDivide) return TValueKind::Float;
      if (operador == O::opNot || operador == O::opMult || operador == O::opDiv || operador == O::opMod ||
          operador == O::opAnd || operador == O::opShl || operador == O::opShr || operador == O::opPlus ||
          operador == O::opMinus || operador == O::opOr || operador == O::opXor)
        return TValueKind::Integer;
      break;
    case TValueKind::Boolean:
      if (operador == O::opNot || operador == O::opAnd || operador == O::opOr || operador == O::opXor)
        return TValueKind::Boolean;
      break;
    default:
      break;
  }
  Erro(QStringLiteral("Operator %1 incompatible with %2").arg(NomeDoOperador(operador), NomeDoTipo(tipo)));
}

// Holds only while the six comparisons stand last in TOperator, with opEq first; an operator added
// after opEq would count as a comparison.
bool EhComparacao(TOperator operador) { return operador >= TOperator::opEq; }

}  // namespace

// The ordinal indexes the table, from Object at 0 to Date at 6. A kind added to the enum needs its
// name at the same position, or the read goes past the end.
QString NomeDoTipo(TValueKind tipo) {
  static const char* const nomes[] = {"Object", "String", "Float", "Integer", "Enumerated", "Boolean", "Date"};
  return QLatin1String(nomes[static_cast<int>(tipo)]);
}

// Same rule as NomeDoTipo: 19 names in enum order, from opNot at 0 through opEq at 13 to opGTE at
// 18.
QString NomeDoOperador(TOperator operador) {
  static const char* const nomes[] = {"opNot",    "opExp", "opMult", "opDivide", "opDiv", "opMod", "opAnd",
                                      "opShl",    "opShr", "opPlus", "opMinus",  "opOr",  "opXor", "opEq",
                                      "opNEq",    "opLT",  "opGT",   "opLTE",    "opGTE"};
  return QLatin1String(nomes[static_cast<int>(operador)]);
}

QString TextoDoFloat(double valor, QChar separadorDecimal) {
  // NaN and the infinities have no decimal digits, so they are answered before the conversion. A
  // value that DeDouble cannot convert is written as a default TNumeroDecimal.
  if (std::isnan(valor)) return QStringLiteral("NAN");
  if (std::isinf(valor)) return valor < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  return TNumeroDecimal::DeDouble(valor).value_or(TNumeroDecimal()).TextoGeral(separadorDecimal);
}

bool IValue::ReadableAs(TValueKind tipo) const {
  const TValueKind meu = ValueKind();
  // A kind can be read as itself or as one with a lower ordinal: Integer (3) as Float (2) or
  // String (1), but Float not as Integer, since 2 >= 3 is false. An object is readable only as an
  // object, even though ReadString can give its class name.
  if (meu != TValueKind::Object && tipo != TValueKind::Object) return meu >= tipo;
  return meu == tipo;
}

// ---- TExpression: the readings that follow from the kind alone

void TExpression::Release() {
  // The node must have been created with new, and the caller must not touch it afterwards, since
  // this may have been the last reference.
  if (--m_referencias == 0) delete this;
}

// The format holds one %1, filled with the name of the node's kind. It does not return, which is
// why the readings below end in it.
void TExpression::LeituraInvalida(const char* formato) const {
  Erro(QString::fromLatin1(formato).arg(NomeDoTipo(ValueKind())));
}

// Enumerated and the other kinds end in the error, so a node of Enumerated kind has to override
// this; ReadString needs its Enumeration to find the name of an ordinal.
TTypeDescriptor TExpression::TypeDescriptor() const {
  switch (ValueKind()) {
    case TValueKind::String: return {QStringLiteral("string"), {}};
    case TValueKind::Float: return {QStringLiteral("Double"), {}};
    case TValueKind::Integer: return {QStringLiteral("Integer"), {}};
    case TValueKind::Boolean: return {QStringLiteral("Boolean"), {}};
    default: Erro(QStringLiteral("Cannot provide TypeInfo for %1").arg(QLatin1String(ClassName())));
  }
}

// String itself falls to the error: a node of that kind has to supply its own text. A null object
// gives an empty string, and a Float is written with a decimal comma whatever the system locale.
QString TExpression::ReadString() const {
  switch (ValueKind()) {
    case TValueKind::Object: {
      const QObject* objeto = ReadObject();
      return objeto ? QLatin1String(objeto->metaObject()->className()) : QString();
    }
    case TValueKind::Float: return TextoDoFloat(ReadFloat(), QLatin1Char(','));
    case TValueKind::Integer: return QString::number(ReadInteger());
    case TValueKind::Enumerated: {
      const int ordinal = ReadInteger();
      return QLatin1String(TypeDescriptor().Enumeration.valueToKey(ordinal));
    }
    case TValueKind::Boolean: return ReadBoolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default: LeituraInvalida("Cannot read %1 as String");
  }
}

// The narrower kinds go through ReadInteger, which a double holds exactly. A node of Float kind
// has to override this, or it ends in the error; the same goes for Integer in ReadInteger and
// Boolean in ReadBoolean.
double TExpression::ReadFloat() const {
  switch (ValueKind()) {
    case TValueKind::Integer:
    case TValueKind::Enumerated:
    case TValueKind::Boolean: return ReadInteger();
    default: LeituraInvalida("Cannot read %1 as Float");
  }
}

qint32 TExpression::ReadInteger() const {
  if (ValueKind() == TValueKind::Boolean) return ReadBoolean() ? 1 : 0;
  LeituraInvalida("Cannot read %1 as Integer");
}

bool TExpression::ReadBoolean() const { LeituraInvalida("Cannot read %1 as boolean"); }

QObject* TExpression::ReadObject() const { LeituraInvalida("Cannot read %1 as object"); }

// ---- TUnaryOp

TUnaryOp::TUnaryOp(TOperator operador, TRef<IValue> operando)
    : m_operando(std::move(operando)), m_operador(operador), m_tipoDoOperando(m_operando->ValueKind()) {
  // Only the operator is checked here. Whether it suits the operand's kind shows when ValueKind is
  // asked, which happens as soon as this node becomes an operand of another one.
  if (operador != TOperator::opNot && operador != TOperator::opPlus && operador != TOperator::opMinus)
    Erro(QStringLiteral("%1 is not simple unary operator").arg(NomeDoOperador(operador)));
}

TValueKind TUnaryOp::ValueKind() const { return TipoDoResultado(m_operador, m_tipoDoOperando); }

double TUnaryOp::ReadFloat() const {
  // Called only for the error it may throw. Without it, minus over a Boolean would read TRUE as 1
  // and answer -1 instead of being refused.
  ValueKind();
  switch (m_operador) {
    case TOperator::opPlus: return m_operando->ReadFloat();
    case TOperator::opMinus: return -m_operando->ReadFloat();
    // This is opNot: the base class turns to ReadInteger below, so not 5 read as Float is -6.0.
    default: return TExpression::ReadFloat();
  }
}

qint32 TUnaryOp::ReadInteger() const {
  ValueKind();
  switch (m_operador) {
    case TOperator::opPlus: return m_operando->ReadInteger();
    case TOperator::opMinus: return aritmetica::Negativo(m_operando->ReadInteger());
    default:
      // Over an Integer, opNot flips the bits: not 5 is -6. Over a Boolean it is the logical not,
      // given as 1 or 0.
      if (m_tipoDoOperando == TValueKind::Integer) return ~m_operando->ReadInteger();
      return ReadBoolean() ? 1 : 0;
  }
}

bool TUnaryOp::ReadBoolean() const {
  ValueKind();
  if (m_operador == TOperator::opNot) return !m_operando->ReadBoolean();
  return TExpression::ReadBoolean();
}

// ---- TBinaryOp

TBinaryOp::TBinaryOp(TOperator operador, TRef<IValue> esquerda, TRef<IValue> direita)
    : m_esquerda(std::move(esquerda)),
      m_direita(std::move(direita)),
      m_operador(operador),
      m_tipoComum(TipoComum(*m_esquerda, *m_direita)) {
  if (operador == TOperator::opNot || EhComparacao(operador))
    Erro(QStringLiteral("%1 is not a simple binary operator").arg(NomeDoOperador(operador)));
}

TValueKind TBinaryOp::ValueKind() const { return TipoDoResultado(m_operador, m_tipoComum); }

QString TBinaryOp::ReadString() const {
  switch (ValueKind()) {
    // One String operand is enough to get here, the other being read as text: "Total: " + 5 gives
    // "Total: 5".
    case TValueKind::String: return m_esquerda->ReadString() + m_direita->ReadString();
    case TValueKind::Object: return QString();
    default: return TExpression::ReadString();
  }
}

double TBinaryOp::ReadFloat() const {
  switch (ValueKind()) {
    case TValueKind::Float: {
      // Both operands go into locals first because C++ does not fix the order in which call
      // arguments are evaluated; an error on the left thus comes before one on the right.
      const double a = m_esquerda->ReadFloat();
      const double b = m_direita->ReadFloat();
      switch (m_operador) {
        case TOperator::opExp: return aritmetica::Potencia(a, b);
        case TOperator::opMult: return aritmetica::Verificado(a * b);
        case TOperator::opDivide: return aritmetica::Divide(a, b);
        case TOperator::opPlus: return aritmetica::Verificado(a + b);
        case TOperator::opMinus: return aritmetica::Verificado(a - b);
        default: ErroInterno(10);
      }
    }
    // Computed with integer arithmetic and widened afterwards, so 2147483647 + 1 goes through
    // aritmetica::Soma and is not quietly added as doubles.
    case TValueKind::Integer: return ReadInteger();
    case TValueKind::Boolean: return ReadBoolean() ? 1.0 : 0.0;
    default: return 0.0;
  }
}

qint32 TBinaryOp::ReadInteger() const {
  switch (ValueKind()) {
    case TValueKind::Integer: {
      // An Integer paired with a Boolean also arrives here, TRUE counting as 1, and the logical
      // operators then work on bits: 6 and TRUE is 6 & 1, which is 0.
      const qint32 a = m_esquerda->ReadInteger();
      const qint32 b = m_direita->ReadInteger();
      switch (m_operador) {
        case TOperator::opMult: return aritmetica::Multiplica(a, b);
        case TOperator::opDiv: return aritmetica::Quociente(a, b);
        case TOperator::opMod: return aritmetica::Resto(a, b);
        case TOperator::opAnd: return a & b;
        case TOperator::opShl: return aritmetica::DeslocaEsquerda(a, b);
        case TOperator::opShr: return aritmetica::DeslocaDireita(a, b);
        case TOperator::opPlus: return aritmetica::Soma(a, b);
        case TOperator::opMinus: return aritmetica::Subtrai(a, b);
        case TOperator::opOr: return a | b;
        case TOperator::opXor: return a ^ b;
        default: ErroInterno(11);
      }
    }
    case TValueKind::Boolean: return ReadBoolean() ? 1 : 0;
    default: return 0;
  }
}

bool TBinaryOp::ReadBoolean() const {
  if (ValueKind() != TValueKind::Boolean) return TExpression::ReadBoolean();
  switch (m_operador) {
    // The right side is not read when the left one decides, so a test such as n <> 0 can protect a
    // division by n on its right. Reading both sides first would lose that.
    case TOperator::opAnd: return m_esquerda->ReadBoolean() && m_direita->ReadBoolean();
    case TOperator::opOr: return m_esquerda->ReadBoolean() || m_direita->ReadBoolean();
    case TOperator::opXor: {
      // Unlike and and or, xor needs both sides; the left is read first.
      const bool a = m_esquerda->ReadBoolean();
      return a != m_direita->ReadBoolean();
    }
    default: ErroInterno(12);
  }
}

// ---- TRelationalOp

TRelationalOp::TRelationalOp(TOperator operador, TRef<IValue> esquerda, TRef<IValue> direita)
    : m_esquerda(std::move(esquerda)),
      m_direita(std::move(direita)),
      m_operador(operador),
      m_tipoComum(TipoComum(*m_esquerda, *m_direita)) {
  if (!EhComparacao(operador)) Erro(QStringLiteral("%1 is not relational operator").arg(NomeDoOperador(operador)));
}

namespace {

// Doubles are compared exactly, without tolerance: 0.1 + 0.2 is not equal to 0.3.
template <class T>
bool Compara(TOperator operador, const T& a, const T& b) {
  switch (operador) {
    case TOperator::opEq: return a == b;
    case TOperator::opNEq: return a != b;
    case TOperator::opLT: return a < b;
    case TOperator::opGT: return a > b;
    case TOperator::opLTE: return a <= b;
    case TOperator::opGTE: return a >= b;
    default: ErroInterno(13);
  }
}

}  // namespace

bool TRelationalOp::ReadBoolean() const {
  // The common kind decides how both sides are read. The number 10 against the text "9" compares
  // as text, so 10 is the smaller one because "1" comes before "9"; two integers compare by value.
  switch (m_tipoComum) {
    case TValueKind::String: {
      // Code unit by code unit, case sensitive: a proper beginning is smaller.
      const QString a = m_esquerda->ReadString();
      const QString b = m_direita->ReadString();
      return Compara(m_operador, a, b);
    }
    case TValueKind::Float: {
      const double a = m_esquerda->ReadFloat();
      return Compara(m_operador, a, m_direita->ReadFloat());
    }
    case TValueKind::Integer: {
      const qint32 a = m_esquerda->ReadInteger();
      return Compara(m_operador, a, m_direita->ReadInteger());
    }
    case TValueKind::Boolean: {
      const bool a = m_esquerda->ReadBoolean();
      const bool b = m_direita->ReadBoolean();
      // Booleans know only equal and not equal; an ordering such as opLT is refused at this point,
      // when the comparison is read, not when the node is built.
      if (m_operador == TOperator::opEq) return a == b;
      if (m_operador == TOperator::opNEq) return a != b;
      Erro(QStringLiteral("cannot apply %1 to boolean operands").arg(NomeDoOperador(m_operador)));
    }
    default: return false;
  }
}

// This reading and the two below each run the whole comparison again through ReadBoolean, so an
// error in an operand appears in any of them.
QString TRelationalOp::ReadString() const { return ReadBoolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }
double TRelationalOp::ReadFloat() const { return ReadBoolean() ? 1.0 : 0.0; }
qint32 TRelationalOp::ReadInteger() const { return ReadBoolean() ? 1 : 0; }
