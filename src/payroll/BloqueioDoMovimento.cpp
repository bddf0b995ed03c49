#include "payroll/BloqueioDoMovimento.h"

#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "foundation/Globais.h"
#include "payroll/DadosDoMovimento.h"
#include "registers/CadEmpresa.h"

namespace {

// The level that writes the movement tables.
constexpr int kNivelDoMovimento = 4;

}  // namespace

TBloqueioDoMovimento::TBloqueioDoMovimento(TConexao& conexao, std::function<TConexaoDireta&()> direta)
    : m_conexao(conexao), m_direta(std::move(direta)) {}

QDate TBloqueioDoMovimento::ComOBloqueioDaEmpresa(const QDate& gravado) const {
  const QDate daEmpresa = EmpresaAtual().BloqueiaAlteracoes;
  if (!DataPreenchida(daEmpresa)) return gravado;
  return DataPreenchida(gravado) && gravado > daEmpresa ? gravado : daEmpresa;
}

QDate TBloqueioDoMovimento::BloqueioAlteracoes() const {
  if (m_fonteDoBloqueio) return m_fonteDoBloqueio();
  // A month's save asks for every row it writes; inside its transaction the
  // engine gives the company row as it was when the save began, so it is
  // read once there (again if the save itself writes the company row).
  const quint64 transacao = m_conexao.Transacao();
  if (transacao == 0 || transacao != m_transacaoDoBloqueio ||
      m_conexao.EscreveuNaTransacao(QStringLiteral("CADEMP"))) {
    m_bloqueioGravado =
        m_conexao.Valor(QStringLiteral("SELECT FIRST 1 BLOQUEIAALTERACOES FROM CADEMP ORDER BY IDEMPRESA")).toDate();
    m_transacaoDoBloqueio = transacao;
  }
  return ComOBloqueioDaEmpresa(m_bloqueioGravado);
}

bool TBloqueioDoMovimento::PeriodoAberto(const QDate& ultimoDia) const {
  const QDate bloqueio = BloqueioAlteracoes();
  if (!DataPreenchida(bloqueio)) return true;
  return ultimoDia.isValid() && ultimoDia > bloqueio;
}

QDate TBloqueioDoMovimento::BloqueioDoMes() const {
  if (m_fonteDoBloqueio) return m_fonteDoBloqueio();
  // Inside the month's transaction the engine gives the company row as it
  // was when the transaction began: read once there, or again when the
  // transaction itself wrote it.
  TConexaoDireta& direta = m_direta();
  const quint64 transacao = direta.Transacao();
  if (transacao == 0 || transacao != m_transacaoDoBloqueio) {
    m_bloqueioGravado = direta.Consulta(QStringLiteral(
        "SELECT FIRST 1 BLOQUEIAALTERACOES FROM CADEMP ORDER BY IDEMPRESA")).Valor(0, QStringLiteral(
        "BLOQUEIAALTERACOES")).toDate();
    m_transacaoDoBloqueio = transacao;
  }
  return ComOBloqueioDaEmpresa(m_bloqueioGravado);
}

TRecusaDoMes TBloqueioDoMovimento::RecusaDaGravacaoDoMes(const QDate& ultimoDia) const {
  if (NivelDoUsuario >= kNivelDoMovimento) return TRecusaDoMes::SemPermissao;
  const QDate bloqueio = BloqueioDoMes();
  if (DataPreenchida(bloqueio) && !(ultimoDia.isValid() && ultimoDia > bloqueio)) return TRecusaDoMes::FolhaFechada;
  return TRecusaDoMes::Nenhuma;
}
