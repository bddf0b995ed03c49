#pragma once

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>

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

 private:
  TTabela& m_browse;
};
