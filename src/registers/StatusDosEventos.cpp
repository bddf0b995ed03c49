/*
 * Puts one status and the current time on every row of an event table, moving the table's own
 * cursor from first to last and stopping at the first row that fails.
 */
#include "registers/StatusDosEventos.h"

#include <QDateTime>

#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "foundation/AvisoAoUsuario.h"

bool StatusDeEventoValido(const QString& resposta) {
  return resposta.size() == 1 && resposta.at(0) >= QLatin1Char('0') && resposta.at(0) <= QLatin1Char('4');
}

bool MudaStatusDosEventos(TTabela& eventos, const QString& status) {
  if (!StatusDeEventoValido(status)) {
    AvisoAoUsuario(QStringLiteral("Erro: Status invalido!"));
    return false;
  }
  const int linha = eventos.Linha();
  bool todos = true;
  eventos.Primeiro();
  // An empty table skips the loop and counts as done. The end is tested only after Proximo, so a
  // lone row is still written.
  while (!eventos.Vazia()) {
    try {
      eventos.Edita();
      eventos.DefineValor(QStringLiteral("ESOCIALSTATUS"), status);
      eventos.DefineValor(QStringLiteral("ESOCIALDATASTATUS"), QDateTime::currentDateTime());
    } catch (const EErroDeBanco& erro) {
      eventos.Cancela();
      AvisoAoUsuario(erro.Texto());
      todos = false;
      break;
    }
    if (!eventos.Grava()) {
      todos = false;
      break;
    }
    eventos.Proximo();
    if (eventos.Fim()) break;
  }
  if (linha >= 0) eventos.MoveParaLinha(linha);
  return todos;
}
