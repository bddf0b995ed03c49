#pragma once

#include <QString>

// The tables whose names the program puts into statements it builds (registers,
// counters, highest keys, duplicate checks), each with its key column. A name
// reaches such a statement only after it is found here: never from input.
struct TTabelaConhecida {
  const char* Tabela;
  const char* Chave;
};

// The entry of `tabela` (compared without regard to case); throws when the
// table is not listed.
const TTabelaConhecida& ExigeTabelaConhecida(const QString& tabela);
// The entry of `tabela`, which must have `chave` as key column.
const TTabelaConhecida& ExigeChaveConhecida(const QString& tabela, const QString& chave);
