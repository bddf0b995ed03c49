#pragma once

#include <QVariant>
#include <functional>

class TAlteracao;
class TTabela;

// The checks and the delete rule of the company module's participants
// register (PARTICIPANTES). The record routines, the imports and the export
// take the participant record and live beside it (ParticipantesDaEmpresa.h).

// Attaches to the register its write-time check and its delete rule.
void PreparaRegistroDeParticipantes(TTabela& tabela);
// The checks of NOME, RAZ_SOCIAL and CPF_CNPJ that run while the user types,
// attached when the module opens the register.
void AnexaValidacoesDeParticipantes(TTabela& tabela);

// Each throws EErroDeBanco with its text. The duplicate tests leave out the
// row on which the register's edit dataset stands.
void ValidaNomeParticipante(const QVariant& valor);
void ValidaCpfCnpjParticipante(const QVariant& valor);
// Only the check digits of a CPF, or of a CNPJ written with its punctuation
// (anything else is taken for a CPF: a bare 14-digit CNPJ is refused as a CPF).
void VerificaDigitosCpfCnpjParticipante(const QString& valor);
std::function<void(const TAlteracao&)> DSProviderCadParticipantesBeforeUpdateRecord();
// False keeps the row: participant 1, a participant with payroll entries, or
// the user's "N".
bool TabelaCadParticipantesBeforeDelete(TTabela& tabela);
