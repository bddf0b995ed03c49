#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "payroll/prExpr.h"

// One function a script module adds to the templates' language, as the
// template editor lists it.
struct TFuncaoDoScript {
  QString Nome;         // as templates call it
  QString Declaracao;   // registered character for character
  QString Descricao;
  QString Categoria;
  int Parametros = 0;
  TValueKind Resultado = TValueKind::String;
  bool ResultadoEhData = false;  // a date travels as a Float kind
};

// A script module: functions of the program that templates call. The engine
// creates one for each preparation and frees it with the preparation.
class IModuloDeScript {
 public:
  virtual ~IModuloDeScript() = default;
  virtual const std::vector<TFuncaoDoScript>& Funcoes() const = 0;
  // `nome` in capitals, as the engine passes it; the arguments as the call
  // gave them. Conversion errors reach the engine as EExpression.
  virtual QVariant CallMethod(const QString& nome, const QVariantList& parametros) = 0;
};

using TCriadorDeModuloDeScript = std::function<std::unique_ptr<IModuloDeScript>()>;
// The engine's list of script modules, filled at start-up before any
// template is loaded.
void RegistraModuloDeScript(TCriadorDeModuloDeScript criador);
std::vector<std::unique_ptr<IModuloDeScript>> CriaModulosDeScript();
// Every registered function, module by module, in registration order.
std::vector<TFuncaoDoScript> FuncoesDosModulosDeScript();

// The program's own functions, category "Brisca": filling texts, numbers in
// words, dates, the employee-history filter of the registration sheet and
// the descriptions of eSocial and RAIS codes and city names. The edition says
// how many of them it registers.
class TFunctions final : public IModuloDeScript {
 public:
  static const QString kCategoria;

  const std::vector<TFuncaoDoScript>& Funcoes() const override;
  QVariant CallMethod(const QString& nome, const QVariantList& parametros) override;

 private:
  mutable std::vector<TFuncaoDoScript> m_funcoesDaEdicao;
};

// Adds TFunctions to the engine's modules (once).
void RegistraFuncoesDoRelatorio();
