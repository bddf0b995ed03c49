#pragma once

#include <QString>
#include <QVariant>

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

  // On the open company's participants register (ParticipantesDaEmpresa.h).
  bool Localiza(const QString& campo, const QVariant& valor);
  // Limpa, then the search dataset's current row unless it is past its end.
  void LeRegistro();
  void InsereRegistro();
  void EditaRegistro();
  bool GravaRegistro();
};
