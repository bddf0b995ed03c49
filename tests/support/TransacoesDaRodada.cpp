#include "TransacoesDaRodada.h"

#include <QUuid>

#include "database/Conexao.h"

namespace {

// The number the file's next transaction will take, read in a transaction
// of its own (the reading's select), on an attachment of its own.
qint64 ProximaTransacao(const QString& arquivo) {
  TConexao conexao(QStringLiteral("contador-") + QUuid::createUuid().toString());
  conexao.DefineBanco(arquivo);
  conexao.DefineCredenciais(QStringLiteral("CONTADOR_DE_TRANSACOES"), QString());
  conexao.Conecta();
  return conexao.Valor(QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE")).toLongLong();
}

}  // namespace

QList<qint64> TransacoesDaRodada(const QStringList& arquivos, const std::function<void()>& rodada) {
  QList<qint64> antes;
  for (const QString& arquivo : arquivos) antes << ProximaTransacao(arquivo);
  rodada();
  // Less the closing reading's own.
  QList<qint64> transacoes;
  for (int i = 0; i < arquivos.size(); ++i) transacoes << ProximaTransacao(arquivos.at(i)) - antes.at(i) - 1;
  return transacoes;
}
