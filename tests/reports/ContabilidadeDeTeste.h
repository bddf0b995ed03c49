#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class QTemporaryDir;

// February 2024 as an office has it for its accountant: the test payroll
// (FolhaDeTeste.h) with overtime (event 5) of 150.00 for 101 and a hand-typed
// overtime of 50.00 under another description for 102, the stored guide of
// 3218.36, the company integrated with the accounting product, that product's
// database of company 001 under <pasta>KOR/ with its chart of accounts, and the
// office's groups (keys 900001 to 900007). Returns the base folder.
QString CriaContabilidadeDeTeste(QTemporaryDir& dir);
// A folder's company 001 integrated with the accounting product, whose
// database (<pasta>KOR/Dados/KOR001.FDB) holds the chart of accounts.
void IntegraAContabilidade(const QString& pasta);
// A folder's company 001 integrated with the accounting product, whose
// database (<pasta>KOR/Dados/KOR001.FDB) holds the chart of accounts.
void IntegraAContabilidade(const QString& pasta);
QString ArquivoKORDeTeste(const QString& pasta);
// The accounting product's database of company 001 under <pasta>KOR/, as that
// product leaves it: its chart of accounts (reduced codes 101 to 106, 201,
// 202 and 301 to 304).
void CriaKORDeTeste(const QString& pasta);
// One statement on a connection of its own, committed; the first column of
// every row it read, trimmed.
QStringList SqlDeTeste(const QString& banco, const QString& sql, const QVariantList& parametros = {});
