#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <utility>
#include <vector>

#include "database/DadosDaTabela.h"

class TTabela;

// New rows of one table written by an insert prepared once and run for each,
// outside the table's register: a batch of thousands of rows nobody looks at
// before its commit (a month's remuneration trees) pays for the engine's
// insert and little more, where the register would keep each row, its pending
// change and its statement's text. Nothing else changes: each value is
// converted and refused as the register's DefineValor does it (the same
// error, the row keeping what it had), and a column left empty takes the
// table's default, as the register's own insert leaves it, so the rows are
// the ones the register would write.
//
// The statement goes where the register's would: through the direct
// connection's transaction while the connection writes there (prepared once
// for the whole run), else through the connection itself.
class TInsercaoPreparada {
 public:
  // `tabela`: the table's register, open, so its columns are known; it must
  // outlive the writer. `colunas`: those the rows fill, of the table itself
  // and without a validator (a validator reads the register's row being
  // typed, which this writer has not): anything else throws EErroDeBanco.
  TInsercaoPreparada(const TTabela& tabela, const QStringList& colunas);

  int Quantidade() const { return static_cast<int>(m_colunas.size()); }
  // The place of a column among those given, -1 when not one of them.
  int Indice(const QString& coluna) const;
  // The value of the row being filled at place `indice`. A value the column
  // cannot hold throws the register's EErroDeBanco, the row keeping what it
  // had.
  void Define(int indice, const QVariant& valor);
  const QVariant& Valor(int indice) const { return m_valores.at(static_cast<std::size_t>(indice)); }
  // The row as filled, then an empty one. The engine's refusal throws
  // EErroDeBanco with its text; the row is emptied all the same.
  void Grava();
  void Limpa();

 private:
  // The filled columns, a bit each, 64 to a word.
  using TPreenchidas = std::vector<std::uint64_t>;
  const QString& TextoPara(const TPreenchidas& preenchidas);

  const TTabela& m_tabela;
  std::vector<TColuna> m_colunas;
  std::vector<QVariant> m_valores;
  std::vector<QVariant> m_vazios;  // each column's empty value
  // The statement of each set of filled columns met so far: rows filled
  // alike take the same one.
  std::vector<std::pair<TPreenchidas, QString>> m_textos;
  TPreenchidas m_preenchidas;
};
