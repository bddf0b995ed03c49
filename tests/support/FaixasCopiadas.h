#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

// The tax bands (TABELA1) of the month ending `origem` stored again as the
// month ending `destino`, keys moved by `deslocamento` clear of the seeded
// ones, leaving out the kind `semTipo` (0: none left out). A month the
// calculation would refuse for lack of its tables gets them this way; leaving
// one kind out shows the refusal of that kind.
struct TCopiaDeFaixas {
  QString sql;
  QVariantList parametros;
};
TCopiaDeFaixas CopiaDeFaixas(const QDate& origem, const QDate& destino, int deslocamento, int semTipo = 0);

// The same on the main database file `arquivo`, through a connection of its own.
void CopiaFaixasNoArquivo(const QString& arquivo, const QDate& origem, const QDate& destino, int deslocamento,
                          int semTipo = 0);
