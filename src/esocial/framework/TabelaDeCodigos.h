#pragma once

#include <QString>
#include <array>
#include <cstddef>

#include "esocial/dfe/DFeException.h"

// Every coded enumeration of the eSocial layer converts through one table of
// code texts, where the value of ordinal i has the code at position i. Each
// enumeration names its table, its own name (for the messages) and how many
// values it has by a specialisation of TCodigosDe; enumerations with the same
// codes share one table. The converters of every enumeration are these three
// routines, so the first-match rule and the failure results cannot drift apart
// between the hundred-odd code lists.
template <typename E>
struct TCodigosDe;

#define BRISCA_TABELA_DE_CODIGOS(Enumeracao, Tabela, Quantidade)        \
  template <>                                                           \
  struct TCodigosDe<Enumeracao> {                                       \
    static constexpr const auto& codigos = Tabela;                      \
    static constexpr const char* nome = #Enumeracao;                    \
    static constexpr std::size_t quantidade = Quantidade;               \
    static_assert(Quantidade >= Tabela.size());                         \
  }

// The code at the value's ordinal; a value beyond the table (a value that
// means "not informed" and has no code) gives the empty text.
template <typename E>
QString CodigoDoValor(E valor) {
  const auto& codigos = TCodigosDe<E>::codigos;
  const auto i = static_cast<std::size_t>(valor);
  return i < codigos.size() ? QString::fromUtf8(codigos[i]) : QString();
}

// The first code equal to the text without regard to case. The text is taken
// as it comes: " 1" is not "1". An unknown text is not an error here: ok goes
// False and the first value comes back, and the caller decides.
template <typename E>
E ValorDoCodigo(bool& ok, const QString& texto) {
  const auto& codigos = TCodigosDe<E>::codigos;
  for (std::size_t i = 0; i < codigos.size(); ++i) {
    if (texto.compare(QString::fromUtf8(codigos[i]), Qt::CaseInsensitive) == 0) {
      ok = true;
      return static_cast<E>(i);
    }
  }
  ok = false;
  return static_cast<E>(0);
}

// The first code equal to the text, letter case included; a text that is no
// code is a fault of the document and stops the reading.
template <typename E>
E ValorDoCodigoExato(const QString& texto) {
  const auto& codigos = TCodigosDe<E>::codigos;
  for (std::size_t i = 0; i < codigos.size(); ++i)
    if (texto == QString::fromUtf8(codigos[i])) return static_cast<E>(i);
  throw dfe::EDFeException(QStringLiteral("Valor string inválido para ") + QLatin1String(TCodigosDe<E>::nome) +
                           QStringLiteral(": ") + texto);
}

// A code written as a number may come back without its leading zeros (the
// S-1.x layouts write codIncIRRF 09 as 9): the first code equal to the text,
// or else the first whose number equals the text's.
template <typename E>
E ValorDoCodigoNumerico(bool& ok, const QString& texto) {
  const E exato = ValorDoCodigo<E>(ok, texto);
  if (ok) return exato;
  bool numero = false;
  const qlonglong valor = texto.trimmed().toLongLong(&numero);
  if (!numero) return exato;
  const auto& codigos = TCodigosDe<E>::codigos;
  for (std::size_t i = 0; i < codigos.size(); ++i) {
    bool codigoNumerico = false;
    if (QString::fromUtf8(codigos[i]).toLongLong(&codigoNumerico) == valor && codigoNumerico) {
      ok = true;
      return static_cast<E>(i);
    }
  }
  return exato;
}
