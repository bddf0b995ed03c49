#pragma once

// A worker read for his eSocial events (the admission, the start without a
// bond) by his key alone: his key, code and name, the columns the eSocial
// groups are read from and his dependants, through the company's direct
// connection, each statement prepared once for the attachment and run in its
// open transaction (a run's lot) when there is one. A run over thousands of
// workers held the worker register by search for it instead: a select of
// the whole register row (some 260 columns) through the Qt driver for each
// worker, prepared again in each transaction, on an attachment other than
// the one that writes the workers' statuses.
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

class TClssCadFuncionarios;
class TLinhasAvulsas;

// False when no worker has that key (the record is left cleared). The
// record's eSocial groups, dependants and job are read as
// ClssCadFuncionariosLeRegistro reads them; its other parts stay cleared.
bool LeFuncionarioParaOESocial(TClssCadFuncionarios& funcionario, int idFuncionario);

// The same for a run over a list of workers, read in its order: the rows of
// the next workers of the list are read together, a block of keys per
// select (and one select of their dependants), instead of two selects and
// the description of some 190 columns for each worker. A worker is read as
// the file held him when his block was read.
class TFuncionariosParaOESocial {
 public:
  static constexpr int kPorBloco = 64;
  explicit TFuncionariosParaOESocial(QList<int> ids);
  ~TFuncionariosParaOESocial();
  TFuncionariosParaOESocial(const TFuncionariosParaOESocial&) = delete;
  TFuncionariosParaOESocial& operator=(const TFuncionariosParaOESocial&) = delete;
  // As LeFuncionarioParaOESocial; `idFuncionario` one of the list's.
  bool Le(TClssCadFuncionarios& funcionario, int idFuncionario);

 private:
  void LeOBlocoDe(int idFuncionario);
  QList<int> m_ids;
  QHash<int, qsizetype> m_lugarNaLista;
  std::unique_ptr<TLinhasAvulsas> m_linhas;
  QHash<int, int> m_linhaDoId;
  QStringList m_colunasDosDependentes;
  QHash<int, std::vector<QVariantList>> m_dependentes;
};
