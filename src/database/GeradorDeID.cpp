#include "database/GeradorDeID.h"

#include <QRegularExpression>
#include <QThread>
#include <optional>

#include "database/Conexao.h"
#include "database/TabelasDosBancos.h"

namespace {

// Another program may be advancing the same counter: its lock conflict is worth
// a few retries before the user hears about it.
constexpr int kTentativas = 40;

bool EhConflito(const EErroDeBanco& erro) {
  const QString t = erro.Texto().toLower();
  return t.contains(QLatin1String("deadlock")) || t.contains(QLatin1String("update conflict")) ||
         t.contains(QLatin1String("lock conflict")) || t.contains(QLatin1String("violation of primary"));
}

// The counter as a number, 0 when ID holds no decimal number.
const QString kIdNumerico = QStringLiteral(
    "(CASE WHEN TRIM(ID) SIMILAR TO '[0-9]{1,18}' THEN CAST(TRIM(ID) AS BIGINT) ELSE 0 END)");
const QString kDoPar = QStringLiteral(" UPPER(TRIM(TABELA)) = ? AND UPPER(TRIM(CAMPO)) = ? ");

template <typename F>
auto ComRepeticao(TConexao& conexao, F&& trabalho) {
  for (int tentativa = 1;; ++tentativa) {
    try {
      TTransacao transacao(conexao);
      auto resultado = trabalho();
      transacao.Confirma();
      return resultado;
    } catch (const EErroDeBanco& erro) {
      // Inside the caller's own transaction a retry would repeat half its work.
      if (conexao.EmTransacao() || tentativa >= kTentativas || !EhConflito(erro)) throw;
      QThread::msleep(static_cast<unsigned long>(5 * tentativa));
    }
  }
}

QVariantList Par(const TTabelaConhecida& t) {
  return {QString::fromLatin1(t.Tabela), QString::fromLatin1(t.Chave)};
}

std::optional<qint64> AvancaContador(TConexao& conexao, const TTabelaConhecida& t) {
  const QString sql = QStringLiteral("UPDATE GERAID SET ID = CAST(%1 + 1 AS VARCHAR(18)) WHERE") + kDoPar +
                      QStringLiteral("AND %1 > 0 ORDER BY %1 DESC, IDGERAID ROWS 1 RETURNING ID");
  TConsulta q = conexao.Executa(sql.arg(kIdNumerico), Par(t));
  if (q.next() && !q.value(0).isNull()) return q.value(0).toString().trimmed().toLongLong();
  return std::nullopt;
}

qint64 MaiorDaTabela(TConexao& conexao, const TTabelaConhecida& t) {
  const QVariant maior = conexao.Valor(QStringLiteral("SELECT MAX(%1) FROM %2")
                                           .arg(QLatin1String(t.Chave), QLatin1String(t.Tabela)));
  return maior.isNull() ? 0 : qMax<qint64>(0, maior.toLongLong());
}

QVariant PrimeiraLinhaDoPar(TConexao& conexao, const TTabelaConhecida& t) {
  const QString sql = QStringLiteral("SELECT FIRST 1 IDGERAID FROM GERAID WHERE") + kDoPar +
                      QStringLiteral("ORDER BY %1 DESC, IDGERAID");
  return conexao.Valor(sql.arg(kIdNumerico), Par(t));
}

void InsereContador(TConexao& conexao, const QString& tabela, const QString& campo, qint64 id) {
  conexao.Executa(QStringLiteral("INSERT INTO GERAID (IDGERAID, TABELA, CAMPO, ID) "
                                 "SELECT COALESCE(MAX(IDGERAID), 0) + 1, ?, ?, ? FROM GERAID"),
                  {tabela.trimmed(), campo.trimmed(), QString::number(id)});
}

// A counter that is missing or not positive starts again above the table's keys.
qint64 Reinicia(TConexao& conexao, const TTabelaConhecida& t, const QString& tabela, const QString& campo,
                TNomesDoContador nomes) {
  const qint64 novo = MaiorDaTabela(conexao, t) + 1;
  const QVariant existente = PrimeiraLinhaDoPar(conexao, t);
  if (existente.isValid()) {
    conexao.Executa(QStringLiteral("UPDATE GERAID SET ID = ? WHERE IDGERAID = ?"), {QString::number(novo), existente});
  } else if (nomes == TNomesDoContador::Maiusculos) {
    InsereContador(conexao, tabela.toUpper(), campo.toUpper(), novo);
  } else {
    InsereContador(conexao, tabela, campo, novo);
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

qint64 ProximoID(TConexao& conexao, const QString& tabela, const QString& campo, TNomesDoContador nomes) {
  const TTabelaConhecida& t = ExigeChaveConhecida(tabela, campo);
  return ComRepeticao(conexao, [&] {
    if (const auto id = AvancaContador(conexao, t)) return *id;
    return Reinicia(conexao, t, tabela, campo, nomes);
  });
}

qint64 GeraID(TConexao& conexao, const QString& tabela, const QString& campo) {
  return ProximoID(conexao, tabela, campo, TNomesDoContador::Maiusculos);
}

qint64 Incrementa(TConexao& conexao, const QString& tabela, const QString& campo) {
  return ProximoID(conexao, tabela, campo, TNomesDoContador::ComoPassados);
}

qint64 MaiorID(TConexao& conexao, const QString& tabela, const QString& campo) {
  return MaiorDaTabela(conexao, ExigeChaveConhecida(tabela, campo));
}

void CriaGeraID(TConexao& conexao, const QString& tabela, const QString& campo) {
  const TTabelaConhecida& t = ExigeChaveConhecida(tabela, campo);
  ComRepeticao(conexao, [&] {
    if (!PrimeiraLinhaDoPar(conexao, t).isValid()) InsereContador(conexao, tabela, campo, 0);
    return true;
  });
}

qint64 GravaID(TConexao& conexao, const QString& tabela, const QString& campo, qint64 valor) {
  const TTabelaConhecida& t = ExigeChaveConhecida(tabela, campo);
  return ComRepeticao(conexao, [&] {
    if (!PrimeiraLinhaDoPar(conexao, t).isValid()) {
      InsereContador(conexao, tabela, campo, 0);
      valor = MaiorDaTabela(conexao, t);
    } else if (valor < 1) {
      valor = MaiorDaTabela(conexao, t);
    }
    const QVariant linha = PrimeiraLinhaDoPar(conexao, t);
    conexao.Executa(QStringLiteral("UPDATE GERAID SET ID = ? WHERE IDGERAID = ? AND %1 < ?").arg(kIdNumerico),
                    {QString::number(valor), linha, valor});
    return conexao.Valor(QStringLiteral("SELECT ID FROM GERAID WHERE IDGERAID = ?"), {linha})
        .toString()
        .trimmed()
        .toLongLong();
  });
}
