#include "database/ColunasDoCatalogo.h"

#include "database/Conexao.h"

namespace {

// One-byte character sets the columns use, by the engine's id: ASCII,
// ISO8859_1 and WIN1252. The first two are stricter, and checked as WIN1252 by
// the registers (the engine refuses what is left).
bool ConjuntoDeOitoBits(int id) { return id == 2 || id == 21 || id == 53; }

}  // namespace

TColunasDoCatalogo LeColunasDoCatalogo(const TConexao& conexao, const QString& tabela) {
  TColunasDoCatalogo colunas;
  // The name compared as the catalogue keeps it (CHAR, blank-padded), so the
  // engine finds the table's columns by its index instead of reading them all.
  TConsulta campos = conexao.Executa(
      QStringLiteral("SELECT TRIM(r.RDB$FIELD_NAME), f.RDB$CHARACTER_SET_ID FROM RDB$RELATION_FIELDS r "
                     "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE WHERE r.RDB$RELATION_NAME = ?"),
      {tabela});
  while (campos.next()) {
    const QString nome = campos.value(0).toString();
    colunas.Gravaveis.insert(nome, true);
    if (!campos.value(1).isNull() && ConjuntoDeOitoBits(campos.value(1).toInt())) colunas.OitoBits.insert(nome, true);
  }
  return colunas;
}
