#pragma once

#include <QString>

#include "registers/PessoaBase.h"

// A customer or supplier of table PARTICIPANTES (company database).
class TClssCadParticipante : public TClssPessoaBase {
 public:
  TClssCadParticipante() { TClssCadParticipante::Limpa(); }

  QString CodContabil;       // CODCONTABIL
  QString CRT;               // tax regime code
  QString Suframa;
  QString TipoParticipante;
  QString RegANS;

  void Limpa() override;
  using TClssPessoaBase::Copia;
  // The participant's own copy, beside the base's.
  void Copia(const TClssCadParticipante& origem);
};
