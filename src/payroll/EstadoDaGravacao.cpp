// The one way a write of a worker's month runs: on the direct connection, in
// the caller's transaction (a month, a batch) or in one of its own.
#include "payroll/EstadoDaGravacao.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "database/GeradorDeID.h"
#include "datamodules/ErroNosDados.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "foundation/AvisoAoUsuario.h"
#include "payroll/BloqueioDoMovimento.h"
#include "payroll/TabelasDoMovimento.h"
#include "payroll/TransacaoDoMes.h"

QVariant ValorDaLinha(const TConexaoDireta::TLinhas& linhas, const char* coluna) {
  // A name in capitals is one of the columns' own names (the engine gives
  // them in capitals): found without making a text of it, which cost more
  // than the rest of the header's read.
  const QLatin1StringView nome(coluna);
  const bool emMaiusculas =
      std::none_of(nome.begin(), nome.end(), [](char c) { return (c >= 'a' && c <= 'z') || static_cast<uchar>(c) >= 0x80; });
  if (!emMaiusculas || linhas.Vazia()) return linhas.Valor(0, QString::fromLatin1(coluna));
  const qsizetype i = linhas.Colunas.indexOf(nome);
  return i < 0 ? QVariant() : linhas.Valores.front().at(i);
}

QString OutroGravandoOMes(TConexao& conexao, qint32 idFuncionario) {
  TConsulta q =
      conexao.Executa(QStringLiteral("SELECT CODIGO, NOME FROM TRABALHADOR WHERE IDFUNCIONARIO = ?"), {idFuncionario});
  const QString trabalhador =
      q.next() ? (q.value(0).toString().trimmed() + QLatin1Char(' ') + q.value(1).toString().trimmed()).trimmed()
               : QString::number(idFuncionario);
  return QStringLiteral("Outro usuário está gravando o mês de %1").arg(trabalhador);
}

TEstadoDaGravacao::TEstadoDaGravacao(TConexao& conexao, const TBloqueioDoMovimento& bloqueio,
                                     TTabelasDoMovimento& tabelas)
    : m_conexao(conexao), m_bloqueio(bloqueio), m_tabelas(tabelas) {}

TEstadoDaGravacao::~TEstadoDaGravacao() = default;

TConexaoDireta& TEstadoDaGravacao::Direta() const {
  TConexaoDireta& direta = m_conexao.ConexaoDireta();
  if (m_lote) m_lote->GaranteTransacao();
  return direta;
}

bool TEstadoDaGravacao::PodeGravarMes(const QDate& ultimoDia) const {
  switch (m_bloqueio.RecusaDaGravacaoDoMes(ultimoDia)) {
    case TRecusaDoMes::SemPermissao:
      AvisoAoUsuario(Registros::kPermissaoNegada);
      MostraErroNosDados(QStringLiteral("TabelaMovto1"), Registros::kErroNaValidacao);
      return false;
    case TRecusaDoMes::FolhaFechada:
      AvisoAoUsuario(TBloqueioDoMovimento::kFolhaFechada);
      return false;
    case TRecusaDoMes::Nenhuma:
      break;
  }
  return true;
}

namespace {
// A save's body; its error reaches the user as its message, and the save is
// then refused.
bool CorpoDaGravacao(const std::function<bool()>& corpo) {
  try {
    return corpo();
  } catch (const EErroDeBanco& e) {
    AvisoAoUsuario(e.Texto());
  } catch (const std::exception& e) {
    AvisoAoUsuario(QString::fromUtf8(e.what()));
  }
  return false;
}
}  // namespace

qint64 TEstadoDaGravacao::NovasChaves(const QString& tabela, const QString& campo, qint64 quantas) {
  if (m_lote) return m_lote->Chaves(tabela, campo, quantas);
  return ReservaIDs(m_conexao, tabela, campo, quantas);
}

void TEstadoDaGravacao::Termina(TFimDaGravacao fim) {
  // Outside a batch the datasets show the month as committed; nobody looks
  // at them during a batch.
  if (fim == TFimDaGravacao::Confirmada && m_lote) return;
  for (const auto& aviso : m_avisos) aviso(fim);
}

void TEstadoDaGravacao::Desfeito() {
  Termina(TFimDaGravacao::Desfeita);
  m_tabelas.RelerAposDesfazer();
}

bool TEstadoDaGravacao::NoMes(const std::function<bool()>& corpo, bool mostraOMes) {
  TTransacaoDoMes transacao(Direta());
  if (transacao.Propria()) {
    m_falhouNaTransacao = false;
  } else if (m_falhouNaTransacao) {
    // Once a part of the month failed, the rest of it refuses too.
    return false;
  }
  bool ok = CorpoDaGravacao(corpo);
  if (!transacao.Propria()) {
    if (!ok) m_falhouNaTransacao = true;
    return ok;
  }
  if (ok) {
    try {
      transacao.Confirma();
    } catch (const EErroDeBanco& e) {
      AvisoAoUsuario(e.Texto());
      ok = false;
    }
  } else {
    transacao.Desfaz();
  }
  if (!ok)
    Desfeito();
  else if (mostraOMes)
    Termina(TFimDaGravacao::Confirmada);
  return ok;
}

// ---------------------------------------------------------------------------

void TLinhaDoMes::Abre(TConexaoDireta& direta, const QString& sql, const QVariantList& procura, const char* chave) {
  const quint64 transacao = direta.Transacao();
  if (transacao != 0 && Transacao == transacao && Valido && Procura == procura) return;
  Linha = direta.Consulta(sql, procura);
  Id = Linha.Vazia() ? -1 : ValorDaLinha(Linha, chave).toInt();
  Atual = Valido = true;
  Procura = procura;
  Transacao = transacao;
}

void TLinhaDoMes::Toma(TConexaoDireta& direta, TConexaoDireta::TLinhas linha, const QVariantList& procura,
                       const char* chave) {
  Linha = std::move(linha);
  Id = Linha.Vazia() ? -1 : ValorDaLinha(Linha, chave).toInt();
  Atual = Valido = true;
  Procura = procura;
  Transacao = direta.Transacao();
}
