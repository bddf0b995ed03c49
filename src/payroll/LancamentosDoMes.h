#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "payroll/DadosDoMovimento.h"

class TEstadoDaGravacao;
class TTabelasDoMovimento;

// The columns of the entries a month read takes: all of them, or all but the
// calculation's account of itself (COMOCALCULOU), the widest, which only the
// screens show and only a save writes back.
enum class TColunasDoLancamento : int { Todas, SemMemoria };

// The worker's month entries (MOVTO1): the entries browse and its rows, and
// the month's entries of a type written through the direct connection, all
// or nothing.
class TLancamentosDoMes {
 public:
  TLancamentosDoMes(TEstadoDaGravacao& estado, TTabelasDoMovimento& tabelas);
  TLancamentosDoMes(const TLancamentosDoMes&) = delete;
  TLancamentosDoMes& operator=(const TLancamentosDoMes&) = delete;

  bool AbreLancamentosBrowse(qint32 idFuncionario, const QString& competencia, const QString& tipoMovto);
  // The rows of the open entries browse, in its order.
  std::vector<TLancamentoDoMovimento> LeLancamentos();
  void LeLancamento(TLancamentoDoMovimento& lancamento);
  // The entries of every type of the worker's month, by type, each in the
  // browse's order, as LeLancamentos reads them: one statement instead of a
  // browse opening per type and a row opening per entry. Without the memory
  // text each entry's COMOCALCULOU is left empty.
  std::map<QString, std::vector<TLancamentoDoMovimento>> LeLancamentosDoMes(
      qint32 idFuncionario, const QString& competencia, TColunasDoLancamento colunas = TColunasDoLancamento::Todas);
  // The rows of the month's read without the memory text (as
  // LeLancamentosDoMes takes them) of each of the workers, in one statement
  // by the range of their keys: a run that reads many workers' months reads
  // them a block at a time.
  std::map<qint32, std::vector<QVariantList>> LinhasSemMemoriaDosTrabalhadores(
      const QString& competencia, const std::vector<qint32>& idsFuncionarios);
  // One worker's rows of those made his entries by type, as LeLancamentosDoMes
  // gives them without the memory text.
  static std::map<QString, std::vector<TLancamentoDoMovimento>> LancamentosSemMemoria(std::vector<QVariantList> linhas);
  // Whether the worker's month holds any entry of that type.
  bool TemLancamentosDoTipo(qint32 idFuncionario, const QString& competencia, const QString& tipoMovto);
  // One MOVTO1 row, by the value of each column (named in capitals).
  static void LancamentoDaLinha(const std::function<QVariant(const char*)>& valor, TLancamentoDoMovimento& lancamento);
  bool AbreMovto1(qint32 id);
  bool EliminaMovto1();
  bool EliminaLancamento(qint32 id);
  qint32 ListaIdsLancamentos(qint32 idFuncionario, const QString& competencia, const QString& tipoMovto);
  // Stores the entries of the month's type: stored rows are reused in order,
  // surplus rows deleted, missing ones inserted. All or nothing.
  bool GravaLancamentos(const TMesDoMovimento& mes, const std::vector<TLancamentoDoMovimento>& lancamentos);
  bool GravaLancamento(const TMesDoMovimento& mes, const TLancamentoDoMovimento& lancamento);

 private:
  // Rows of the month's read made entries, by type, in the rows' order.
  static std::map<QString, std::vector<TLancamentoDoMovimento>> PorTipo(const std::vector<QVariantList>& linhas);
  // The entries browse shows the month's entries once their save is committed.
  void MostraOsLancamentos(const TMesDoMovimento& mes);

  TEstadoDaGravacao& m_estado;
  TTabelasDoMovimento& m_tabelas;
  std::unique_ptr<TMesDoMovimento> m_aMostrar;  // the entries browse after the commit
};
