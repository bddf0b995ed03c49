#include "database/VersaoDoBanco.h"

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Mensagens.h"

namespace {

struct TLinhaDeVersao {
  bool legivel = false;
  QString codigo;
  QDate data;
};

TLinhaDeVersao LeLinha(TConexao& conexao) {
  TLinhaDeVersao linha;
  TConsulta q = conexao.Executa(QStringLiteral("SELECT * FROM VERSAODOBANCODADOS"));
  if (!q.next()) return linha;
  const QVariant codigo = q.value(0);
  const QVariant data = q.value(1);
  // A blank code or a missing date gives no key to compare: unknown version.
  if (codigo.isNull() || codigo.toString().trimmed().isEmpty() || data.isNull()) return linha;
  linha.codigo = codigo.toString();
  linha.data = data.toDateTime().date();
  linha.legivel = linha.data.isValid();
  return linha;
}

}  // namespace

QString ChaveDeVersao(const QString& codigo, const QDate& data) {
  return codigo + data.toString(QStringLiteral("yyyyMMdd"));
}

bool ChaveMenor(const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); }

bool ChaveIlegivel(const QString& chave) {
  return chave.trimmed().isEmpty() || chave.left(4) == kVersaoIlegivel;
}

QString LeChaveDeVersao(TConexao& conexao) {
  const TLinhaDeVersao linha = LeLinha(conexao);
  return linha.legivel ? ChaveDeVersao(linha.codigo, linha.data) : kVersaoIlegivel;
}

TGravacaoDeVersao GravaChaveDeVersao(TConexao& conexao, const QString& codigo, const QDateTime& data) {
  TTransacao transacao(conexao);
  const TLinhaDeVersao linha = LeLinha(conexao);
  if (!linha.legivel) return TGravacaoDeVersao::Ilegivel;
  if (!ChaveMenor(ChaveDeVersao(linha.codigo, linha.data), ChaveDeVersao(codigo, data.date())))
    return TGravacaoDeVersao::JaMaisNova;
  TConsulta q = conexao.Executa(
      QStringLiteral("UPDATE VERSAODOBANCODADOS SET VERSAOBD = ?, DATA = ? "
                     "WHERE VERSAOBD = ? AND CAST(DATA AS DATE) = ?"),
      {codigo, data, linha.codigo, linha.data});
  if (q.numRowsAffected() < 1) return TGravacaoDeVersao::JaMaisNova;
  transacao.Confirma();
  return TGravacaoDeVersao::Gravada;
}

bool ConfereVersaoDoBanco(TConexao& conexao) {
  bool legivel = false;
  try {
    legivel = !ChaveIlegivel(LeChaveDeVersao(conexao));
  } catch (const EErroDeBanco&) {
    // A database without the version table reads as one without the row.
  }
  if (!legivel) Mensagem(QStringLiteral("Erro: Versão do banco de dados não pode ser identificada!"));
  return legivel;
}
