#pragma once

#include <QString>
#include <map>
#include <vector>

#include "payroll/DadosDoMovimento.h"
#include "payroll/EstadoDaGravacao.h"

class TFeriasEAfastamentosDoMes;
class TTabelasDoMovimento;

// The worker's month header (MOVTO2): found by worker and competence, read
// and written through the direct connection; the one-row dataset then shows
// what was committed.
class TCabecalhoDoMes {
 public:
  TCabecalhoDoMes(TEstadoDaGravacao& estado, TTabelasDoMovimento& tabelas, TFeriasEAfastamentosDoMes& ferias);
  TCabecalhoDoMes(const TCabecalhoDoMes&) = delete;
  TCabecalhoDoMes& operator=(const TCabecalhoDoMes&) = delete;

  qint32 LocalizaCabecalho(qint32 idFuncionario, const QString& competencia);
  bool AbreCabecalho(qint32 idFuncionario, const QString& competencia);
  // The header of each of the workers in the competence, as AbreCabecalho
  // reads it (no row without one), in one statement by the range of their keys.
  std::map<qint32, TConexaoDireta::TLinhas> CabecalhosDosTrabalhadores(const QString& competencia,
                                                                       const std::vector<qint32>& idsFuncionarios);
  // AbreCabecalho answered by the worker's row of those (none when empty).
  bool AbreCabecalhoLido(qint32 idFuncionario, const QString& competencia, TConexaoDireta::TLinhas cabecalho);
  // The header's id, created when missing; -1 when it could not be written.
  qint32 LocalizaOuCriaCabecalho(const TMesDoMovimento& mes);
  bool LeDadosDoMes(TDadosDoMesDoMovimento& dados);
  bool GravaDadosDoMes(const TDadosDoMesDoMovimento& dados);
  void LeFGTSDoTipo(TFGTSDoTipoDoMovimento& tipo);
  bool GravaFGTSDoTipo(const TFGTSDoTipoDoMovimento& tipo);
  // The header as a calculation leaves it, in one statement: its data and the
  // FGTS of each part in `fgts` (a later part wins a shared column), made with
  // them when the month has none. Its id; -1 when refused (after the message).
  qint32 GravaMesCalculado(const TMesDoMovimento& mes, const TDadosDoMesDoMovimento& dados,
                           const std::vector<TFGTSDoTipoDoMovimento>& fgts);
  // The pay at other employers the worker's header of the competence holds
  // (none without a header): what his social security of that month counts.
  TOutrasEmpresasDoMes OutrasEmpresasDoMes(qint32 idFuncionario, const QString& competencia);

 private:
  qint32 IdDoCabecalho();
  // A new header with its key, worker, competence and stamps, and the columns
  // given besides (", A, B" and their values); made the open one.
  qint32 InsereCabecalho(const TMesDoMovimento& mes, const QDateTime& digitacao, const QString& maisColunas,
                         const QVariantList& maisValores);
  // The header's row as it stands now.
  const TLinhaDoMes& Linha();

  TEstadoDaGravacao& m_estado;
  TTabelasDoMovimento& m_tabelas;
  TFeriasEAfastamentosDoMes& m_ferias;
  TLinhaDoMes m_cabecalho;  // the open header
};
