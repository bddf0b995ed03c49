#pragma once

#include <QString>

class TConexao;

// Next key of `tabela`.`campo` from the counter table GERAID. The counter is
// advanced by one UPDATE ... RETURNING inside the caller's transaction (or one
// of its own), so two programs never receive the same key. A missing counter,
// or one at 0 or below, restarts from the table's highest key + 1. Names are
// matched without regard to case and must exist in the database's catalogue.
qint64 ProximoID(TConexao& conexao, const QString& tabela, const QString& campo);

// Highest value of `campo` in `tabela` (0 for an empty table), names checked
// against the catalogue before they reach the statement.
qint64 MaiorValorDaColuna(TConexao& conexao, const QString& tabela, const QString& campo);

// Throws when `tabela`.`campo` is not a column of the database.
void ExigeColunaDoCatalogo(TConexao& conexao, const QString& tabela, const QString& campo);
