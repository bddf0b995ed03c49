#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// The arguments of a verb: the positional ones in order, "--nome valor" or
// "--nome=valor" for the options that take a value, "--nome" alone for the
// marks. An unknown option, a value missing or a positional argument past
// `maximoDePosicionais` (-1: any number) ends the verb with status 2.
struct TOpcoesDoVerbo {
  QStringList Posicionais;
  QMap<QString, QString> Valores;  // trimmed
  QSet<QString> Marcas;
  bool Tem(const QString& nome) const { return Valores.contains(nome); }
};
// Runs on each value as it is read, so the first fault on the line is the
// one told; throws to refuse.
using TConfereOpcao = std::function<void(const QString& nome, const QString& valor)>;
TOpcoesDoVerbo LeOpcoesDoVerbo(const QStringList& argumentos, const QStringList& comValor,
                               const QStringList& marcas = {}, int maximoDePosicionais = -1,
                               const TConfereOpcao& confere = {});
