#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class TConexao;

// Every database carries its schema version in the one row of
// VERSAODOBANCODADOS (VERSAOBD, DATA). Its key is VERSAOBD followed by DATA as
// "yyyymmdd"; keys are compared byte by byte, so "800A20240212" is above
// "800A20240115" and any "700A..." is below every "800A...".
inline const QString kVersaoIlegivel = QStringLiteral("xxxx");
inline const QString kVersaoAtual = QStringLiteral("800A");

QString ChaveDeVersao(const QString& codigo, const QDate& data);
// Byte order; a key that is a prefix of the other is the smaller.
bool ChaveMenor(const QString& a, const QString& b);
// True for an empty key or one starting with "xxxx".
bool ChaveIlegivel(const QString& chave);

// The key of the database, or "xxxx" when the table has no row, or its code or
// date is missing. A missing table is a database error and throws.
QString LeChaveDeVersao(TConexao& conexao);

// Where the version is only read, never acted on (the sending program): true
// when the database has a readable version row; otherwise the message "Erro:
// Versão do banco de dados não pode ser identificada!" and false. Nothing is
// written.
bool ConfereVersaoDoBanco(TConexao& conexao);

enum class TGravacaoDeVersao { Gravada, Ilegivel, JaMaisNova };

// Moves the version row to `codigo` + `data` only when that key is above the
// stored one. The row is matched by the values just read, so a row that another
// program moved meanwhile is left alone (JaMaisNova).
TGravacaoDeVersao GravaChaveDeVersao(TConexao& conexao, const QString& codigo, const QDateTime& data);
