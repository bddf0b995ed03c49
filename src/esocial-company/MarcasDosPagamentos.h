#pragma once

// The marks a run of S-1210 trees leaves on the payments it took (MOVTO4 "1"
// to "2"). They live in the company's file, the trees in the eSocial one: the
// two files cannot share a transaction. So the marks of a run go through the
// company's direct connection (its statement prepared once), in a transaction
// of their own that follows the trees' lot (TLoteDeArvoresESocial): each
// tree's marks under a savepoint, kept or undone with its tree, committed just
// after the trees they belong to.
#include <QDateTime>
#include <QList>

class TConexao;
class TConexaoDireta;

class TMarcasDosPagamentos {
 public:
  // Throws EErroDeBanco while the company's direct connection is in a
  // transaction of someone else's.
  explicit TMarcasDosPagamentos(TConexao& empresa);
  // What was not committed is undone.
  ~TMarcasDosPagamentos();
  TMarcasDosPagamentos(const TMarcasDosPagamentos&) = delete;
  TMarcasDosPagamentos& operator=(const TMarcasDosPagamentos&) = delete;

  // A tree's marks begin (the transaction opened when none is).
  void IniciaArvore();
  // The rows from "1" to "2"; false when one of them is no longer "1" (taken
  // meanwhile by another creation). Throws EErroDeBanco.
  bool Marca(const QList<qint32>& movimentos, const QDateTime& momento);
  bool NaArvore() const { return m_naArvore; }
  // The tree's marks kept until the commit, or undone.
  void ConcluiArvore();
  void DesfazArvore();
  // Commits every tree's marks kept (an open tree's too). Throws EErroDeBanco,
  // with nothing of the marks kept.
  void Confirma();
  // Every mark since the last commit undone.
  void Desfaz();

 private:
  TConexaoDireta& m_direta;
  bool m_naArvore = false;
};
