#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A participant record "0150" of a fiscal-bookkeeping (SPED EFD) text file:
// "|"-separated fields, field 0 being what comes before the first "|".
struct TParticipanteEFD {
  QString CodPart;      // field 2
  QString Nome;         // 3
  QString CNPJ;         // 5
  QString CPF;          // 6
  QString IE;           // 7, state registration
  QString CodMun;       // 8
  QString Endereco;     // 10
  QString Numero;       // 11
  QString Complemento;  // 12
  QString Bairro;       // 13
};

// Nothing for a line of any other record. Missing fields read as empty.
std::optional<TParticipanteEFD> LeLinha0150(const QString& linha);

// The file's lines, read as CP1252 (the encoding of the legal files), line
// ends CR LF or LF. Throws EErroDeArquivo when it cannot be read.
QStringList LeLinhasEFD(const QString& arquivo);
