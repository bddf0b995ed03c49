#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class TClssCadParticipante;

// Routines of the company data module's participants register
// (PARTICIPANTES) that take the participant record: the record's verbs, the
// imports, the export, the proper-case correction and the filter by kind.
// They work on DMDaEmpresa(); the register's checks and delete rule are in
// VerificacoesDeParticipantes.h.

void ClssCadParticipanteInsereRegistro(TClssCadParticipante& participante);
void ClssCadParticipanteEditaRegistro();
bool ClssCadParticipanteLocaliza(TClssCadParticipante& participante, const QString& campo, const QVariant& valor);
void ClssCadParticipanteLeRegistro(TClssCadParticipante& participante);
// Completes the record (digits, code, names) and writes it. False when the
// row was refused.
bool ClssCadParticipanteGravaRegistro(TClssCadParticipante& participante);
bool EscreveParticipante(const TClssCadParticipante& participante);

// Shows only the participants of one kind in the search dataset (all of them
// for an empty kind) and goes to the first.
void FiltraParticipantesPorTipo(const QString& tipo);

// Imports land whole or not at all: one transaction per file; a row that
// cannot be written undoes the others and its refusal is shown. Files are
// read without network access or external entities. A file that cannot be
// read throws EErroDeArquivo before the first message.
// `modo` "S": only the accounting codes of the participants whose corporate
// name matches; anything else: the participants not registered yet.
bool ImportaParticipantesXML(const QString& arquivo, const QString& modo);
// The participant records ("0150") of a SPED EFD file.
bool ImportaParticipantesTXT(const QString& arquivo);
// Every participant into <base folder>/Exporta/Participantes<company code>.XML.
bool ExportaParticipantesXML();
// Names in upper and lower case, once the screen answered "S" through
// `confirma`.
void CorrigeMaiusculasParticipantes(const std::function<bool(const QString&)>& confirma);
