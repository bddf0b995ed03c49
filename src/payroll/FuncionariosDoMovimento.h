#pragma once

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "payroll/DadosDoMovimento.h"

class TTabela;
class TCursorDeDados;

// The workers of a period as the movement lists them (the browse the entry
// screen, the batches and the printouts walk), and the counts of a worker's
// dependants the month's calculation takes.
class TFuncionariosDoMovimento {
 public:
  explicit TFuncionariosDoMovimento(TTabela& browse);

  bool AbreFuncionariosBrowse(const QString& modo, const TPeriodo& periodo, bool soDaGeracao = false);
  void IndexaFuncionariosBrowse();
  void OrdenaFuncionariosBrowse(const QString& indice);
  void ListaCodigosFuncionarios(const QString& primeiro, const QString& ultimo, QStringList& lista);
  // The first and last CODIGO of the browse, in code order: the range the
  // report and batch forms start with. Empty texts when it has none.
  QPair<QString, QString> FaixaDoBrowse();
  // Over the dependants of one worker (columns DEPSF, DEPIRRF, DTNASCTO).
  // A child counts for the family allowance up to the month of his 14th
  // birthday, that month included.
  int ContaFilhosSalarioFamilia(TCursorDeDados& filhos, const TPeriodo& competencia) const;
  int ContaDependentesIRRF(TCursorDeDados& filhos, const QDate& data) const;

  // Where a batch finds a worker's dependants as his register's read has
  // just left them, as stored (the record's copy makes an empty birth date
  // the zero date, which the counts would take in); nothing when they are
  // not there for him. A batch that reads each worker's register before his
  // month gives it; without it each month reads them.
  using TDependentesLidos = std::function<TCursorDeDados*(qint32 idFuncionario)>;
  void DefineDependentesLidos(TDependentesLidos dependentes) { m_dependentesLidos = std::move(dependentes); }
  TCursorDeDados* DependentesLidos(qint32 idFuncionario) const {
    return m_dependentesLidos ? m_dependentesLidos(idFuncionario) : nullptr;
  }

 private:
  TTabela& m_browse;
  TDependentesLidos m_dependentesLidos;
};
