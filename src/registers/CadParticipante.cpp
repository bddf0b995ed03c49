#include "registers/CadParticipante.h"

void TClssCadParticipante::Limpa() {
  TClssPessoaBase::Limpa();
  CodContabil.clear();
  CRT.clear();
  Suframa.clear();
}

void TClssCadParticipante::Copia(const TClssCadParticipante& origem) {
  TClssPessoaBase::Copia(origem);
  CodContabil = origem.CodContabil;
  CRT = origem.CRT;
  Suframa = origem.Suframa;
}
