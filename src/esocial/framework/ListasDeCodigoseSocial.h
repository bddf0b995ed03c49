#pragma once

#include <QString>
#include <functional>
#include <vector>

// Every code list of the layout, reached by the name of its enumeration: the
// tools show and decode them, and the tests hold them against the
// government's schemas. The codes come from the enumeration's own ToStr, so
// the special rules show (a value that means "not informed" has the empty
// code); the lists that are only ever read show their table.
struct TListaDeCodigos {
  const char* Nome;
  int Quantidade;
  std::function<QString(int)> Codigo;
  // The decoder a caller uses; empty for the lists that are only ever written.
  std::function<int(bool&, const QString&)> Valor;
};

const std::vector<TListaDeCodigos>& ListasDeCodigoseSocial();
// Null when no list has that name.
const TListaDeCodigos* ListaDeCodigoseSocial(const QString& nome);
