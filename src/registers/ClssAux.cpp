#include "registers/ClssAux.h"

TClssAux::TClssAux(TRegistrosPrincipais* registros) : Endereco(registros) { Limpa(); }

void TClssAux::Limpa() {
  Inscricao = QString(18, QLatin1Char(' '));
  Nome.clear();
  Endereco.Limpa();
  Atividade.clear();
}
