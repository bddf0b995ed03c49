#include "database/GeradorDeID.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <optional>

#include "database/Conexao.h"

namespace {

// Another program may be advancing the same counter: its lock conflict is worth
// a few retries before the user hears about it.
constexpr int kTentativas = 20;

bool EhConflito(const EErroDeBanco& erro) {
  const QString t = erro.Texto().toLower();
  return t.contains(QLatin1String("deadlock")) || t.contains(QLatin1String("update conflict")) ||
         t.contains(QLatin1String("lock conflict")) || t.contains(QLatin1String("violation of primary"));
}

std::optional<qint64> AvancaContador(TConexao& conexao, const QString& tabela, const QString& campo) {
  TConsulta q = conexao.Executa(
      QStringLiteral("UPDATE GERAID SET ID = CAST(CAST(TRIM(ID) AS BIGINT) + 1 AS VARCHAR(18)) "
                     "WHERE UPPER(TABELA) = ? AND UPPER(CAMPO) = ? AND TRIM(ID) SIMILAR TO '[0-9]+' "
                     "AND CAST(TRIM(ID) AS BIGINT) > 0 "
                     "ORDER BY IDGERAID ROWS 1 RETURNING ID"),
      {tabela.toUpper(), campo.toUpper()});
  if (q.next() && !q.value(0).isNull()) return q.value(0).toString().trimmed().toLongLong();
  return std::nullopt;
}

qint64 ProximoNumaTransacao(TConexao& conexao, const QString& tabela, const QString& campo) {
  if (const auto id = AvancaContador(conexao, tabela, campo)) return *id;

  const qint64 novo = MaiorValorDaColuna(conexao, tabela, campo) + 1;
  const QVariant existente = conexao.Valor(
      QStringLiteral("SELECT FIRST 1 IDGERAID FROM GERAID WHERE UPPER(TABELA) = ? AND UPPER(CAMPO) = ? "
                     "ORDER BY IDGERAID"),
      {tabela.toUpper(), campo.toUpper()});
  if (existente.isValid()) {
    conexao.Executa(QStringLiteral("UPDATE GERAID SET ID = ? WHERE IDGERAID = ?"),
                    {QString::number(novo), existente});
  } else {
    conexao.Executa(
        QStringLiteral("INSERT INTO GERAID (IDGERAID, TABELA, CAMPO, ID) "
                       "SELECT COALESCE(MAX(IDGERAID), 0) + 1, ?, ?, ? FROM GERAID"),
        {tabela.toUpper(), campo.toUpper(), QString::number(novo)});
  }
  return novo;
}

}  // namespace

void ExigeColunaDoCatalogo(TConexao& conexao, const QString& tabela, const QString& campo) {
  static const QRegularExpression nome(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
  const bool existe =
      nome.match(tabela).hasMatch() && nome.match(campo).hasMatch() &&
      conexao
          .Valor(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = ? "
                                "AND TRIM(RDB$FIELD_NAME) = ?"),
                 {tabela.toUpper(), campo.toUpper()})
          .isValid();
  if (!existe)
    throw EErroDeBanco(QStringLiteral("Erro: coluna desconhecida ") + tabela + QLatin1Char('.') + campo);
}

qint64 MaiorValorDaColuna(TConexao& conexao, const QString& tabela, const QString& campo) {
  ExigeColunaDoCatalogo(conexao, tabela, campo);
  const QVariant maior = conexao.Valor(QStringLiteral("SELECT MAX(%1) FROM %2")
                                           .arg(campo.toUpper(), tabela.toUpper()));
  return maior.isNull() ? 0 : qMax<qint64>(0, maior.toLongLong());
}

qint64 ProximoID(TConexao& conexao, const QString& tabela, const QString& campo) {
  for (int tentativa = 1;; ++tentativa) {
    try {
      TTransacao transacao(conexao);
      const qint64 id = ProximoNumaTransacao(conexao, tabela, campo);
      transacao.Confirma();
      return id;
    } catch (const EErroDeBanco& erro) {
      // Inside the caller's own transaction a retry would repeat half its work.
      if (conexao.EmTransacao() || tentativa >= kTentativas || !EhConflito(erro)) throw;
      QThread::msleep(10 * tentativa);
    }
  }
}
