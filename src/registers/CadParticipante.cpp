#include "registers/CadParticipante.h"

#include "registers/ParticipantesDaEmpresa.h"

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

bool TClssCadParticipante::Localiza(const QString& campo, const QVariant& valor) {
  return ClssCadParticipanteLocaliza(*this, campo, valor);
}

void TClssCadParticipante::LeRegistro() {
  Limpa();
  ClssCadParticipanteLeRegistro(*this);
}

void TClssCadParticipante::InsereRegistro() { ClssCadParticipanteInsereRegistro(*this); }

void TClssCadParticipante::EditaRegistro() { ClssCadParticipanteEditaRegistro(); }

bool TClssCadParticipante::GravaRegistro() { return ClssCadParticipanteGravaRegistro(*this); }
