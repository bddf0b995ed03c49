#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "payroll/DadosDoMovimento.h"
#include "payroll/EstadoDaGravacao.h"

class TTabelasDoMovimento;

// The worker's vacation or leave row of the month (MOVTO3), read and
// written through the direct connection; the one-row dataset then shows
// what was committed.
class TFeriasEAfastamentosDoMes {
 public:
  TFeriasEAfastamentosDoMes(TEstadoDaGravacao& estado, TTabelasDoMovimento& tabelas);
  TFeriasEAfastamentosDoMes(const TFeriasEAfastamentosDoMes&) = delete;
  TFeriasEAfastamentosDoMes& operator=(const TFeriasEAfastamentosDoMes&) = delete;

  qint32 AbreFeriasAfastamento(qint32 idFuncionario, const QString& tipoMovto, const QDate& data);
  void LeFeriasAfastamentos(const TPeriodo& competencia, TFeriasAfastamentosDoMes& dados);
  bool GravaFerias(const TMesDoMovimento& mes, const TFeriasDoMovimento& ferias);
  bool GravaAfastamento(const TMesDoMovimento& mes, const TAfastamentoDoMovimento& afastamento);
  // The worker's vacation rows, of whatever competence, whose enjoyment
  // touches the period, oldest first, each with its competence "AAAAMM".
  std::vector<std::pair<QString, TFeriasDoMovimento>> FeriasQueTocam(qint32 idFuncionario, const TPeriodo& periodo);

 private:
  // The month's MOVTO3 row written into the open one (`id`) or a new one.
  struct TLinhaDeFeriasOuAfastamento;
  void GravaFeriasOuAfastamento(TLinhaDeFeriasOuAfastamento& linha, qint32 id);
  // The month's row (when it has one) goes: nothing of it is left to keep.
  void EliminaALinha(qint32 id);
  // The row as it stands now.
  const TLinhaDoMes& Linha();

  TEstadoDaGravacao& m_estado;
  TTabelasDoMovimento& m_tabelas;
  TLinhaDoMes m_feriasAfastamento;  // the open row
};
