#pragma once

#include <QDate>
#include <QVariantHash>
#include <map>
#include <memory>
#include <vector>

#include "EntradasEmMemoria.h"
#include "payroll/ExecucaoDaFolha.h"

// The event catalogue and the tax bands of a new main database, made in
// memory from the seeds its upgrade steps write (the system events' groups,
// the payroll catalogue with its corrections, the official bands), so that a
// calculation test runs with no database and its catalogue cannot part from
// the shipped one. A test changes them as it would change the rows: an event
// of a code gives way to another, one is left out, a month's bands are
// repeated into another month.
class TCatalogoEmMemoria {
 public:
  // An EVENTOS row, column by column; a column not given is null.
  using TLinha = QVariantHash;

  TCatalogoEmMemoria();

  // The event of the row's code gives way to the row's.
  void Substitui(const TLinha& linha);
  void Remove(int codigo);
  // The bands of `origem` again as `destino`, without the kind `semTipo` (0: none left out).
  void RepeteFaixas(const QDate& origem, const QDate& destino, int semTipo = 0);

  // Read as the calculation reads the database's rows: the events in code
  // order, the bands in the order DATA, TIPO, TETO.
  std::vector<TClssCadEventos> Eventos() const;
  std::vector<TFaixaDeImposto> Faixas() const;
  // The values as they stand: a change made later shows in values made after it.
  std::shared_ptr<TValoresDaFolha> Valores() const;
  // A month's inputs over these values, nothing else given.
  std::shared_ptr<TEntradasEmMemoria> Entradas() const;

 private:
  std::map<int, TLinha> m_eventos;  // by code
  std::vector<TFaixaDeImposto> m_faixas;
};
