#include "database/GeradorDeID.h"

#include <QRegularExpression>
#include <optional>

#include "database/Conexao.h"
#include "database/EsperaPorConflito.h"
#include "database/TabelasDosBancos.h"

namespace {

// The counter as a number, 0 when ID holds no decimal number.
const QString kIdNumerico = QStringLiteral(
    "(CASE WHEN TRIM(ID) SIMILAR TO '[0-9]{1,18}' THEN CAST(TRIM(ID) AS BIGINT) ELSE 0 END)");
const QString kDoPar = QStringLiteral(" UPPER(TRIM(TABELA)) = ? AND UPPER(TRIM(CAMPO)) = ? ");

// Keys are taken in a short transaction of their own, committed at once, so a
// lock conflict on a counter costs a retry and never the save that needs the
// key. When the caller's connection is inside its save's transaction, the key
// comes through the companion connection of the same database: the save's
// transaction is left as it was, and a save rolled back wastes its keys
// without ever handing them out twice.
template <typename F>
auto ComRepeticao(TConexao& chamador, F&& trabalho) {
  // A key is committed at once: never inside the caller's transaction, nor
  // inside the month the caller's writes are joining.
  TConexao& conexao =
      chamador.EmTransacao() || chamador.EscreveNaDireta() ? chamador.ConexaoDasChaves() : chamador;
  // Another program may be advancing the same counter: its lock conflict is
  // tried again before the user hears about it.
  TEsperaPorConflito espera;
  for (;;) {
    try {
      TTransacao transacao(conexao);
      auto resultado = trabalho(conexao);
      transacao.Confirma();
      return resultado;
    } catch (const EErroDeBanco& erro) {
      // Two programs creating the first counter row of a table at once take
      // the same IDGERAID: the second one finds the row on its next try.
      const bool repete = EhConflitoDeTrava(erro) ||
                          erro.Texto().contains(QLatin1String("violation of PRIMARY"), Qt::CaseInsensitive);
      if (!repete || !espera.Espera()) throw;
    }
  }
}

QVariantList Par(const TTabelaConhecida& t) {
  return {QString::fromLatin1(t.Tabela), QString::fromLatin1(t.Chave)};
}

// The counter advanced by `quantas`, its new value; none when it is missing
// or not positive.
std::optional<qint64> AvancaContador(TConexao& conexao, const TTabelaConhecida& t, qint64 quantas = 1) {
  const QString sql = QStringLiteral("UPDATE GERAID SET ID = CAST(%1 + CAST(? AS BIGINT) AS VARCHAR(18)) WHERE") +
                      kDoPar + QStringLiteral("AND %1 > 0 ORDER BY %1 DESC, IDGERAID ROWS 1 RETURNING ID");
  TConsulta q = conexao.Executa(sql.arg(kIdNumerico), QVariantList{quantas} + Par(t));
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
  return ComRepeticao(conexao, [&](TConexao& c) {
    if (const auto id = AvancaContador(c, t)) return *id;
    return Reinicia(c, t, tabela, campo, nomes);
  });
}

qint64 ReservaIDs(TConexao& conexao, const QString& tabela, const QString& campo, qint64 quantas,
                  TNomesDoContador nomes) {
  if (quantas < 1) throw EErroDeBanco(QStringLiteral("Erro: nenhuma chave pedida para ") + tabela);
  const TTabelaConhecida& t = ExigeChaveConhecida(tabela, campo);
  return ComRepeticao(conexao, [&](TConexao& c) {
    if (const auto ultima = AvancaContador(c, t, quantas)) return *ultima - quantas + 1;
    // A missing counter starts above the table's keys, as one key would.
    const qint64 primeira = Reinicia(c, t, tabela, campo, nomes);
    if (quantas > 1) AvancaContador(c, t, quantas - 1);
    return primeira;
  });
}

bool DevolveIDs(TConexao& conexao, const QString& tabela, const QString& campo, qint64 ultimaUsada,
                qint64 ultimaReservada) {
  if (ultimaUsada >= ultimaReservada) return false;
  const TTabelaConhecida& t = ExigeChaveConhecida(tabela, campo);
  return ComRepeticao(conexao, [&](TConexao& c) {
    const QString sql = QStringLiteral("UPDATE GERAID SET ID = ? WHERE") + kDoPar +
                        QStringLiteral("AND %1 = ? ORDER BY %1 DESC, IDGERAID ROWS 1 RETURNING ID");
    TConsulta q = c.Executa(sql.arg(kIdNumerico),
                            QVariantList{QString::number(ultimaUsada)} + Par(t) + QVariantList{ultimaReservada});
    return q.next() && !q.value(0).isNull();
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
  ComRepeticao(conexao, [&](TConexao& c) {
    if (!PrimeiraLinhaDoPar(c, t).isValid()) InsereContador(c, tabela, campo, 0);
    return true;
  });
}

qint64 GravaID(TConexao& conexao, const QString& tabela, const QString& campo, qint64 valor) {
  const TTabelaConhecida& t = ExigeChaveConhecida(tabela, campo);
  return ComRepeticao(conexao, [&](TConexao& c) {
    qint64 v = valor;
    if (!PrimeiraLinhaDoPar(c, t).isValid()) {
      InsereContador(c, tabela, campo, 0);
      v = MaiorDaTabela(c, t);
    } else if (v < 1) {
      v = MaiorDaTabela(c, t);
    }
    const QVariant linha = PrimeiraLinhaDoPar(c, t);
    c.Executa(QStringLiteral("UPDATE GERAID SET ID = ? WHERE IDGERAID = ? AND %1 < ?").arg(kIdNumerico),
                    {QString::number(v), linha, v});
    return c.Valor(QStringLiteral("SELECT ID FROM GERAID WHERE IDGERAID = ?"), {linha})
        .toString()
        .trimmed()
        .toLongLong();
  });
}
