#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The arguments of a verb: the positional ones in order, "--nome valor" or
// "--nome=valor" for the options that take a value, "--nome" alone for the
// marks. An unknown option or a value missing ends the verb with status 2.
struct TOpcoesDoVerbo {
  QStringList Posicionais;
  QMap<QString, QString> Valores;  // trimmed
  QSet<QString> Marcas;
  bool Tem(const QString& nome) const { return Valores.contains(nome); }
};
TOpcoesDoVerbo LeOpcoesDoVerbo(const QStringList& argumentos, const QStringList& comValor,
                               const QStringList& marcas = {});
