#include "ContadoresDaRodada.h"

#include <QUuid>

#include "database/Conexao.h"

namespace {

// Under a login nobody else uses, so that the reading is an attachment of its
// own even where this process holds the file; its select runs in a
// transaction of its own.
qint64 Contador(const QString& arquivo, const QString& login, const QString& consulta) {
  TConexao conexao(QStringLiteral("contador-") + QUuid::createUuid().toString());
  conexao.DefineBanco(arquivo);
  conexao.DefineCredenciais(login, QString());
  conexao.Conecta();
  return conexao.Valor(consulta).toLongLong();
}

// The counter's growth over the run, less the closing reading's own step.
QList<qint64> CrescimentoNaRodada(const QStringList& arquivos, const QString& login, const QString& consulta,
                                  const std::function<void()>& rodada) {
  QList<qint64> antes;
  for (const QString& arquivo : arquivos) antes << Contador(arquivo, login, consulta);
  rodada();
  QList<qint64> crescimento;
  for (int i = 0; i < arquivos.size(); ++i) crescimento << Contador(arquivos.at(i), login, consulta) - antes.at(i) - 1;
  return crescimento;
}

}  // namespace

QList<qint64> AnexosDaRodada(const QStringList& arquivos, const std::function<void()>& rodada) {
  return CrescimentoNaRodada(arquivos, QStringLiteral("CONTADOR_DE_ANEXOS"),
                             QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"), rodada);
}

QList<qint64> TransacoesDaRodada(const QStringList& arquivos, const std::function<void()>& rodada) {
  return CrescimentoNaRodada(arquivos, QStringLiteral("CONTADOR_DE_TRANSACOES"),
                             QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE"), rodada);
}
