// The handlers of the movement datasets: what a new row starts with, what a
// post or a delete does, and the check before every write.
#include "payroll/EventosDasTabelasDoMovimento.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <algorithm>

#include "datamodules/ManipuladoresDeRegistro.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "payroll/BloqueioDoMovimento.h"
#include "payroll/DadosDoMovimento.h"

namespace {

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

// The event codes of the main database's catalogue, by id; empty when the
// main database is not open.
QHash<qint64, QVariant> CodigosDosEventos(TConexao& principal) {
  QHash<qint64, QVariant> codigos;
  try {
    if (!principal.Conectado()) return codigos;
    TConsulta q = principal.Executa(QStringLiteral("SELECT IDEVENTO, CODIGO FROM EVENTOS"));
    while (q.next()) codigos.insert(q.value(0).toLongLong(), q.value(1));
  } catch (const EErroDeBanco&) {
  }
  return codigos;
}

}  // namespace

TEventosDasTabelasDoMovimento::TEventosDasTabelasDoMovimento(TConexao& conexao, const TBloqueioDoMovimento& bloqueio,
                                                             TConexao& principal)
    : m_conexao(conexao), m_principal(principal), m_bloqueio(bloqueio) {}

void TEventosDasTabelasDoMovimento::VerificaGravacao(const TAlteracao& alteracao, const QString& nomeDaTabela) const {
  // Lower levels hold more rights: from level 4 the movement is read-only.
  if (NivelDoUsuario >= 4) {
    AvisoAoUsuario(Registros::kPermissaoNegada);
    throw EErroDeBanco(Registros::kErroNaValidacao);
  }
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
    if (ultimoDia.isValid() && !m_bloqueio.PeriodoAberto(ultimoDia)) throw EErroDeBanco(TBloqueioDoMovimento::kFolhaFechada);
  }
}

void TEventosDasTabelasDoMovimento::TabelaGeralAfterInsert(TTabela& tabela, const QString& nomeDaTabela, const QString& chave) {
  Registros::TabelaGeralAfterInsert(Registros::TModulo::Movimento, m_conexao, tabela, nomeDaTabela, chave);
  // An entry keeps the day it was typed, without the time.
  if (nomeDaTabela == QLatin1String("MOVTO1"))
    tabela.DefineValor(QStringLiteral("DIGITACAO"), QDateTime(QDate::currentDate(), QTime(0, 0)));
}

void TEventosDasTabelasDoMovimento::TabelaGeralAfterPost(TTabela& tabela) {
  // A one-row dataset follows the row it just inserted, so the read-back
  // after the write finds it.
  if (tabela.NomesDosParametros().contains(QStringLiteral("IDMovimento")) && !tabela.Vazia()) {
    const QVariant chave = tabela.Valor(tabela.NomeDaChave());
    if (!chave.isNull()) tabela.DefineParametro(QStringLiteral("IDMovimento"), chave);
  }
  Registros::TabelaGeralAfterPost(tabela);
}

bool TEventosDasTabelasDoMovimento::TabelaGeralBeforeDelete(TTabela&) {
  return Registros::TabelaGeralBeforeDelete(Registros::TModulo::Movimento);
}

void TEventosDasTabelasDoMovimento::TabelaGeralReconcileError(TTabela& tabela, const QString& erro, TTipoDeAlteracao) {
  Registros::TabelaGeralReconcileError(tabela, erro);
}

void TEventosDasTabelasDoMovimento::PreparaTabela(TTabela& tabela, const QString& nomeDaTabela, const QString& chave,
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

void TEventosDasTabelasDoMovimento::TabelaMovto4BrowseCPFBENEFValidate(TTabela& browse, const QVariant& valor) {
  const QString cpf = valor.toString().trimmed();
  if (cpf.isEmpty()) throw EErroDeBanco(QStringLiteral("Erro: CPF Invalido!"));
  TConsulta q = m_conexao.Executa(
      QStringLiteral("SELECT FIRST 1 IDFUNCIONARIO, CODIGO, NOME FROM TRABALHADOR WHERE CPFTRAB = ? ORDER BY CODIGO"),
      {cpf});
  // A payment of nobody would keep the worker of the CPF typed before.
  if (!q.next()) throw EErroDeBanco(QStringLiteral("Erro: CPF Invalido!"));
  if (browse.EmEdicao() || browse.EmInsercao()) {
    browse.DefineValor(QStringLiteral("IDFUNCIONARIO"), q.value(0));
    browse.DefineValor(QStringLiteral("CODIGO"), q.value(1));
    browse.DefineValor(QStringLiteral("NOME"), q.value(2));
  }
}

void TEventosDasTabelasDoMovimento::TabelaMovto4BrowseINFOPGTO_DTPGTOValidate(const QVariant& valor) const {
  if (!DataPreenchida(valor.toDate()))
    throw EErroDeBanco(QStringLiteral("Erro: Data do Pagamento Inválida!"));
}

void TEventosDasTabelasDoMovimento::TabelaMovBrowseCalcFields(const std::vector<TColuna>& colunas,
                                                               std::vector<QVariantList>& linhas) const {
  int evento = -1, numOrdem = -1, idEvento = -1;
  for (size_t i = 0; i < colunas.size(); ++i) {
    if (colunas[i].Nome == QLatin1String("EVENTO")) evento = static_cast<int>(i);
    if (colunas[i].Nome == QLatin1String("NUMORDEM")) numOrdem = static_cast<int>(i);
    if (colunas[i].Nome == QLatin1String("IDEVENTO")) idEvento = static_cast<int>(i);
  }
  const QHash<qint64, QVariant> codigos = linhas.empty() ? QHash<qint64, QVariant>() : CodigosDosEventos(m_principal);
  for (size_t n = 0; n < linhas.size(); ++n) {
    // The entry screen finds the entry of a grid row by it.
    linhas[n][numOrdem] = static_cast<int>(n + 1);
    const QVariant id = linhas[n].at(idEvento);
    if (!id.isNull() && codigos.contains(id.toLongLong())) linhas[n][evento] = codigos.value(id.toLongLong()).toInt();
  }
}

void TEventosDasTabelasDoMovimento::TabelaMovto1AfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"));
}
void TEventosDasTabelasDoMovimento::TabelaMovto2AfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO2"), QStringLiteral("IDMOVTO2"));
}
void TEventosDasTabelasDoMovimento::TabelaMovto3AfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO3"), QStringLiteral("IDMOVTO3"));
}
void TEventosDasTabelasDoMovimento::TabelaMovto4AfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO4"), QStringLiteral("IDMOVTO4"));
}
void TEventosDasTabelasDoMovimento::TabelaMovtoGPSAfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTOGPS"), QStringLiteral("IDMOVTOGPS"));
}
void TEventosDasTabelasDoMovimento::TabelaMovtoSEFIPAfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTOSEFIP"), QStringLiteral("IDMOVTOSEFIP"));
}

void TEventosDasTabelasDoMovimento::TabelaMovto4BrowseAfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO4"), QStringLiteral("IDMOVTO4"));
  t.DefineValor(QStringLiteral("INFOPGTO_DTPGTO"), DataAtual);
}

void TEventosDasTabelasDoMovimento::TabelaMovto5PlanSaudeBrowseAfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO5PLANOSAUDE"), QStringLiteral("IDMOVTO5PLANOSAUDE"));
  t.DefineValor(QStringLiteral("IDFUNCIONARIO"), t.Parametro(QStringLiteral("mIDFuncionario")));
  t.DefineValor(QStringLiteral("COMPETENCIA"), t.Parametro(QStringLiteral("mCompetencia")));
}

void TEventosDasTabelasDoMovimento::DSProviderMovto4BrowseBeforeUpdateRecord(const TAlteracao& a) const {
  VerificaGravacao(a, QStringLiteral("MOVTO4"));
  if (a.Tipo() == TTipoDeAlteracao::Exclusao) return;
  // Whether or not they were typed.
  const QString cpf = a.ValorDoCampo(QStringLiteral("CPFBENEF")).toString().trimmed();
  if (cpf.isEmpty() ||
      !m_conexao.Valor(QStringLiteral("SELECT FIRST 1 1 FROM TRABALHADOR WHERE CPFTRAB = ?"), {cpf}).isValid())
    throw EErroDeBanco(QStringLiteral("Erro: CPF Invalido!"));
  TabelaMovto4BrowseINFOPGTO_DTPGTOValidate(a.ValorDoCampo(QStringLiteral("INFOPGTO_DTPGTO")));
}
