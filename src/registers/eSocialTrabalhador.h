#pragma once

// A worker's eSocial data: the register keeps most of a worker in the shape
// of the eSocial layout (NASCIMENTO_DTNASCTO feeds nascimento/dtNascto), and
// the holder gives it the shape of the admission's and the bond-less start's
// groups. One table of elements (path, column, conversion, value after Limpa,
// whether a copy carries it) clears, copies, reads and lists them, so a field
// cleared is a field read and shown.
#include <QStringList>

#include "esocial/events/EvtTSVInicio.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposTrabalhador.h"
#include "esocial/framework/GruposVinculo.h"

class TClssCadFuncionarios;
class TCursorDeDados;

// The event's emission and the employer as a staging row keeps them: plain
// holders, read with the worker by the sending program.
class TClssideEvento : public TIdeEvento {};
class TClssideEmpregador : public TInscricao {};

class TClsseSocialTrabalhador {
 public:
  TClsseSocialTrabalhador();
  TClsseSocialTrabalhador(const TClsseSocialTrabalhador&) = delete;
  TClsseSocialTrabalhador& operator=(const TClsseSocialTrabalhador&) = delete;

  // The identification of a staging row (ID, PROCEMI, VERPROC, TPINSC,
  // NRINSC); Limpa and Copia leave it: each event read gets a holder of its own.
  QString Id;
  TClssideEvento ideEvento;
  TClssideEmpregador ideEmpregador;
  TTrabalhador trabalhador;
  TVinculo vinculo;
  s2300::TinfoTSVInicio infoTSVInicio;

  // What the last reading found in a code column that is no code of its list
  // ("Código inválido para tpDia: 9"): the element took the list's first
  // value and the reading went on (the payroll reads workers too); an event
  // is never made from such a worker.
  QStringList CodigosInvalidos;

  // Every element to its value after clearing; a few the worker register does
  // not own are kept. Lists are emptied (the substituted workers get one
  // entry with an empty CPF).
  void Limpa();
  // The elements a copy carries, lists rebuilt with new entries.
  void Copia(const TClsseSocialTrabalhador& origem);
  // Every element in table order as "caminho=valor" lines, written as the
  // listing of the government's answers writes them (codes as codes, dates
  // aaaa-mm-dd, decimals with "." and two places; "\\", CR and LF escaped):
  // trabalhador.endereco.brasil.uf, vinculo.infoContrato.horContratual.horario.1.dia.
  QStringList Lista() const;
};

// The worker row the record's search dataset stands on into the record's
// holder, after its dependants were read: codes, the job (also into the
// record's job), the schedules, unions and trainee participants looked up.
void LeESocialDoFuncionario(TClssCadFuncionarios& funcionario, const TCursorDeDados& linha);
// The worker's identification in the groups (CPF, NIS, registration,
// category), read from these columns alone: the rest stays as it was.
const QStringList& ColunasDaIdentificacaoDoTrabalhador();
void LeIdentificacaoDoTrabalhador(TClssCadFuncionarios& funcionario, const TCursorDeDados& linha);
// The columns of the worker row that reading may ask for, each once.
const QStringList& ColunasDoESocialDoFuncionario();
// The identification of an S2200 or S2300 row into the holder: ID only when
// filled, the codes by their lists (an unknown one gives the list's first).
void LeIdentificacaoDaLinha(TClsseSocialTrabalhador& trabalhador, const TCursorDeDados& linha);
