#pragma once

#include <QDate>
#include <QHash>
#include <memory>
#include <vector>

#include "payroll/FaixasDoMes.h"
#include "registers/CadEventos.h"

class TRegistrosPrincipais;

// The event catalogue of the main database as values: each event as one
// reading gave it, found by code or by key without moving a cursor.
class TEventosDaFolha {
 public:
  explicit TEventosDaFolha(std::vector<TClssCadEventos> eventos);
  // The first event of the code, as a lookup by code in the catalogue's
  // order finds it; none when the code is not there.
  const TClssCadEventos* PorCodigo(int codigo) const;
  // The event of the key, given as the event of its code (an entry read by
  // its event's key carries that event's code from then on).
  const TClssCadEventos* PorId(qint32 id) const;

 private:
  std::vector<TClssCadEventos> m_eventos;  // in code order
  QHash<int, int> m_porCodigo;
  QHash<qint32, int> m_porId;
};

// A run of the payroll: one worker, a batch, one recalculation of a screen.
// What every calculation of the run reads from the main database (the event
// catalogue, the tax bands of a date) is read once, on first need, into
// values: a calculation never looks anything up through a register's cursor,
// so no screen's register moves under it. Runs nest: an inner one uses the
// outermost one's values, so a batch that holds a run reads the catalogue
// and the month's bands once for all its workers. One per thread.
class TExecucaoDaFolha {
 public:
  TExecucaoDaFolha();
  ~TExecucaoDaFolha();
  TExecucaoDaFolha(const TExecucaoDaFolha&) = delete;
  TExecucaoDaFolha& operator=(const TExecucaoDaFolha&) = delete;

  // The run in force on this thread; it throws outside one.
  static TExecucaoDaFolha& Atual();

  const TEventosDaFolha& Eventos();
  // The bands of the tables of exactly `data`, every type.
  const TFaixasDoMes& Faixas(const QDate& data);

 private:
  struct TDados;
  TExecucaoDaFolha* m_externa = nullptr;  // the outer run this one joined
  std::unique_ptr<TDados> m_dados;         // the outermost run's values
};

// Why the month that ends on `dia` may not be calculated: the company
// calculates the automatic events and the month lacks some of their tax
// tables (MensagemDeFaixasQueFaltam). Empty when it may.
QString RecusaPorFaltaDeFaixas(const QDate& dia);

// Reading the values of a run from the main database's registers.
TEventosDaFolha LeEventosDaFolha(TRegistrosPrincipais& registros);
TFaixasDoMes LeFaixasDoMes(TRegistrosPrincipais& registros, const QDate& data);
