// The save scopes of a worker's month: the month as one transaction, or as a
// savepoint of a batch's transaction whose new keys come from a reservation.
#include <algorithm>

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "database/GeradorDeID.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/TerminoPorSinal.h"
#include "payroll/GuardaDoMes.h"
#include "payroll/TransacaoDoMes.h"
#include "payroll/uDMMovimento.h"

namespace {

const QString kSavepointDoMes = QStringLiteral("MES_DO_TRABALHADOR");
// A reservation guessed from the months left stays within reason whatever
// one month took.
constexpr qint64 kMaiorReserva = 1 << 20;

// The scope of one save of GravaOMes: its own transaction, the month's
// guard before it, or the batch's savepoint. Confirma keeps what was
// written; an end without it takes everything back.
class TMesEmGravacao {
 public:
  TMesEmGravacao(TDMMovimento& modulo, const TMesDoMovimento& mes);
  ~TMesEmGravacao();
  TMesEmGravacao(const TMesEmGravacao&) = delete;
  TMesEmGravacao& operator=(const TMesEmGravacao&) = delete;
  bool Falhou() const { return m_estado.Falhou(); }
  bool Confirma();

 private:
  void Inicia();
  TEstadoDaGravacao& m_estado;
  std::unique_ptr<TGuardaDoMes> m_guarda;
  TLoteDeMeses* m_lote = nullptr;
  std::unique_ptr<TTransacaoDoMes> m_transacao;
  bool m_terminada = false;
};

TMesEmGravacao::TMesEmGravacao(TDMMovimento& modulo, const TMesDoMovimento& mes)
    : m_estado(modulo.Gravacao()), m_lote(m_estado.Lote()) {
  bool recusada = false;
  // Inside a batch, or a transaction already open, the month is the caller's to hold.
  if (!m_lote && !m_estado.Conexao().ConexaoDireta().EmTransacao() && mes.DataFinal.isValid()) {
    m_guarda = std::make_unique<TGuardaDoMes>(m_estado.Conexao(), mes.DataFinal, TGravacaoDoMes::kEsperaPeloMes);
    recusada = !m_guarda->Tomada();
  }
  Inicia();
  if (recusada) {
    AvisoAoUsuario(OutroGravandoOMes(m_estado.Conexao(), mes.IDFuncionario));
    m_estado.DefineFalha(true);
  }
}

void TMesEmGravacao::Inicia() {
  if (m_lote) {
    m_lote->IniciaMes();
    return;
  }
  // The month's rows go through the direct connection; what the caller
  // writes besides through the company connection runs in the same
  // transaction meanwhile, kept or undone with them by one commit.
  m_transacao = std::make_unique<TTransacaoDoMes>(m_estado.Direta());
  if (m_transacao->Propria()) m_estado.DefineFalha(false);
}

bool TMesEmGravacao::Confirma() {
  if (Falhou()) return false;
  if (m_terminada) return true;
  if (m_lote) {
    m_lote->ConcluiMes(true);
    m_terminada = true;
    return true;
  }
  try {
    m_transacao->Confirma();
  } catch (const EErroDeBanco& e) {
    AvisoAoUsuario(e.Texto());
    m_estado.DefineFalha(true);
    return false;
  }
  m_terminada = true;
  if (m_transacao->Propria()) m_estado.Termina(TFimDaGravacao::Confirmada);
  return true;
}

TMesEmGravacao::~TMesEmGravacao() {
  // Clean-up runs whole, a signal or not.
  TNaoInterrompivel inteiro;
  if (m_terminada) return;
  if (m_lote) {
    m_lote->ConcluiMes(false);
    return;
  }
  const bool propria = m_transacao->Propria();
  m_transacao.reset();
  if (propria)
    m_estado.Desfeito();
  else
    m_estado.Termina(TFimDaGravacao::Desfeita);
}

}  // namespace

// ---------------------------------------------------------------------------
// The month saved as one

bool GravaOMes(TDMMovimento& modulo, const TMesDoMovimento& mes, const std::function<bool()>& corpo,
               TErroNoCorpo erro) {
  TMesEmGravacao gravacao(modulo, mes);
  if (gravacao.Falhou()) return false;
  bool ok = false;
  try {
    ok = corpo();
  } catch (const EErroDeBanco& e) {
    // The month goes back as the error leaves this scope.
    if (erro == TErroNoCorpo::Propaga) throw;
    AvisoAoUsuario(e.Texto());
  }
  return ok && !gravacao.Falhou() && gravacao.Confirma();
}

// ---------------------------------------------------------------------------
// Many months in one transaction

TGravacaoEmLote::TGravacaoEmLote(TDMMovimento& modulo, int mesesPorTransacao)
    : m_estado(modulo.Gravacao()), m_mesesPorTransacao(std::max(1, mesesPorTransacao)) {
  if (m_estado.EmLote()) throw EErroDeBanco(QStringLiteral("Erro: gravação em lote dentro de outra"));
  TConexaoDireta& direta = m_estado.Conexao().ConexaoDireta();
  if (direta.EmTransacao()) throw EErroDeBanco(QStringLiteral("Erro: gravação em lote dentro de uma transação"));
  m_estado.DefineLote(this);
}

TGravacaoEmLote::~TGravacaoEmLote() {
  // Clean-up runs whole, a signal or not.
  TNaoInterrompivel inteiro;
  Conclui();
  m_transacao.reset();
  try {
    DevolveChaves();
  } catch (const EErroDeBanco& e) {
    // Keys not given back are only skipped by the counter.
    AvisoAoUsuario(e.Texto());
  }
  m_estado.DefineLote(nullptr);
  m_estado.Termina(TFimDaGravacao::FimDoLote);
}

void TGravacaoEmLote::GaranteTransacao() {
  TConexaoDireta& direta = m_estado.Conexao().ConexaoDireta();
  if (direta.EmTransacao()) return;
  m_transacao = std::make_unique<TTransacaoDoMes>(direta);
  m_estado.DefineFalha(false);
}

void TGravacaoEmLote::IniciaMes() {
  GaranteTransacao();
  m_estado.DefineFalha(false);
  ++m_iniciados;
  m_estado.Conexao().ConexaoDireta().CriaSavepoint(kSavepointDoMes);
}

void TGravacaoEmLote::ConcluiMes(bool confirmado) {
  TConexaoDireta& direta = m_estado.Conexao().ConexaoDireta();
  try {
    if (confirmado) {
      direta.LiberaSavepoint(kSavepointDoMes);
    } else {
      // The month goes back alone; the keys it took stay taken.
      direta.VoltaAoSavepoint(kSavepointDoMes);
      direta.LiberaSavepoint(kSavepointDoMes);
    }
  } catch (const EErroDeBanco& e) {
    AvisoAoUsuario(e.Texto());
  }
  m_estado.DefineFalha(false);
  if (!confirmado) {
    m_estado.Termina(TFimDaGravacao::Desfeita);
    return;
  }
  ++m_confirmados;
  if (++m_mesesNoBloco >= m_mesesPorTransacao) Conclui();
}

qint64 TGravacaoEmLote::Chaves(const QString& tabela, const QString& campo, qint64 quantas) {
  TReserva& r = m_reservas[tabela + QLatin1Char('.') + campo];
  if (r.Ultima - r.Proxima + 1 < quantas) {
    qint64 tamanho = std::max(r.Tamanho, quantas);
    // The months left at the pace of those begun: a run asks once or twice,
    // not at every block, each ask a transaction of its own.
    if (m_anunciados >= m_iniciados && m_iniciados > 0) {
      const qint64 porMes = (r.Usadas + quantas + m_iniciados - 1) / m_iniciados;
      const qint64 restantes = m_anunciados - m_iniciados + 1;
      tamanho = std::max(tamanho, std::min<qint64>(porMes * restantes + porMes * restantes / 8, kMaiorReserva));
    }
    const qint64 primeira = ReservaIDs(m_estado.Conexao(), tabela, campo, tamanho);
    // Nobody took keys since the last reservation: the two follow each other.
    if (primeira != r.Ultima + 1) r.Proxima = primeira;
    r.Ultima = primeira + tamanho - 1;
    r.Tamanho = std::min<qint64>(tamanho * 2, 65536);
  }
  const qint64 chave = r.Proxima;
  r.Proxima += quantas;
  r.Usadas += quantas;
  return chave;
}

void TGravacaoEmLote::DevolveChaves() {
  for (auto& [nome, r] : m_reservas) {
    if (r.Proxima > r.Ultima) continue;
    const int ponto = nome.indexOf(QLatin1Char('.'));
    if (DevolveIDs(m_estado.Conexao(), nome.left(ponto), nome.mid(ponto + 1), r.Proxima - 1, r.Ultima))
      r.Ultima = r.Proxima - 1;
  }
}

bool TGravacaoEmLote::Conclui() {
  m_mesesNoBloco = 0;
  if (!m_transacao || !m_estado.Conexao().ConexaoDireta().EmTransacao()) return true;
  const std::unique_ptr<TTransacaoDoMes> transacao = std::move(m_transacao);
  try {
    transacao->Confirma();
    ++m_transacoes;
    return true;
  } catch (const EErroDeBanco& e) {
    transacao->Desfaz();
    AvisoAoUsuario(e.Texto());
    return false;
  }
}
