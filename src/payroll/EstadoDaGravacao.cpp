// The one way a write of a worker's month runs: on the direct connection, in
// the caller's transaction (a month, a batch) or in one of its own.
#include "payroll/EstadoDaGravacao.h"

#include <exception>

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "database/GeradorDeID.h"
#include "datamodules/ErroNosDados.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/TerminoPorSinal.h"
#include "payroll/BloqueioDoMovimento.h"
#include "payroll/TabelasDoMovimento.h"
#include "payroll/uDMMovimento.h"

QVariant ValorDaLinha(const TConexaoDireta::TLinhas& linhas, const char* coluna) {
  return linhas.Valor(0, QString::fromLatin1(coluna));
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

void TEstadoDaGravacao::LinhasDesfeitas() {
  m_cabecalho.Desfeita();
  m_feriasAfastamento.Desfeita();
}

void TEstadoDaGravacao::RelerAposDesfazer() { m_tabelas.RelerAposDesfazer(); }

bool TEstadoDaGravacao::NoMes(const std::function<bool()>& corpo) {
  TConexaoDireta& direta = Direta();
  const bool propria = !direta.EmTransacao();
  if (propria) {
    direta.IniciaTransacao();
    m_falhouNaTransacao = false;
  } else if (m_falhouNaTransacao) {
    // Once a part of the month failed, the rest of it refuses too.
    return false;
  }
  bool ok = CorpoDaGravacao(corpo);
  if (!propria) {
    if (!ok) m_falhouNaTransacao = true;
    return ok;
  }
  if (ok) {
    try {
      direta.Confirma();
    } catch (const EErroDeBanco& e) {
      AvisoAoUsuario(e.Texto());
      ok = false;
    }
  } else {
    direta.Desfaz();
  }
  if (ok) {
    MostraOMes();
  } else {
    LinhasDesfeitas();
    RelerAposDesfazer();
  }
  return ok;
}

void TEstadoDaGravacao::MostraOMes() {
  if (m_lote) return;
  ReabreNoId(m_tabelas.TabelaMovto2(), &m_tabelas.TabelaPesquisaMovto2(), m_cabecalho.Id);
  ReabreNoId(m_tabelas.TabelaMovto3(), &m_tabelas.TabelaPesquisaMovto3(), m_feriasAfastamento.Id);
  if (m_lancamentosAMostrar) {
    const TMesDoMovimento mes = *m_lancamentosAMostrar;
    m_lancamentosAMostrar.reset();
    ReabreLancamentosBrowse(mes.IDFuncionario, mes.Competencia, mes.TipoMovto);
  }
}

void TEstadoDaGravacao::MostraOsLancamentos(const TMesDoMovimento& mes) {
  if (m_lote) return;
  m_lancamentosAMostrar = std::make_unique<TMesDoMovimento>(mes);
  if (!Direta().EmTransacao()) MostraOMes();
}

bool TEstadoDaGravacao::ReabreLancamentosBrowse(qint32 idFuncionario, const QString& competencia,
                                                const QString& tipoMovto) {
  m_tabelas.TabelaMovBrowse().DefineParametro(QStringLiteral("IDFuncionario"), idFuncionario);
  m_tabelas.TabelaMovBrowse().DefineParametro(QStringLiteral("Competencia"), competencia);
  m_tabelas.TabelaMovBrowse().DefineParametro(QStringLiteral("IndicadorOperacao"), tipoMovto);
  return ReabreBrowse(m_tabelas.TabelaMovBrowse(), nullptr, true);
}

void TEstadoDaGravacao::AbreLinhaDoMes(TLinhaDoMes& linha, const QString& sql, const QVariantList& procura,
                                       const char* chave) {
  TConexaoDireta& direta = Direta();
  const quint64 transacao = direta.Transacao();
  if (transacao != 0 && linha.Transacao == transacao && linha.Valido && linha.Procura == procura) return;
  linha.Linha = direta.Consulta(sql, procura);
  linha.Id = linha.Linha.Vazia() ? -1 : ValorDaLinha(linha.Linha, chave).toInt();
  linha.Atual = linha.Valido = true;
  linha.Procura = procura;
  linha.Transacao = transacao;
}

// ---------------------------------------------------------------------------

// Joins the caller's transaction or opens one: on failure an own one is
// rolled back (and the datasets re-read); a joined one is marked failed, so
// the rest of it refuses and its owner rolls it back.
class TEscopoDeGravacao {
 public:
  explicit TEscopoDeGravacao(TEstadoDaGravacao& estado) : m_estado(estado), m_propria(!estado.Conexao().EmTransacao()) {
    if (m_propria) {
      m_estado.Conexao().IniciaTransacao();
      m_estado.m_falhouNaTransacao = false;
    }
  }
  ~TEscopoDeGravacao() {
    TNaoInterrompivel inteiro;
    if (m_propria && !m_confirmado) {
      m_estado.Conexao().Desfaz();
      m_estado.RelerAposDesfazer();
    }
  }
  bool JaFalhou() const { return m_estado.m_falhouNaTransacao; }
  bool Termina(bool ok) {
    if (!ok) {
      if (!m_propria) m_estado.m_falhouNaTransacao = true;
      return false;
    }
    if (!m_propria) return true;
    try {
      m_estado.Conexao().Confirma();
      m_confirmado = true;
      return true;
    } catch (const EErroDeBanco& e) {
      AvisoAoUsuario(e.Texto());
      return false;
    }
  }

 private:
  TEstadoDaGravacao& m_estado;
  bool m_propria;
  bool m_confirmado = false;
};

bool TEstadoDaGravacao::NaGravacao(const std::function<bool()>& corpo) {
  TEscopoDeGravacao escopo(*this);
  if (escopo.JaFalhou()) return false;
  const bool ok = CorpoDaGravacao(corpo);
  return escopo.Termina(ok);
}
