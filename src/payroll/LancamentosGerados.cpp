#include "payroll/LancamentosGerados.h"

#include "foundation/Numeros.h"
#include "payroll/Lancamento.h"
#include "payroll/MovtoFuncionarioCtrl.h"

std::unique_ptr<TClssLancamento> PreparaLancamento(TClssMovtoFuncionarioCtrl& ctrl, int codigo,
                                                   const QString& subTipo, const QDate& data) {
  auto lancamento = std::make_unique<TClssLancamento>();
  lancamento->SUBTIPOMOVTO = subTipo;
  lancamento->DATA = data;
  if (!ctrl.CarregaEvento(*lancamento, codigo)) return nullptr;
  lancamento->SUBTIPOMOVTO = subTipo;
  lancamento->DATA = data;
  return lancamento;
}

void CalculaEAdicionaComExplicacao(TClssMovtoFuncionarioCtrl& ctrl, TClssLancamento& lancamento) {
  QStringList& linhas = ctrl.Modelo->Funcionario.Rescisao.Linhas;
  // Ended like the memo's own lines, so that the memo starts on a line of its own.
  QString explicacao;
  for (const QString& linha : linhas) explicacao += linha + QChar(13);
  linhas.clear();
  ctrl.CalculaEAdiciona(lancamento, explicacao);
}

void RegistraCalculo(const TClssLancamento& lancamento, QStringList& linhas) {
  linhas << lancamento.COMOCALCULOU << QStringLiteral(" ");
}

void RegistraSeTemBase(const TClssLancamento& lancamento, QStringList& linhas) {
  if (!Arredonda(2, lancamento.BASECALC).EhZero()) RegistraCalculo(lancamento, linhas);
}
