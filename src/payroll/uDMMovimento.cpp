#include "payroll/uDMMovimento.h"

#include <algorithm>

#include <QDateTime>
#include <exception>

#include "datamodules/ErroNosDados.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Datas.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/TerminoPorSinal.h"
#include "registers/CadEmpresa.h"

const QString TDMMovimento::kFolhaFechada = QStringLiteral("Erro: Folha deste periodo já está fechada");

bool DataPreenchida(const QDate& data) { return data.isValid() && data.year() > 1900; }

namespace {

std::unique_ptr<TDMMovimento> g_dmMovimento;

// The competence a row belongs to, as the last day of its month; null when
// the row carries none.
QDate UltimoDiaDaLinha(const TAlteracao& alteracao, const QString& nomeDaTabela, bool antigo) {
  auto valor = [&](const QString& coluna) {
    return antigo ? alteracao.ValorAntigo(coluna) : alteracao.ValorDoCampo(coluna);
  };
  if (nomeDaTabela == QLatin1String("MOVTO3")) {
    const QDate data = valor(QStringLiteral("DATA")).toDate();
    return data.isValid() ? UltimoDiaDoMes(data) : QDate();
  }
  if (nomeDaTabela == QLatin1String("MOVTO4")) {
    // "AAAA-MM", or "AAAA" for the 13th salary paid in December.
    const QString periodo = valor(QStringLiteral("DETPGTOFL_PERREF")).toString().trimmed();
    const int ano = periodo.left(4).toInt();
    const int mes = periodo.size() >= 7 ? periodo.mid(5, 2).toInt() : 12;
    const QDate primeiro(ano, mes, 1);
    return periodo.size() >= 4 && primeiro.isValid() ? UltimoDiaDoMes(primeiro) : QDate();
  }
  const QString competencia = valor(QStringLiteral("COMPETENCIA")).toString().trimmed();
  if (competencia.size() < 6) return QDate();
  const QDate primeiro(competencia.left(4).toInt(), competencia.mid(4, 2).toInt(), 1);
  return primeiro.isValid() ? UltimoDiaDoMes(primeiro) : QDate();
}

}  // namespace

// ---------------------------------------------------------------------------

TDMMovimento::TDMMovimento(TConexao& conexaoDaEmpresa) : m_conexao(conexaoDaEmpresa) { CriaTabelas(); }

TDMMovimento::~TDMMovimento() = default;

QDate TDMMovimento::BloqueioAlteracoes() const {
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
  const QDate gravado = m_bloqueioGravado;
  const QDate daEmpresa = EmpresaAtual().BloqueiaAlteracoes;
  if (!DataPreenchida(daEmpresa)) return gravado;
  return DataPreenchida(gravado) && gravado > daEmpresa ? gravado : daEmpresa;
}

bool TDMMovimento::PeriodoAberto(const QDate& ultimoDia) const {
  const QDate bloqueio = BloqueioAlteracoes();
  if (!DataPreenchida(bloqueio)) return true;
  return ultimoDia.isValid() && ultimoDia > bloqueio;
}

bool TDMMovimento::PodeGravarMes(const QDate& ultimoDia) const {
  if (!TemPermissao(4, Registros::kPermissaoNegada)) {
    MostraErroNosDados(QStringLiteral("TabelaMovto1"), Registros::kErroNaValidacao);
    return false;
  }
  // The lock as the month's own transaction sees it.
  const QDate bloqueio = BloqueioDoMes();
  if (DataPreenchida(bloqueio) && !(ultimoDia.isValid() && ultimoDia > bloqueio)) {
    Mensagem(kFolhaFechada);
    return false;
  }
  return true;
}

void TDMMovimento::VerificaGravacao(const TAlteracao& alteracao, const QString& nomeDaTabela) const {
  if (!TemPermissao(4, Registros::kPermissaoNegada)) throw EErroDeBanco(Registros::kErroNaValidacao);
  static const QStringList kComBloqueio{QStringLiteral("MOVTO1"), QStringLiteral("MOVTO2"), QStringLiteral("MOVTO3"),
                                        QStringLiteral("MOVTO4"), QStringLiteral("MOVTO5PLANOSAUDE")};
  if (!kComBloqueio.contains(nomeDaTabela)) return;
  // The eSocial payment event goes after the closing: its status may still move.
  static const QStringList kDoPagamento{QStringLiteral("IDFUNCIONARIO"),      QStringLiteral("IDMOVTO2"),
                                        QStringLiteral("CPFBENEF"),           QStringLiteral("INFOPGTO_DTPGTO"),
                                        QStringLiteral("INFOPGTO_TPPGTO"),    QStringLiteral("DETPGTOFL_PERREF"),
                                        QStringLiteral("DETPGTOFL_IDEDMDEV"), QStringLiteral("DETPGTOFL_VRLIQ")};
  if (nomeDaTabela == QLatin1String("MOVTO4") && alteracao.Tipo() == TTipoDeAlteracao::Alteracao &&
      std::none_of(kDoPagamento.begin(), kDoPagamento.end(),
                   [&alteracao](const QString& coluna) { return alteracao.Mudou(coluna); }))
    return;
  // Moving a row out of a closed month changes that month as much as moving it in.
  for (const bool antigo : {false, true}) {
    if (antigo && alteracao.Tipo() != TTipoDeAlteracao::Alteracao) continue;
    const QDate ultimoDia = UltimoDiaDaLinha(alteracao, nomeDaTabela, antigo);
    if (ultimoDia.isValid() && !PeriodoAberto(ultimoDia)) throw EErroDeBanco(kFolhaFechada);
  }
}

// ---------------------------------------------------------------------------
// Handlers

void TDMMovimento::TabelaGeralAfterInsert(TTabela& tabela, const QString& nomeDaTabela, const QString& chave) {
  Registros::TabelaGeralAfterInsert(Registros::TModulo::Movimento, m_conexao, tabela, nomeDaTabela, chave);
  // An entry keeps the day it was typed, without the time.
  if (nomeDaTabela == QLatin1String("MOVTO1"))
    tabela.DefineValor(QStringLiteral("DIGITACAO"), QDateTime(QDate::currentDate(), QTime(0, 0)));
}

void TDMMovimento::TabelaGeralAfterPost(TTabela& tabela) {
  // A one-row dataset follows the row it just inserted, so the read-back
  // after the write finds it.
  if (tabela.NomesDosParametros().contains(QStringLiteral("IDMovimento")) && !tabela.Vazia()) {
    const QVariant chave = tabela.Valor(tabela.NomeDaChave());
    if (!chave.isNull()) tabela.DefineParametro(QStringLiteral("IDMovimento"), chave);
  }
  Registros::TabelaGeralAfterPost(tabela);
}

bool TDMMovimento::TabelaGeralBeforeDelete(TTabela&) {
  return Registros::TabelaGeralBeforeDelete(Registros::TModulo::Movimento);
}

void TDMMovimento::TabelaGeralReconcileError(TTabela& tabela, const QString& erro, TTipoDeAlteracao) {
  Registros::TabelaGeralReconcileError(tabela, erro);
}

void TDMMovimento::PreparaTabela(TTabela& tabela, const QString& nomeDaTabela, const QString& chave,
                                 bool perguntaAoEliminar, bool gravaAoEliminar) {
  tabela.AfterInsert = [this, nomeDaTabela, chave](TTabela& t) { TabelaGeralAfterInsert(t, nomeDaTabela, chave); };
  tabela.AfterPost = [this](TTabela& t) { TabelaGeralAfterPost(t); };
  if (gravaAoEliminar) tabela.AfterDelete = [this](TTabela& t) { TabelaGeralAfterPost(t); };
  if (perguntaAoEliminar) tabela.BeforeDelete = [this](TTabela& t) { return TabelaGeralBeforeDelete(t); };
  tabela.OnReconcileError = [this](TTabela& t, const QString& erro, TTipoDeAlteracao tipo) {
    TabelaGeralReconcileError(t, erro, tipo);
  };
  tabela.BeforeUpdateRecord = [this, nomeDaTabela](const TAlteracao& a) { VerificaGravacao(a, nomeDaTabela); };
}

void TDMMovimento::TabelaMovto4BrowseCPFBENEFValidate(const QVariant& valor) {
  const QString cpf = valor.toString().trimmed();
  if (cpf.isEmpty()) throw EErroDeBanco(QStringLiteral("Erro: CPF Invalido!"));
  TConsulta q = m_conexao.Executa(
      QStringLiteral("SELECT FIRST 1 IDFUNCIONARIO, CODIGO, NOME FROM TRABALHADOR WHERE CPFTRAB = ? ORDER BY CODIGO"),
      {cpf});
  // A payment of nobody would keep the worker of the CPF typed before.
  if (!q.next()) throw EErroDeBanco(QStringLiteral("Erro: CPF Invalido!"));
  TTabela& browse = *m_movto4Browse;
  if (browse.EmEdicao() || browse.EmInsercao()) {
    browse.DefineValor(QStringLiteral("IDFUNCIONARIO"), q.value(0));
    browse.DefineValor(QStringLiteral("CODIGO"), q.value(1));
    browse.DefineValor(QStringLiteral("NOME"), q.value(2));
  }
}

void TDMMovimento::TabelaMovto4BrowseINFOPGTO_DTPGTOValidate(const QVariant& valor) const {
  if (!DataPreenchida(valor.toDate()))
    throw EErroDeBanco(QStringLiteral("Erro: Data do Pagamento Inválida!"));
}

// ---------------------------------------------------------------------------
// Opening

bool TDMMovimento::AbreTabelas() {
  CursorDeEspera espera;
  try {
    for (const auto& [tabela, pesquisa] :
         {std::pair{m_movto1.get(), m_pesquisaMovto1.get()}, {m_movto2.get(), m_pesquisaMovto2.get()},
          {m_movto3.get(), m_pesquisaMovto3.get()}, {m_movto4.get(), m_pesquisaMovto4.get()},
          {m_movtoGPS.get(), m_pesquisaMovtoGPS.get()}, {m_movtoSEFIP.get(), m_pesquisaMovtoSEFIP.get()}}) {
      if (tabela->Ativa()) {
        if (!tabela->AplicaAlteracoes()) return false;
        tabela->Reler();
      } else {
        tabela->Abre();
      }
      if (!pesquisa->Ativa()) pesquisa->Clona();
    }
    return true;
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
  } catch (const std::exception& e) {
    Mensagem(QString::fromUtf8(e.what()));
  }
  return false;
}

bool TDMMovimento::AbreBrowses(const QString& competencia, const TPeriodo& periodo) {
  return AbreBrowses(competencia, periodo, true);
}

bool TDMMovimento::AbreBrowsesDaGeracao(const QString& competencia, const TPeriodo& periodo) {
  return AbreBrowses(competencia, periodo, false);
}

bool TDMMovimento::AbreBrowses(const QString& competencia, const TPeriodo& periodo, bool grades) {
  CursorDeEspera espera;
  try {
    AbreLancamentosBrowse(-1, competencia, QStringLiteral("N"));
    AbreCabecalho(-1, competencia);
    AbreFeriasAfastamento(-1, QStringLiteral("N"), periodo.DataFinal);
    AbreFuncionariosBrowse(QString(), periodo, !grades);
    if (grades) {
      AbreValeTransporteBrowse(competencia, periodo);
      AbreInformacoesMensaisBrowse(competencia);
    }
    AbrePagamentosBrowse(periodo);
    AbrePlanoSaudeBrowse(-1, competencia);
    return true;
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
  } catch (const std::exception& e) {
    Mensagem(QString::fromUtf8(e.what()));
  }
  return false;
}

bool TDMMovimento::ReabreNoId(TTabela& tabela, TTabelaDePesquisa* pesquisa, const QVariant& id) {
  tabela.Fecha();
  tabela.DefineParametro(QStringLiteral("IDMovimento"), id);
  tabela.Abre();
  if (pesquisa) {
    pesquisa->Fecha();
    pesquisa->Clona();
  }
  return !tabela.Vazia();
}

bool TDMMovimento::ReabreBrowse(TTabela& browse, TTabelaDePesquisa* pesquisa, bool voltaAoRegistro) {
  const int registro = browse.Ativa() ? browse.Linha() : -1;
  browse.Fecha();
  browse.Abre();
  if (voltaAoRegistro && registro > 0 && registro < browse.Quantidade()) browse.MoveParaLinha(registro);
  if (pesquisa && !pesquisa->Ativa()) pesquisa->Clona();
  return !browse.Vazia();
}

void TDMMovimento::PoeEmEdicao(TTabela& tabela) {
  if (!tabela.EmEdicao() && !tabela.EmInsercao()) tabela.Edita();
}

void TDMMovimento::RelerAposDesfazer() {
  for (TTabela* tabela : {m_movto1.get(), m_movto2.get(), m_movto3.get(), m_movto4.get(), m_movBrowse.get(),
                          m_informacoesMensaisBrowse.get(), m_valeTransporteBrowse.get(), m_movto4Browse.get(),
                          m_movto5PlanSaudeBrowse.get()}) {
    try {
      tabela->Cancela();
      if (tabela->Ativa()) tabela->Reler();
    } catch (const std::exception&) {
      // Read again at the next opening.
    }
  }
  m_temp1->Fecha();
}

// ---------------------------------------------------------------------------

// Joins the caller's transaction or opens one: on failure an own one is
// rolled back (and the datasets re-read); a joined one is marked failed, so
// the rest of it refuses and its owner rolls it back.
class TEscopoDeGravacao {
 public:
  explicit TEscopoDeGravacao(TDMMovimento& modulo) : m_modulo(modulo), m_propria(!modulo.Conexao().EmTransacao()) {
    if (m_propria) {
      m_modulo.Conexao().IniciaTransacao();
      m_modulo.m_falhouNaTransacao = false;
    }
  }
  ~TEscopoDeGravacao() {
    TNaoInterrompivel inteiro;
    if (m_propria && !m_confirmado) {
      m_modulo.Conexao().Desfaz();
      m_modulo.RelerAposDesfazer();
    }
  }
  bool JaFalhou() const { return m_modulo.m_falhouNaTransacao; }
  bool Termina(bool ok) {
    if (!ok) {
      if (!m_propria) m_modulo.m_falhouNaTransacao = true;
      return false;
    }
    if (!m_propria) return true;
    try {
      m_modulo.Conexao().Confirma();
      m_confirmado = true;
      return true;
    } catch (const EErroDeBanco& e) {
      Mensagem(e.Texto());
      return false;
    }
  }

 private:
  TDMMovimento& m_modulo;
  bool m_propria;
  bool m_confirmado = false;
};

bool TDMMovimento::NaGravacao(const std::function<bool()>& corpo) {
  TEscopoDeGravacao escopo(*this);
  if (escopo.JaFalhou()) return false;
  bool ok = false;
  try {
    ok = corpo();
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
  } catch (const std::exception& e) {
    Mensagem(QString::fromUtf8(e.what()));
  }
  return escopo.Termina(ok);
}

// ---------------------------------------------------------------------------
// Accessor

TDMMovimento& DMMovimento() {
  if (!g_dmMovimento) throw EErroDeBanco(QStringLiteral("Erro: o módulo do movimento não foi criado"));
  return *g_dmMovimento;
}

bool ExisteDMMovimento() { return g_dmMovimento != nullptr; }

void CriaDMMovimento(TConexao& conexaoDaEmpresa) { g_dmMovimento = std::make_unique<TDMMovimento>(conexaoDaEmpresa); }

void CriaDMMovimento() { CriaDMMovimento(DMDaEmpresa().ConnectionDaEmpresa()); }

void DestroiDMMovimento() { g_dmMovimento.reset(); }

void RegistraDMMovimento() {
  static bool registrado = false;
  if (registrado) return;
  registrado = true;
  RegistraModuloDeDados(TModuloDeDados::DMMovimento, [] { CriaDMMovimento(); }, [] { DestroiDMMovimento(); });
  // The home screen shows the month's summary after a company opens and when the working date changes.
  DefineMostraResumoMovimentacoes([](const QDate& dia) {
    return ExisteDMMovimento() ? DMMovimento().MostraResumoMovimentacoes(dia) : QList<TLinhaDoResumo>{};
  });
}
