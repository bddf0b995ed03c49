#pragma once

// The formula evaluator: compiles the text of an event or accounting formula
// into a tree of value nodes and gives its value on demand. Formulas are user
// text, so every text ends in a value or an EExpression: never a crash, never a
// hang. Numbers are read and written without the process locale.

#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "payroll/ErroDaExpressao.h"

// The order is part of the rules: the common kind of two operands is the one
// with the lower ordinal, and ReadableAs compares ordinals.
enum class TValueKind { Object, String, Float, Integer, Enumerated, Boolean, Date };

enum class TOperator {
  opNot, opExp, opMult, opDivide, opDiv, opMod, opAnd, opShl, opShr,
  opPlus, opMinus, opOr, opXor, opEq, opNEq, opLT, opGT, opLTE, opGTE
};

// The names messages give to kinds and operators.
QString NomeDoTipo(TValueKind tipo);
QString NomeDoOperador(TOperator operador);


// What a reading knows about a kind: its name and, for enumerations, the
// names of the values.
struct TTypeDescriptor {
  QString Name;
  QMetaEnum Enumeration;  // invalid when the kind is not an enumeration
};

// A counted reference to a node: holding it keeps the node alive.
template <class T>
class TRef {
 public:
  TRef() = default;
  TRef(T* p) : m_p(p) { if (m_p) m_p->AddRef(); }  // NOLINT: a new node is adopted
  TRef(const TRef& outra) : TRef(outra.m_p) {}
  TRef(TRef&& outra) noexcept : m_p(std::exchange(outra.m_p, nullptr)) {}
  template <class U>
  TRef(const TRef<U>& outra) : TRef(outra.get()) {}  // NOLINT
  ~TRef() { if (m_p) m_p->Release(); }
  TRef& operator=(TRef outra) noexcept { std::swap(m_p, outra.m_p); return *this; }
  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }
  explicit operator bool() const { return m_p != nullptr; }
  void reset() { TRef().swap(*this); }
  void swap(TRef& outra) noexcept { std::swap(m_p, outra.m_p); }

 private:
  T* m_p = nullptr;
};

class IValue {
 public:
  virtual void AddRef() = 0;
  virtual void Release() = 0;
  virtual int RefCount() const = 0;

  virtual bool ParametersValid() const = 0;
  // Neither Object: the node's kind is at least the asked one by ordinal;
  // otherwise both must be the same. Not for nodes to change.
  bool ReadableAs(TValueKind tipo) const;
  virtual TTypeDescriptor TypeDescriptor() const = 0;
  virtual QString ReadString() const = 0;
  virtual double ReadFloat() const = 0;
  virtual qint32 ReadInteger() const = 0;
  virtual bool ReadBoolean() const = 0;
  virtual QObject* ReadObject() const = 0;
  virtual TValueKind ValueKind() const = 0;
  virtual QString TypeDescriptorName() const = 0;

 protected:
  virtual ~IValue() = default;
};

// The ordered parameters of a function; each one is held by a reference.
class TParameterList {
 public:
  void Add(TRef<IValue> valor) { m_valores.push_back(std::move(valor)); }
  int Count() const { return static_cast<int>(m_valores.size()); }
  IValue& Param(int indice) const { return *m_valores.at(static_cast<std::size_t>(indice)); }

 private:
  std::vector<TRef<IValue>> m_valores;
};

// Base of every node: counts its references and gives the readings that follow
// from the node's kind alone.
class TExpression : public IValue {
 public:
  void AddRef() override { ++m_referencias; }
  void Release() override;
  int RefCount() const override { return m_referencias; }

  bool ParametersValid() const override { return true; }
  TTypeDescriptor TypeDescriptor() const override;
  QString ReadString() const override;
  double ReadFloat() const override;
  qint32 ReadInteger() const override;
  bool ReadBoolean() const override;
  QObject* ReadObject() const override;
  QString TypeDescriptorName() const override { return TypeDescriptor().Name; }

  virtual const char* ClassName() const = 0;

 protected:
  [[noreturn]] void LeituraInvalida(const char* formato) const;

 private:
  int m_referencias = 0;
};

class TStringLiteral : public TExpression {
 public:
  explicit TStringLiteral(QString texto) : m_texto(std::move(texto)) {}
  QString ReadString() const override { return m_texto; }
  TValueKind ValueKind() const override { return TValueKind::String; }
  const char* ClassName() const override { return "TStringLiteral"; }

 private:
  QString m_texto;
};

class TFloatLiteral : public TExpression {
 public:
  explicit TFloatLiteral(double valor) : m_valor(valor) {}
  double ReadFloat() const override { return m_valor; }
  TValueKind ValueKind() const override { return TValueKind::Float; }
  const char* ClassName() const override { return "TFloatLiteral"; }

 private:
  double m_valor;
};

class TIntegerLiteral : public TExpression {
 public:
  explicit TIntegerLiteral(qint32 valor) : m_valor(valor) {}
  qint32 ReadInteger() const override { return m_valor; }
  TValueKind ValueKind() const override { return TValueKind::Integer; }
  const char* ClassName() const override { return "TIntegerLiteral"; }

 private:
  qint32 m_valor;
};

class TBooleanLiteral : public TExpression {
 public:
  explicit TBooleanLiteral(bool valor) : m_valor(valor) {}
  bool ReadBoolean() const override { return m_valor; }
  TValueKind ValueKind() const override { return TValueKind::Boolean; }
  const char* ClassName() const override { return "TBooleanLiteral"; }

 private:
  bool m_valor;
};

// NOT, + or - of one operand.
class TUnaryOp : public TExpression {
 public:
  TUnaryOp(TOperator operador, TRef<IValue> operando);
  double ReadFloat() const override;
  qint32 ReadInteger() const override;
  bool ReadBoolean() const override;
  TValueKind ValueKind() const override;
  const char* ClassName() const override { return "TUnaryOp"; }

 private:
  TRef<IValue> m_operando;
  TOperator m_operador;
  TValueKind m_tipoDoOperando;
};

// The arithmetic, bitwise and logical operators of two operands.
class TBinaryOp : public TExpression {
 public:
  TBinaryOp(TOperator operador, TRef<IValue> esquerda, TRef<IValue> direita);
  QString ReadString() const override;
  double ReadFloat() const override;
  qint32 ReadInteger() const override;
  bool ReadBoolean() const override;
  TValueKind ValueKind() const override;
  const char* ClassName() const override { return "TBinaryOp"; }

 private:
  TRef<IValue> m_esquerda, m_direita;
  TOperator m_operador;
  TValueKind m_tipoComum;
};

// The comparisons: always Boolean, compared by the operands' common kind.
class TRelationalOp : public TExpression {
 public:
  TRelationalOp(TOperator operador, TRef<IValue> esquerda, TRef<IValue> direita);
  QString ReadString() const override;
  double ReadFloat() const override;
  qint32 ReadInteger() const override;
  bool ReadBoolean() const override;
  TValueKind ValueKind() const override { return TValueKind::Boolean; }
  const char* ClassName() const override { return "TRelationalOp"; }

 private:
  TRef<IValue> m_esquerda, m_direita;
  TOperator m_operador;
  TValueKind m_tipoComum;
};

// A Q_PROPERTY of a host object, read anew at every reading. The object is
// watched: one destroyed after compilation is refused, not read.
class TObjectProperty : public TExpression {
 public:
  TObjectProperty(QObject* objeto, const QString& propriedade);
  TTypeDescriptor TypeDescriptor() const override;
  QString ReadString() const override;
  double ReadFloat() const override;
  qint32 ReadInteger() const override;
  bool ReadBoolean() const override;
  QObject* ReadObject() const override;
  TValueKind ValueKind() const override { return m_tipo; }
  const char* ClassName() const override { return "TObjectProperty"; }

 private:
  QVariant Le() const;

  QPointer<QObject> m_objeto;
  QString m_nomeDaClasse;
  int m_indice;
  TValueKind m_tipo;
};

// A node over a parameter list, which it owns; no list is no parameters.
class TFunction : public TExpression {
 public:
  explicit TFunction(std::unique_ptr<TParameterList> parametros) : m_parametros(std::move(parametros)) {}
  const char* ClassName() const override { return "TFunction"; }

 protected:
  int ParameterCount() const { return m_parametros ? m_parametros->Count() : 0; }
  IValue& Param(int indice) const { return m_parametros->Param(indice); }

 private:
  std::unique_ptr<TParameterList> m_parametros;
};

// OBJECT, STRING, FLOAT, INTEGER, ENUMERATED, BOOLEAN, DATE: the cast's index
// is the ordinal of its target kind.
class TTypeCast : public TFunction {
 public:
  TTypeCast(TValueKind destino, std::unique_ptr<TParameterList> parametros);
  bool ParametersValid() const override { return ParameterCount() == 1; }
  QString ReadString() const override;
  double ReadFloat() const override;
  qint32 ReadInteger() const override;
  bool ReadBoolean() const override;
  QObject* ReadObject() const override;
  TValueKind ValueKind() const override { return m_destino; }
  const char* ClassName() const override { return "TTypeCast"; }

 private:
  TValueKind m_tipoDoOperando;
  TValueKind m_destino;
};

// TRUNC, ROUND, ABS, ARCTAN, COS, EXP, FRAC, INT, LN, PI, SIN, SQR, SQRT,
// POWER, MAX, MIN, NUMMESES by their index.
class TMathExpression : public TFunction {
 public:
  static constexpr int kQuantidade = 17;
  TMathExpression(int funcao, std::unique_ptr<TParameterList> parametros)
      : TFunction(std::move(parametros)), m_funcao(funcao) {}
  bool ParametersValid() const override;
  double ReadFloat() const override;
  qint32 ReadInteger() const override;
  TValueKind ValueKind() const override;
  const char* ClassName() const override { return "TMathExpression"; }

 private:
  int m_funcao;
};

// UPPER, LOWER, COPY, POS, LENGTH by their index.
class TStringExpression : public TFunction {
 public:
  static constexpr int kQuantidade = 5;
  TStringExpression(int funcao, std::unique_ptr<TParameterList> parametros)
      : TFunction(std::move(parametros)), m_funcao(funcao) {}
  bool ParametersValid() const override;
  QString ReadString() const override;
  qint32 ReadInteger() const override;
  TValueKind ValueKind() const override;
  const char* ClassName() const override { return "TStringExpression"; }

 private:
  int m_funcao;
};

// IF(condition, a, b): only the chosen branch is read.
class TConditional : public TFunction {
 public:
  explicit TConditional(std::unique_ptr<TParameterList> parametros);
  // Raises its own messages instead of answering false.
  bool ParametersValid() const override;
  QString ReadString() const override;
  double ReadFloat() const override;
  qint32 ReadInteger() const override;
  bool ReadBoolean() const override;
  TValueKind ValueKind() const override { return m_tipo; }
  const char* ClassName() const override { return "TConditional"; }

 private:
  TValueKind m_tipo;
};

// Offered every name that is neither TRUE, FALSE nor built in: the name in
// upper case, the parameters (none without parentheses) and the result slot.
// A node put in the slot takes the parameters by moving them out. A name
// followed by "." and another name is first offered whole ("DADOS.VALOR");
// left empty, the dot reads a property of the first name's object.
using IdentifierHook =
    std::function<void(const QString& nome, std::unique_ptr<TParameterList>& parametros, TRef<IValue>& resultado)>;

// Deeper trees and nestings are refused: reading and freeing are recursive.
constexpr int kProfundidadeMaximaDaExpressao = 256;

TRef<IValue> BuildExpression(const QString& texto, const IdentifierHook& hook = {});

// A Float as formulas show it: up to 15 significant digits, no trailing zeros,
// scientific beyond 15 integer digits or below 0.00001.
QString TextoDoFloat(double valor, QChar separadorDecimal);
