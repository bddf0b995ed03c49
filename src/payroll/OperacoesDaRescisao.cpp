// The normal month a termination takes the place of.
#include "payroll/ArmazemDoMes.h"
#include "payroll/FormatosDaMemoria.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/TipoEmTrabalho.h"

bool TClssMovtoFuncionarioCtrl::SubstituiOMesNormal(QStringList& linhas) {
  TClssTipoMovto& normal = Competencia().MovtoN;
  if (normal.Lancamentos.empty()) return true;
  // What goes is named in the calculation's log: the clerk sees which
  // entries the termination took the place of.
  QStringList removidos;
  for (const auto& lancamento : normal.Lancamentos)
    removidos << QString::number(lancamento->Evento.Codigo()) + QLatin1Char(' ') + lancamento->DESCRICAO.trimmed() +
                     QLatin1Char(' ') + TextoM2(lancamento->VALOR);
  const TClssCompetencia& competencia = Competencia();
  const TTipoEmTrabalho emTrabalho(Competencia(), TTipoMovimento::Normal);
  normal.Limpa();
  normal.CalculoNormal.Limpa();
  // Its FGTS goes to zero with its entries, written by their save.
  Competencia().FGTSAGravar.Anota(TTipoMovimento::Normal, QString());
  TArmazemDoMes armazem(*this);
  if (!armazem.PreparaCabecalhoDoMes() || !armazem.GravaLancamentos()) return false;
  linhas << QStringLiteral("Folha normal de %1/%2 removida: a rescisão de %3 a substitui (%4).")
                .arg(competencia.TextoMes, competencia.TextoAno,
                     Modelo->Funcionario.Rescisao.DataDesligamento.toString(QStringLiteral("dd/MM/yyyy")),
                     removidos.join(QStringLiteral("; ")));
  return true;
}
