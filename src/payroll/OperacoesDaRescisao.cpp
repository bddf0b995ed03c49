// The controller's termination dates and avos counts: the routines of
// DatasDaRescisao and AvosDaRescisao over the worker's termination data.
#include "payroll/AvosDaRescisao.h"
#include "payroll/DatasDaRescisao.h"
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
