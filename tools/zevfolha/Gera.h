#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include <QDate>
#include "registers/SessaoSemJanela.h"

struct TResultadoDoTrabalhador;
class TLoteDaFolha;

// zevfolha gera PASTA --competencia AAAAMM [opções]: the month generated for
// the period's workers, one line per worker, then the totals.
int ComandoGera(const QStringList& argumentos);

// What the batch verbs share (gera, desconto13, pagamentos). The session of
// the base folder (made when missing), the company and the movement module
// on the month "AAAAMM" (the movement module goes first: declare the session
// before a TFimDoMovimento); the month's last day. `soDaGeracao`: the
// movement module with only the browses a generation reads.
QDate AbreOMesDaFolha(std::optional<TSessaoSemJanela>& sessao, const QString& pasta, const QString& empresa,
                      const QString& anoMes, bool soDaGeracao = false);
// "CÓDIGO;TIPO;SITUAÇÃO;LANÇAMENTOS;PROVENTOS;DESCONTOS;LÍQUIDO", flushed; a
// failure's reason on stderr after "FALHA: ".
void ImprimeTrabalhador(const TResultadoDoTrabalhador& r);
// "INTERROMPIDO" when stopped, the TOTAL line, and the status: 1 refused,
// stopped or a worker failed, else 0.
int FimDoLote(const TLoteDaFolha& lote);
