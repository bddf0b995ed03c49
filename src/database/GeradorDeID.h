#pragma once

#include <QString>

class TConexao;

// Keys of the registers come from the counter table GERAID (TABELA, CAMPO, ID
// as decimal text). A counter is advanced by one UPDATE ... RETURNING in a
// short transaction of its own, committed at once and retried on lock
// conflicts, before the save that uses the key (through the connection's
// companion when the caller is already inside its save's transaction): two
// programs never receive the same key, a save never fails for one, and a save
// rolled back wastes its keys. Counter rows are found without regard to the case of the
// names; where old databases hold several rows for one pair, the highest
// counter is the one advanced. A missing counter, or one at 0 or below,
// restarts from the table's highest key + 1. Table and key must be a pair of
// the fixed list of tables (TabelasDosBancos.h).

// How a new counter row spells the names: the main database stores them
// upper-cased, the company databases as the caller wrote them.
enum class TNomesDoContador { Maiusculos, ComoPassados };

qint64 ProximoID(TConexao& conexao, const QString& tabela, const QString& campo,
                 TNomesDoContador nomes = TNomesDoContador::Maiusculos);

// The next `quantas` keys of `tabela` in one step of the counter, in the
// same short transaction of their own: the first of them is returned, the
// others follow it. A save that writes several new rows takes their keys so.
qint64 ReservaIDs(TConexao& conexao, const QString& tabela, const QString& campo, qint64 quantas,
                  TNomesDoContador nomes = TNomesDoContador::ComoPassados);
// Gives back the keys after `ultimaUsada` of a reservation that ended on
// `ultimaReservada`, only while the counter still stands on that last one:
// no key anybody else took moves, and nobody ever got the ones given back.
// True when the counter went back.
bool DevolveIDs(TConexao& conexao, const QString& tabela, const QString& campo, qint64 ultimaUsada,
                qint64 ultimaReservada);

// Main database: the next key of `tabela`.
qint64 GeraID(TConexao& conexao, const QString& tabela, const QString& campo);

// Company databases.
qint64 Incrementa(TConexao& conexao, const QString& tabela, const QString& campo);
// Sets the counter to `valor` (the highest key when `valor` is below 1) and
// returns the counter as stored. A counter is never moved back: keys below
// it may already be in use.
qint64 GravaID(TConexao& conexao, const QString& tabela, const QString& campo, qint64 valor);
// Appends the counter row with ID 0 when the pair has none.
void CriaGeraID(TConexao& conexao, const QString& tabela, const QString& campo);
// Highest key of the table, 0 when there is none or it is not positive.
qint64 MaiorID(TConexao& conexao, const QString& tabela, const QString& campo);

// Throws when `tabela`.`campo` is not a column of the database.
void ExigeColunaDoCatalogo(TConexao& conexao, const QString& tabela, const QString& campo);
