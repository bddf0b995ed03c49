#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

// A fault of the command line: the verb shows its usage, status 2.
class EUsoDoVerbo {};

struct TVerboNomeado {
  const char* nome;
  int (*executa)(const QStringList& argumentos);
};

// Runs the verb `argumentos` names first, when it is one of `verbos`, with the
// arguments after it: EUsoDoVerbo gives `uso` (status 2), any other failure one
// line "esocialctl: <texto>" on stderr and status 1. Empty when the verb is
// none of them.
std::optional<int> ExecutaVerbo(const QStringList& argumentos, std::initializer_list<TVerboNomeado> verbos,
                                int (*uso)());

// The text on one line of stderr after "esocialctl: " (line breaks become
// blanks); status 1.
int FalhaEmUmaLinha(const QString& texto);
