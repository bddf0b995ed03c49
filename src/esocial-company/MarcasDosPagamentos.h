#pragma once

// The marks a run of S-1210 trees leaves on the payments it took (MOVTO4 "1"
// to "2"). They live in the company's file, the trees in the eSocial one: the
// run's lot (TLoteDeArvoresESocial) holds the company's file as its other
// file, so each tree's marks, written through the company's direct
// connection, are kept or undone with the tree and committed just after it.
#include <QDateTime>
#include <QList>

class TConexao;
class TConexaoDireta;

class TMarcasDosPagamentos {
 public:
  explicit TMarcasDosPagamentos(TConexao& empresa);
  // The rows from "1" to "2"; false when one of them is no longer "1" (taken
  // meanwhile by another creation). Throws EErroDeBanco.
  bool Marca(const QList<qint32>& movimentos, const QDateTime& momento);

 private:
  TConexaoDireta& m_direta;
};
