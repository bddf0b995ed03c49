#include "payroll/ESocialDoMovimento.h"

#include <utility>

namespace {

TCriacaoDoMovimento& Criacao() {
  static TCriacaoDoMovimento cria;
  return cria;
}

bool Cria(TEventoDoMovimento evento, TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log) {
  if (!Criacao()) return false;
  // A copy: the creation may register another while it runs.
  const TCriacaoDoMovimento cria = Criacao();
  cria(evento, controle, log);
  return true;
}

}  // namespace

void DefineCriacaoDoMovimento(TCriacaoDoMovimento cria) { Criacao() = std::move(cria); }

bool CriaS1200DoMovimento(TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log) {
  return Cria(TEventoDoMovimento::S1200, controle, log);
}

bool CriaS2299DoMovimento(TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log) {
  return Cria(TEventoDoMovimento::S2299, controle, log);
}
