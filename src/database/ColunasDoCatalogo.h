#pragma once

#include <QHash>
#include <QString>

class TConexao;

// The columns a table has in the database's catalogue, as a register needs
// them to write a row back: which columns of its select are the table's own,
// and which of those hold a one-byte character set (not every character fits).
struct TColunasDoCatalogo {
  QHash<QString, bool> Gravaveis;  // by upper-case name
  QHash<QString, bool> OitoBits;
};

// Read from the catalogue; empty when the table does not exist.
TColunasDoCatalogo LeColunasDoCatalogo(const TConexao& conexao, const QString& tabela);
