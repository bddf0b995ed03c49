// The controller's termination dates and avos counts: the routines of
// DatasDaRescisao and AvosDaRescisao over the worker's termination data; and
// the normal month a termination takes the place of.
#include "payroll/AvosDaRescisao.h"
#include "payroll/DatasDaRescisao.h"
#include "payroll/FormatosDaMemoria.h"
#include "payroll/MovtoFuncionarioCtrl.h"

bool TClssMovtoFuncionarioCtrl::CalculaDiasDeAviso(const QDate& admissao) {
  return ::CalculaDiasDeAviso(Modelo->Funcionario.Rescisao, admissao);
}

bool TClssMovtoFuncionarioCtrl::AjustaDataDeDesligamento() {
  return ::AjustaDataDeDesligamento(Modelo->Funcionario.Rescisao);
}

int TClssMovtoFuncionarioCtrl::DiasTrabalhadosNaRescisao() {
  return ::DiasTrabalhadosNaRescisao(Modelo->Funcionario.Rescisao, Modelo->Funcionario.Admissao);
}

int TClssMovtoFuncionarioCtrl::ContaAvos13Proporcional(const QDate& admissao) {
  TClssRescisao& r = Modelo->Funcionario.Rescisao;
  r.Avos13Proporcional = AvosDaRescisao::ContaAvos13Proporcional(admissao, r.DataDesligamento, r.Linhas);
  return r.Avos13Proporcional;
}

int TClssMovtoFuncionarioCtrl::ContaAvos13Indenizado() {
  TClssRescisao& r = Modelo->Funcionario.Rescisao;
  r.Avos13Indenizado = AvosDaRescisao::ContaAvos13Indenizado(Modelo->Funcionario.Admissao, r.DataDesligamento,
                                                             r.FimAvisoPrevio, r.AvisoPrevioDias, r.Linhas);
  return r.Avos13Indenizado;
}

int TClssMovtoFuncionarioCtrl::ContaAvosFeriasProporcionais(const QDate& inicio) {
  TClssRescisao& r = Modelo->Funcionario.Rescisao;
  r.AvosFeriasProporcionais = AvosDaRescisao::ContaAvosFeriasProporcionais(inicio, r.DataDesligamento, r.Linhas);
  return r.AvosFeriasProporcionais;
}

int TClssMovtoFuncionarioCtrl::ContaAvosFeriasIndenizadas(const QDate& inicio) {
  TClssRescisao& r = Modelo->Funcionario.Rescisao;
  r.AvosFeriasIndenizadas =
      AvosDaRescisao::ContaAvosFeriasIndenizadas(inicio, r.DataDesligamento, r.FimAvisoPrevio, r.Linhas);
  return r.AvosFeriasIndenizadas;
}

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
  const QString tipoGuardado = CodigoTipoAtual;
  CodigoTipoAtual = QStringLiteral("N");
  normal.Limpa();
  normal.CalculoNormal.Limpa();
  const bool gravado = PreparaCabecalhoDoMes() && GravaLancamentos() && GravaFGTSDoTipo(normal.CalculoNormal);
  CodigoTipoAtual = tipoGuardado;
  if (!gravado) return false;
  linhas << QStringLiteral("Folha normal de %1/%2 removida: a rescisão de %3 a substitui (%4).")
                .arg(competencia.TextoMes, competencia.TextoAno,
                     Modelo->Funcionario.Rescisao.DataDesligamento.toString(QStringLiteral("dd/MM/yyyy")),
                     removidos.join(QStringLiteral("; ")));
  return true;
}
