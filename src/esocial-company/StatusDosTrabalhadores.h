#pragma once

// The eSocial status an admission's run (S-2200, S-2300) leaves on each
// worker it wrote a row for, in the company's file. Written by the worker's
// key through the company's direct connection, inside the run's lot
// (TLoteDeArvoresESocial holds the company's file as its other file): kept
// or undone with the worker's tree, one statement prepared for the whole
// run. Through the worker register each status edited the row its search
// copy shares, so every row written was copied and kept until the end.
#include <QDateTime>
#include <QString>

class TClssCadFuncionarios;
class TConexao;
class TConexaoDireta;

class TStatusDosTrabalhadores {
 public:
  explicit TStatusDosTrabalhadores(TConexao& empresa);
  // The status and its date (ALTERACAO stamped, as a register's write does).
  // False when the write is refused as the register refuses it: the user
  // may not change the registers, the worker's code or name is empty, or the
  // file refused it (shown as the register shows it). A worker no longer in
  // the file is passed over.
  bool Grava(const TClssCadFuncionarios& funcionario, const QString& status, const QDateTime& momento);

 private:
  TConexaoDireta& m_direta;
};
