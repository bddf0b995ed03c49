#pragma once

#include <QString>
#include <QVariant>

class TClssCadCargos;
class TClssCadLotacaoTribut;
class TClssCadHorarios;
class TClssCadGrupoContabil;

// The data side of the job, tax-allotment, schedule and accounting-group
// records over the registers of the company data module (DMDaEmpresa()).

// Locate without regard to case on the search dataset ("A;B" with "a,b" for
// two columns); found: the edit dataset follows. Not found: a following read
// finds nothing.
bool ClssCadCargosLocaliza(const QString& campo, const QVariant& valor);
bool ClssCadLotacaoTributLocaliza(const QString& campo, const QVariant& valor);

// The search dataset's current row into the record. Past the end the job
// reads "(Cargo Não Encontrado)", the allotment "(Lotacao Tributaria Não
// Encontrada)" as description, and the schedule is left as it was.
void ClssCadCargosLeRegistro(TClssCadCargos& cargo);
void ClssCadLotacaoTributLeRegistro(TClssCadLotacaoTribut& lotacao);
void ClssCadHorariosLeRegistro(TClssCadHorarios& horario);
// "TIPOMOVTO;FORMULA" with "N,{1}" finds the group of a movement type and
// formula; the search dataset moves, the edit dataset follows.
bool ClssCadGrupoContabilLocaliza(const QString& campo, const QVariant& valor);
// False past the end.
bool ClssCadGrupoContabilLeRegistro(TClssCadGrupoContabil& grupo);
// A new row of the groups register, its key in the record; ClssCadGrupoContabilGravaRegistro
// writes it.
void ClssCadGrupoContabilInsereRegistro(TClssCadGrupoContabil& grupo);
// The record into the row being inserted or edited (VALOR and CONTABILIZA
// stay as they are), stamped and written at once. False when refused.
bool ClssCadGrupoContabilGravaRegistro(const TClssCadGrupoContabil& grupo);

// Every row of the file becomes a new group with a new key, all in one
// transaction: a row the database refuses leaves the groups as they were.
// VALOR and CONTABILIZA are not imported.
bool ImportaGruposContabeisXML(const QString& arquivo);
// Every group to <base folder>Exporta/GrupoContabil<company code>.XML.
bool ExportaGruposContabeisXML();
