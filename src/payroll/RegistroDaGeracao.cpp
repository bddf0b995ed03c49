#include "payroll/RegistroDaGeracao.h"

#include <QSysInfo>

#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "foundation/Globais.h"

namespace {

QString AnoMes(const QDate& mes) { return mes.toString(QStringLiteral("yyyyMM")); }

bool Incompleta(TConexao& conexao, const QDate& mes) {
  TConsulta q = conexao.Executa(QStringLiteral("SELECT SITUACAO FROM GERACAODAFOLHA WHERE COMPETENCIA = ?"),
                                {AnoMes(mes)});
  return q.next() && q.value(0).toString().trimmed() == QLatin1Char(RegistroDaGeracao::kIncompleta);
}

}  // namespace

namespace RegistroDaGeracao {

void Inicia(TConexao& conexao, const QDate& mes, int total, bool parcial) {
  if (parcial && Incompleta(conexao, mes)) return;
  TTransacao transacao(conexao);
  conexao.Executa(QStringLiteral("UPDATE OR INSERT INTO GERACAODAFOLHA (COMPETENCIA, INICIO, FIM, FEITOS, TOTAL, "
                                 "SITUACAO, ESTACAO, USUARIO) VALUES (?, CURRENT_TIMESTAMP, NULL, 0, ?, ?, ?, ?) "
                                 "MATCHING (COMPETENCIA)"),
                  {AnoMes(mes), total, QString(QLatin1Char(kIncompleta)), QSysInfo::machineHostName().left(60),
                   UsuarioAtual.left(10)});
  transacao.Confirma();
}

void Avanca(TConexaoDireta& direta, const QDate& mes, int feitos) {
  direta.Executa(QStringLiteral("UPDATE GERACAODAFOLHA SET FEITOS = ? WHERE COMPETENCIA = ? AND SITUACAO = ?"),
                 {feitos, AnoMes(mes), QString(QLatin1Char(kIncompleta))});
}

void Conclui(TConexao& conexao, const QDate& mes, int feitos, bool terminou, bool parcial) {
  TTransacao transacao(conexao);
  if (terminou && !(parcial && Incompleta(conexao, mes)))
    conexao.Executa(QStringLiteral("UPDATE GERACAODAFOLHA SET FIM = CURRENT_TIMESTAMP, FEITOS = ?, SITUACAO = ? "
                                   "WHERE COMPETENCIA = ?"),
                    {feitos, QString(QLatin1Char(kConcluida)), AnoMes(mes)});
  else if (!parcial)
    conexao.Executa(QStringLiteral("UPDATE GERACAODAFOLHA SET FIM = CURRENT_TIMESTAMP, FEITOS = ? "
                                   "WHERE COMPETENCIA = ?"),
                    {feitos, AnoMes(mes)});
  transacao.Confirma();
}

}  // namespace RegistroDaGeracao

QString MotivoDaGeracaoIncompleta(TConexao& conexao, const QDate& mes) {
  TConsulta q = conexao.Executa(
      QStringLiteral("SELECT SITUACAO, FEITOS, TOTAL FROM GERACAODAFOLHA WHERE COMPETENCIA = ?"), {AnoMes(mes)});
  if (!q.next() || q.value(0).toString().trimmed() != QLatin1Char(RegistroDaGeracao::kIncompleta)) return {};
  return QStringLiteral("A geração de %1 não terminou (%2 de %3 trabalhadores); gere de novo.")
      .arg(mes.toString(QStringLiteral("MM/yyyy")))
      .arg(q.value(1).toInt())
      .arg(q.value(2).toInt());
}
