#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Moeda.h"
#include "payroll/prExpr.h"

class TCursorDeDados;
class IModuloDeScript;

// The expressions of a template are the formula language (prExpr) with the
// report's names offered through its identifier hook:
//   CONJUNTO.COLUNA   a column of a published dataset ("CDSAuxMovDiarioRelatorios.VALOR");
//   COLUNA            a column of the band's own dataset;
//   mNome             a report variable;
//   PAGE, TOTALPAGES, LINE; SUM(expr), COUNT; the script modules' functions.
// Names are read without regard to case. A name none of these knows is the
// language's "Unknown Identifier".

// A value the report hands to formulas: it keeps what the formula kinds
// lose (Null, dates, exact money), so a text object prints it as it is.
// Dates are of kind Float (days from 30/12/1899), as TDateTime is.
class TValorDoRelatorio : public TExpression {
 public:
  explicit TValorDoRelatorio(TValueKind tipo) : m_tipo(tipo) {}
  virtual QVariant Le() const = 0;

  TValueKind ValueKind() const override { return m_tipo; }
  QString ReadString() const override;
  double ReadFloat() const override;
  qint32 ReadInteger() const override;
  bool ReadBoolean() const override;
  const char* ClassName() const override { return "TValorDoRelatorio"; }

 private:
  TValueKind m_tipo;
};

// The formula kind a value travels as.
TValueKind TipoDoValor(int metaTipo);
// A node's value: report values as they are, the others by their kind.
QVariant ValorDoNo(const IValue& no);

// SUM and COUNT: fed row by row by the band they belong to, cleared where
// their scope starts again (a group, a page, the report).
class TAgregado {
 public:
  enum class TTipo { Soma, Contagem };
  TAgregado(TTipo tipo, TRef<IValue> argumento) : m_tipo(tipo), m_argumento(std::move(argumento)) {}
  void Acumula();
  void Zera();
  QVariant Valor() const;
  TTipo Tipo() const { return m_tipo; }

 private:
  TTipo m_tipo;
  TRef<IValue> m_argumento;
  Moeda m_soma;  // money and numbers summed exactly to four decimals
  bool m_somaInteira = true;
  qint64 m_inteiros = 0;
  qint64 m_contagem = 0;
};

// What the hook asks of the report being prepared.
class IAmbienteDaExpressao {
 public:
  virtual ~IAmbienteDaExpressao() = default;
  virtual TCursorDeDados* Conjunto(const QString& nome) = 0;   // a published dataset; nullptr when none
  virtual TCursorDeDados* ConjuntoDaBanda() = 0;               // bare column names; nullptr outside data
  virtual std::shared_ptr<QVariant> Variavel(const QString& nome) = 0;  // nullptr when unknown
  virtual int Pagina() const = 0;
  virtual int TotalDePaginas() const = 0;
  virtual int LinhaDaBanda() const = 0;
  // The aggregate is kept and fed by the report; its node reads it.
  virtual void NovoAgregado(const std::shared_ptr<TAgregado>& agregado) = 0;
  virtual IModuloDeScript* ModuloDaFuncao(const QString& nome, int* indice) = 0;
};

IdentifierHook GanchoDoRelatorio(IAmbienteDaExpressao& ambiente);

// Text and bracketed expressions of a text object: "Página [PAGE] de
// [TOTALPAGES]". "[[" is a bracket of the text; a "]" inside a quoted text of
// an expression does not end it.
struct TTrechoDoTexto {
  bool Expressao = false;
  QString Texto;
  TRef<IValue> No;  // once compiled
};
// False, with the reason in `erro`, for an expression left open.
bool SeparaExpressoes(const QString& texto, std::vector<TTrechoDoTexto>& trechos, QString* erro);
