#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class TConexao;
class TRegistrosPrincipais;
class TClssCadEventos;

// Seeds of every main database: the 27 states and the system events. They
// write through the registers and records, so seeded rows look like typed
// ones, and replace rows by their natural key (UF, CODIGO) without deleting others.

// Records generation 700A's states step (30/07/2012) on a database below it.
using TGravaVersaoDosEstados = std::function<bool(const QString& codigo, const QDate& data)>;
// Runs only for the register "TabelaCadUF" and a database whose version key
// is below 700A 30/07/2012. The step is recorded only when all 27 states were
// written. An unreadable version row is shown and nothing is written.
// False when the states were due and are not all in place.
bool AtualizaTabelaUF(TRegistrosPrincipais& registros, const QString& nomeDoRegistro,
                      const TGravaVersaoDosEstados& gravaVersao);
// Writes one state over the row of its letters, or into a new row.
bool InsereUF(TRegistrosPrincipais& registros, const QString& uf, const QString& nome);

// The groups of system events due on an upgrade step's date: the first on
// 13/05/2020 and 17/06/2021, the second on 18/03/2022, the third on
// 07/06/2023; any other date writes nothing. False after a failure, which
// was shown; the events written before it stay.
bool AtualizaEventosPadrao(TConexao& conexao, const QDate& data);
bool AtualizaEventosPadrao(TRegistrosPrincipais& registros, const QDate& data);
void PreparaEventoPadrao(TClssCadEventos& evento);

// What a seeded event of either list (the system's groups, the payroll
// catalogue) says of its code, kind and incidences, as texts. The marks are
// INSS, IRRF, FGTS, family allowance, RAIS and, when given, the 13th salary
// on termination.
struct TClassificacaoSemeada {
  const char* Descricao;
  const char* Tipo;
  const char* TipoDeRubrica;
  const char* Natureza;
  const char* ClasseResc;
  const char* IncidPrev;
  const char* IncidIRRF;
  const char* IncidFGTS;
  const char* Marcas;
};
// The event made the standard one (PreparaEventoPadrao) with that code and classification.
void PreparaEventoSemeado(TClssCadEventos& evento, int codigo, const TClassificacaoSemeada& c);
// The events of the three groups as their steps write them, in that order,
// their codes given without a lookup.
std::vector<TClssCadEventos> EventosPadraoSemeados();
bool InsereEventosPadrao1(TClssCadEventos& evento, TRegistrosPrincipais& registros);
bool InsereEventosPadrao2(TClssCadEventos& evento, TRegistrosPrincipais& registros);
bool InsereEventosPadrao3(TClssCadEventos& evento, TRegistrosPrincipais& registros);
