/*
 * Asks the exception in turn whether it is one of four classes that keep their own text, and falls
 * back to what(), read as UTF-8; the pointer casts give null on a mismatch instead of throwing.
 */
#include "payroll/forms/TextoDoErro.h"

#include "database/ErroDeBanco.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/ErroDeConversao.h"
#include "payroll/prExpr.h"

QString TextoDoErro(const std::exception& erro) {
  if (const auto* banco = dynamic_cast<const EErroDeBanco*>(&erro)) return banco->Texto();
  if (const auto* conversao = dynamic_cast<const EErroDeConversao*>(&erro)) return conversao->Texto();
  if (const auto* arquivo = dynamic_cast<const EErroDeArquivo*>(&erro)) return arquivo->Texto();
  if (const auto* formula = dynamic_cast<const EExpression*>(&erro)) return formula->Mensagem();
  return QString::fromUtf8(erro.what());
}
