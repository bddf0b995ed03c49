// A worker's month read and written through the company database's direct
// connection: its header (MOVTO2), entries (MOVTO1) and vacation or leave row
// (MOVTO3), each statement prepared once; the month as one transaction, or
// as a savepoint of a batch's transaction.
#include <QDateTime>

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "database/GeradorDeID.h"
#include "datamodules/ErroNosDados.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/TerminoPorSinal.h"
#include "foundation/Valores.h"
#include "payroll/GuardaDoMes.h"
#include "payroll/ValoresDoMovimento.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"

namespace {

using namespace ValoresDoMovimento;

const QString kSavepointDoMes = QStringLiteral("MES_DO_TRABALHADOR");

// The value of a column of the one row read; Null when there is none.
QVariant Valor(const TConexaoDireta::TLinhas& linhas, const char* coluna) {
  return linhas.Valor(0, QString::fromLatin1(coluna));
}

// The columns of each FGTS area by movement type.
struct TColunasFGTS {
  const char* Base;
  const char* Valor;
  const char* Taxa;
};
constexpr TColunasFGTS kFGTSNormal{"FGTSNORBAS", "FGTSNORVLR", "FGTSNORTAX"};
constexpr TColunasFGTS kFGTSFerias{"FGTSFERBAS", "FGTSFERVLR", "FGTSFERTAX"};
constexpr TColunasFGTS kFGTS13S{"FGTS13SBAS", "FGTS13SVLR", "FGTS13STAX"};
constexpr TColunasFGTS kFGTSRescisao{"FGTSRESCBAS", "FGTSRESCVLR", "FGTSRESCTAX"};
constexpr TColunasFGTS kFGTSIden{"FGTSIDENBAS", "FGTSIDENVLR", "FGTSIDENTAX"};
constexpr TColunasFGTS kFGTS13SIden{"FGTS13SIDENBAS", "FGTS13SIDENVLR", "FGTS13SIDENTAX"};
constexpr TColunasFGTS kFGTSAfastamento{"FGTSAFASTBAS", "FGTSAFASTVLR", "FGTSAFASTTAX"};

// The columns of the normal FGTS area of a type; nullptr for types without one.
const TColunasFGTS* ColunasDoTipo(const QString& codigo) {
  if (codigo == QLatin1String("N")) return &kFGTSNormal;
  if (codigo == QLatin1String("F")) return &kFGTSFerias;
  if (codigo == QLatin1String("D")) return &kFGTS13S;
  if (codigo == QLatin1String("R")) return &kFGTSRescisao;
  if (codigo == QLatin1String("A")) return &kFGTSAfastamento;
  return nullptr;
}

void LeArea(const TConexaoDireta::TLinhas& linha, const TColunasFGTS& colunas, TAreaFGTSDoMovimento& area) {
  area.BaseCalculo = ValorEmMoeda(Valor(linha, colunas.Base));
  area.ValorCalculado = ValorEmMoeda(Valor(linha, colunas.Valor));
  area.Percentual = DecimalDe(Valor(linha, colunas.Taxa));
}

// "A = ?, B = ?, C = ?" and its values, for the areas a save of the type writes.
void GravaArea(const TColunasFGTS& colunas, const TAreaFGTSDoMovimento& area, QStringList& atribuicoes,
               QVariantList& valores) {
  for (const char* coluna : {colunas.Base, colunas.Valor, colunas.Taxa})
    atribuicoes << QString::fromLatin1(coluna) + QStringLiteral(" = ?");
  valores << Dinheiro(area.BaseCalculo) << Dinheiro(area.ValorCalculado) << Decimal(area.Percentual);
}

QString AtualizacaoDoLancamento() {
  QStringList atribuicoes;
  for (const char* coluna : kColunasDoLancamento) atribuicoes << QString::fromLatin1(coluna) + QStringLiteral(" = ?");
  return QStringLiteral("UPDATE MOVTO1 SET ") + atribuicoes.join(QStringLiteral(", ")) +
         QStringLiteral(" WHERE IDMOVTO1 = ?");
}

QString InsercaoDoLancamento() {
  QStringList colunas{QStringLiteral("IDMOVTO1")};
  for (const char* coluna : kColunasDoLancamento) colunas << QString::fromLatin1(coluna);
  colunas << QStringLiteral("DIGITACAO");
  return QStringLiteral("INSERT INTO MOVTO1 (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
         QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The refusal of a save that met another writer of the worker's month.
QString OutroGravandoOMes(TConexao& conexao, qint32 idFuncionario) {
  TConsulta q = conexao.Executa(QStringLiteral("SELECT CODIGO, NOME FROM TRABALHADOR WHERE IDFUNCIONARIO = ?"),
                                {idFuncionario});
  const QString trabalhador = q.next() ? (q.value(0).toString().trimmed() + QLatin1Char(' ') +
                                          q.value(1).toString().trimmed()).trimmed()
                                       : QString::number(idFuncionario);
  return QStringLiteral("Outro usuário está gravando o mês de %1").arg(trabalhador);
}

bool ChaveDoMesRepetida(const EErroDeBanco& erro) {
  return erro.Texto().contains(QLatin1String("UK_MOVTO2_MES"), Qt::CaseInsensitive);
}

const QString kCabecalhoDoMes = QStringLiteral(
    "SELECT * FROM MOVTO2 WHERE IDFUNCIONARIO = ? AND COMPETENCIA = ? ORDER BY IDMOVTO2 ROWS 1");

}  // namespace

// ---------------------------------------------------------------------------
// The direct connection and the month's scope

TConexaoDireta& TDMMovimento::Direta() const {
  TConexaoDireta& direta = m_conexao.ConexaoDireta();
  if (m_lote) m_lote->GaranteTransacao();
  return direta;
}

bool TDMMovimento::PodeGravarMes(const QDate& ultimoDia) const {
  switch (m_bloqueio.RecusaDaGravacaoDoMes(ultimoDia)) {
    case TRecusaDoMes::SemPermissao:
      Mensagem(Registros::kPermissaoNegada);
      MostraErroNosDados(QStringLiteral("TabelaMovto1"), Registros::kErroNaValidacao);
      return false;
    case TRecusaDoMes::FolhaFechada:
      Mensagem(kFolhaFechada);
      return false;
    case TRecusaDoMes::Nenhuma:
      break;
  }
  return true;
}

qint64 TDMMovimento::NovasChaves(const QString& tabela, const QString& campo, qint64 quantas) {
  if (m_lote) return m_lote->Chaves(tabela, campo, quantas);
  return ReservaIDs(m_conexao, tabela, campo, quantas);
}

bool TDMMovimento::NoMes(const std::function<bool()>& corpo) {
  TConexaoDireta& direta = Direta();
  const bool propria = !direta.EmTransacao();
  if (propria) {
    direta.IniciaTransacao();
    m_falhouNaTransacao = false;
  } else if (m_falhouNaTransacao) {
    // Once a part of the month failed, the rest of it refuses too.
    return false;
  }
  bool ok = false;
  try {
    ok = corpo();
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
  } catch (const std::exception& e) {
    Mensagem(QString::fromUtf8(e.what()));
  }
  if (!propria) {
    if (!ok) m_falhouNaTransacao = true;
    return ok;
  }
  if (ok) {
    try {
      direta.Confirma();
    } catch (const EErroDeBanco& e) {
      Mensagem(e.Texto());
      ok = false;
    }
  } else {
    direta.Desfaz();
  }
  if (ok) {
    MostraOMes();
  } else {
    m_cabecalho.Desfeita();
    m_feriasAfastamento.Desfeita();
    RelerAposDesfazer();
  }
  return ok;
}

void TDMMovimento::MostraOMes() {
  if (m_lote) return;
  ReabreNoId(m_tabelas.TabelaMovto2(), &m_tabelas.TabelaPesquisaMovto2(), m_cabecalho.Id);
  ReabreNoId(m_tabelas.TabelaMovto3(), &m_tabelas.TabelaPesquisaMovto3(), m_feriasAfastamento.Id);
  if (m_lancamentosAMostrar) {
    const TMesDoMovimento mes = *m_lancamentosAMostrar;
    m_lancamentosAMostrar.reset();
    AbreLancamentosBrowse(mes.IDFuncionario, mes.Competencia, mes.TipoMovto);
  }
}

void TDMMovimento::MostraOsLancamentos(const TMesDoMovimento& mes) {
  if (m_lote) return;
  m_lancamentosAMostrar = std::make_unique<TMesDoMovimento>(mes);
  if (!Direta().EmTransacao()) MostraOMes();
}

// ---------------------------------------------------------------------------
// Entries

std::map<QString, std::vector<TLancamentoDoMovimento>> TDMMovimento::LeLancamentosDoMes(qint32 idFuncionario,
                                                                                        const QString& competencia) {
  // The entries browse's rows, its join and its order, for every type at once.
  const TConexaoDireta::TLinhas linhas = Direta().Consulta(
      QStringLiteral("SELECT M.* FROM MOVTO1 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                     "WHERE M.IDFUNCIONARIO = ? AND M.COMPETENCIA = ? "
                     "ORDER BY M.TIPOMOVTO, M.DATA, M.TIPO DESC, M.IDMOVTO1"),
      {idFuncionario, competencia});
  std::map<QString, std::vector<TLancamentoDoMovimento>> porTipo;
  const int tipo = linhas.Coluna(QStringLiteral("TIPOMOVTO"));
  for (std::size_t i = 0; i < linhas.Valores.size(); ++i) {
    TLancamentoDoMovimento lancamento;
    const int linha = static_cast<int>(i);
    LancamentoDaLinha([&linhas, linha](const QString& coluna) { return linhas.Valor(linha, coluna); }, lancamento);
    // As the browse's parameter matches it: the engine ignores trailing blanks.
    porTipo[linhas.Valores[i].at(tipo).toString().trimmed()].push_back(std::move(lancamento));
  }
  return porTipo;
}

bool TDMMovimento::GravaLancamentos(const TMesDoMovimento& mes, const std::vector<TLancamentoDoMovimento>& lancamentos) {
  if (!PodeGravarMes(mes.DataFinal)) return false;
  const bool gravou = NoMes([&] {
    TConexaoDireta& direta = Direta();
    const TConexaoDireta::TLinhas guardados = direta.Consulta(
        QStringLiteral("SELECT IDMOVTO1 FROM MOVTO1 WHERE IDFUNCIONARIO = ? AND COMPETENCIA = ? AND TIPOMOVTO = ? "
                       "ORDER BY IDMOVTO1"),
        {mes.IDFuncionario, mes.Competencia, mes.TipoMovto});
    const QDateTime agora = QDateTime::currentDateTime();
    // Stored rows are reused in order, whatever entry they held; a stored row
    // that is gone meanwhile is written anew.
    static const QString kAtualiza = AtualizacaoDoLancamento();
    std::vector<const TLancamentoDoMovimento*> novos;
    std::size_t proximo = 0;
    for (const TLancamentoDoMovimento& lancamento : lancamentos) {
      bool reaproveitado = false;
      if (proximo < guardados.Valores.size()) {
        const qint32 id = guardados.Valores[proximo++].at(0).toInt();
        reaproveitado = id > 0 && direta.Executa(kAtualiza, ValoresDoLancamento(mes, lancamento, agora) +
                                                                QVariantList{id}) > 0;
      }
      if (!reaproveitado) novos.push_back(&lancamento);
    }
    // The keys of the new rows, in one step and in the entries' order.
    if (!novos.empty()) {
      static const QString kInsere = InsercaoDoLancamento();
      qint64 chave = NovasChaves(QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"), static_cast<qint64>(novos.size()));
      // An entry keeps the day it was typed, without the time.
      const QDateTime digitacao(QDate::currentDate(), QTime(0, 0));
      for (const TLancamentoDoMovimento* lancamento : novos)
        direta.Executa(kInsere, QVariantList{chave++} + ValoresDoLancamento(mes, *lancamento, agora) +
                                    QVariantList{digitacao});
    }
    for (; proximo < guardados.Valores.size(); ++proximo)
      direta.Executa(QStringLiteral("DELETE FROM MOVTO1 WHERE IDMOVTO1 = ?"), {guardados.Valores[proximo].at(0)});
    MostraOsLancamentos(mes);
    return true;
  });
  return gravou;
}

// ---------------------------------------------------------------------------
// Monthly header

void TDMMovimento::AbreLinhaDoMes(TLinhaDoMes& linha, const QString& sql, const QVariantList& procura,
                                  const char* chave) {
  TConexaoDireta& direta = Direta();
  const quint64 transacao = direta.Transacao();
  if (transacao != 0 && linha.Transacao == transacao && linha.Valido && linha.Procura == procura) return;
  linha.Linha = direta.Consulta(sql, procura);
  linha.Id = linha.Linha.Vazia() ? -1 : Valor(linha.Linha, chave).toInt();
  linha.Atual = linha.Valido = true;
  linha.Procura = procura;
  linha.Transacao = transacao;
}

const TDMMovimento::TLinhaDoMes& TDMMovimento::Cabecalho() {
  if (!m_cabecalho.Atual) {
    m_cabecalho.Linha = m_cabecalho.Id > 0 ? Direta().Consulta(QStringLiteral("SELECT * FROM MOVTO2 WHERE IDMOVTO2 = ?"),
                                                               {m_cabecalho.Id})
                                           : TConexaoDireta::TLinhas();
    m_cabecalho.Id = m_cabecalho.Linha.Vazia() ? -1 : m_cabecalho.Id;
    m_cabecalho.Competencia = Valor(m_cabecalho.Linha, "COMPETENCIA").toString();
    m_cabecalho.Atual = m_cabecalho.Valido = true;
  }
  return m_cabecalho;
}

qint32 TDMMovimento::IdDoCabecalho() { return m_cabecalho.Valido ? m_cabecalho.Id : Cabecalho().Id; }

qint32 TDMMovimento::LocalizaCabecalho(qint32 idFuncionario, const QString& competencia) {
  // The database keeps one header per worker and month.
  const TConexaoDireta::TLinhas linha = Direta().Consulta(kCabecalhoDoMes, {idFuncionario, competencia});
  return linha.Vazia() ? -1 : Valor(linha, "IDMOVTO2").toInt();
}

bool TDMMovimento::AbreCabecalho(qint32 idFuncionario, const QString& competencia) {
  const QString procurada = competencia.trimmed().isEmpty() ? QStringLiteral("188912") : competencia;
  AbreLinhaDoMes(m_cabecalho, kCabecalhoDoMes, {idFuncionario, procurada}, "IDMOVTO2");
  if (m_cabecalho.Atual) m_cabecalho.Competencia = Valor(m_cabecalho.Linha, "COMPETENCIA").toString();
  if (!m_lote && !Direta().EmTransacao()) ReabreNoId(m_tabelas.TabelaMovto2(), &m_tabelas.TabelaPesquisaMovto2(), m_cabecalho.Id);
  return m_cabecalho.Id > 0;
}

qint32 TDMMovimento::LocalizaOuCriaCabecalho(const TMesDoMovimento& mes) {
  AbreCabecalho(mes.IDFuncionario, mes.Competencia);
  AbreFeriasAfastamento(mes.IDFuncionario, mes.TipoMovto, mes.DataFinal);
  if (m_cabecalho.Id > 0) return m_cabecalho.Id;
  if (!PodeGravarMes(mes.DataFinal)) return -1;
  qint32 id = -1;
  NoMes([&] {
    const qint32 novo = static_cast<qint32>(NovasChaves(QStringLiteral("MOVTO2"), QStringLiteral("IDMOVTO2"), 1));
    try {
      Direta().Executa(QStringLiteral("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, DIGITACAO, "
                                      "DIGITADOR) VALUES (?, ?, ?, ?, ?)"),
                       {novo, mes.IDFuncionario, mes.Competencia, QDateTime::currentDateTime(), UsuarioAtual});
    } catch (const EErroDeBanco& erro) {
      // The database holds one header per worker and month: the other
      // writer's stands, this save goes back whole.
      if (ChaveDoMesRepetida(erro)) throw EErroDeBanco(OutroGravandoOMes(m_conexao, mes.IDFuncionario));
      throw;
    }
    id = novo;
    m_cabecalho.Id = novo;
    m_cabecalho.Competencia = mes.Competencia;
    m_cabecalho.Atual = false;
    return true;
  });
  return id;
}

bool TDMMovimento::LeDadosDoMes(TDadosDoMesDoMovimento& d) {
  const TConexaoDireta::TLinhas& t = Cabecalho().Linha;
  if (t.Vazia() || ValorEmMoeda(Valor(t, "SALARIO")).EhZero()) return false;
  auto inteiro = [&t](const char* coluna) { return Valor(t, coluna).toInt(); };
  auto texto = [&t](const char* coluna) { return Valor(t, coluna).toString(); };
  auto id = [&t](const char* coluna) {
    const QVariant v = Valor(t, coluna);
    return v.isNull() ? -1 : v.toInt();
  };
  d.CARGAHORA = inteiro("CARGAHORA");
  d.CARGADIA = inteiro("CARGADIA");
  d.DIASTRABALHADOS = inteiro("DIASTRABALHADOS");
  d.FILHOS = inteiro("FILHOS");
  d.DEPENDENTES = inteiro("DEPENDENTES");
  d.SALARIO = ValorEmMoeda(Valor(t, "SALARIO"));
  d.SALMEDIO = ValorEmMoeda(Valor(t, "SALMEDIO"));
  d.ATINGIUTETOINSSEMOUTRAEMPRESA = EhSim(Valor(t, "ATINGIUTETOINSSEMOUTRAEMPRESA"));
  d.VINCULOOUTRAEMPRESA1_TPINSC = texto("VINCULOOUTRAEMPRESA1_TPINSC");
  d.VINCULOOUTRAEMPRESA1_NRINSC = texto("VINCULOOUTRAEMPRESA1_NRINSC");
  d.VINCULOOUTRAEMPRESA1_CODCATEG = texto("VINCULOOUTRAEMPRESA1_CODCATEG");
  d.VINCULOOUTRAEMPRESA1_VLRREMUNOE = ValorEmMoeda(Valor(t, "VINCULOOUTRAEMPRESA1_VLRREMUNOE"));
  d.VINCULOOUTRAEMPRESA2_TPINSC = texto("VINCULOOUTRAEMPRESA2_TPINSC");
  d.VINCULOOUTRAEMPRESA2_NRINSC = texto("VINCULOOUTRAEMPRESA2_NRINSC");
  d.VINCULOOUTRAEMPRESA2_CODCATEG = texto("VINCULOOUTRAEMPRESA2_CODCATEG");
  d.VINCULOOUTRAEMPRESA2_VLRREMUNOE = ValorEmMoeda(Valor(t, "VINCULOOUTRAEMPRESA2_VLRREMUNOE"));
  d.NUMVALETRANSPORTE1 = inteiro("NUMVALETRANSPORTE1");
  d.FALTAS = inteiro("FALTAS");
  d.IDITINERARIO1 = id("IDITINERARIO1");
  d.IDITINERARIO2 = id("IDITINERARIO2");
  d.INFOAGNOCIVOGRAUEXP = texto("INFOAGNOCIVOGRAUEXP");
  return true;
}

bool TDMMovimento::GravaDadosDoMes(const TDadosDoMesDoMovimento& d) {
  // A header written without its worker and month would belong to nobody.
  if (IdDoCabecalho() < 1) {
    Mensagem(QStringLiteral("Erro: Cabecalho nao encontrado. Nao pude gravar os dados do mês!"));
    return false;
  }
  if (!PodeGravarMes(UltimoDiaDaCompetencia(m_cabecalho.Competencia))) return false;
  return NoMes([&] {
    Direta().Executa(
        QStringLiteral(
            "UPDATE MOVTO2 SET CARGAHORA = ?, CARGADIA = ?, DIASTRABALHADOS = ?, FILHOS = ?, DEPENDENTES = ?, "
            "SALARIO = ?, SALMEDIO = ?, ATINGIUTETOINSSEMOUTRAEMPRESA = ?, VINCULOOUTRAEMPRESA1_TPINSC = ?, "
            "VINCULOOUTRAEMPRESA1_NRINSC = ?, VINCULOOUTRAEMPRESA1_CODCATEG = ?, VINCULOOUTRAEMPRESA1_VLRREMUNOE = ?, "
            "VINCULOOUTRAEMPRESA2_TPINSC = ?, VINCULOOUTRAEMPRESA2_NRINSC = ?, VINCULOOUTRAEMPRESA2_CODCATEG = ?, "
            "VINCULOOUTRAEMPRESA2_VLRREMUNOE = ?, NUMVALETRANSPORTE1 = ?, IDITINERARIO1 = ?, IDITINERARIO2 = ?, "
            "INFOAGNOCIVOGRAUEXP = ?, FALTAS = ?, ALTERACAO = ? WHERE IDMOVTO2 = ?"),
        {d.CARGAHORA, d.CARGADIA, d.DIASTRABALHADOS, d.FILHOS, d.DEPENDENTES, Dinheiro(d.SALARIO),
         Dinheiro(d.SALMEDIO), BoolParaSN(d.ATINGIUTETOINSSEMOUTRAEMPRESA), d.VINCULOOUTRAEMPRESA1_TPINSC,
         d.VINCULOOUTRAEMPRESA1_NRINSC, d.VINCULOOUTRAEMPRESA1_CODCATEG, Dinheiro(d.VINCULOOUTRAEMPRESA1_VLRREMUNOE),
         d.VINCULOOUTRAEMPRESA2_TPINSC, d.VINCULOOUTRAEMPRESA2_NRINSC, d.VINCULOOUTRAEMPRESA2_CODCATEG,
         Dinheiro(d.VINCULOOUTRAEMPRESA2_VLRREMUNOE), d.NUMVALETRANSPORTE1, IdOuNulo(d.IDITINERARIO1),
         IdOuNulo(d.IDITINERARIO2), d.INFOAGNOCIVOGRAUEXP, d.FALTAS, QDateTime::currentDateTime(), m_cabecalho.Id});
    m_cabecalho.Atual = false;
    return true;
  });
}

void TDMMovimento::LeFGTSDoTipo(TFGTSDoTipoDoMovimento& tipo) {
  tipo.TabFGTS.BaseCalculo = Moeda();
  tipo.TabFGTS.ValorCalculado = Moeda();
  const TConexaoDireta::TLinhas& t = Cabecalho().Linha;
  if (t.Vazia()) return;
  if (const TColunasFGTS* colunas = ColunasDoTipo(tipo.Codigo)) LeArea(t, *colunas, tipo.TabFGTS);
  if (tipo.Codigo == QLatin1String("R")) {
    LeArea(t, kFGTS13S, tipo.TabFGTS13S);
    LeArea(t, kFGTSIden, tipo.TabFGTSIden);
    LeArea(t, kFGTS13SIden, tipo.TabFGTS13SIden);
  }
}

bool TDMMovimento::GravaFGTSDoTipo(const TFGTSDoTipoDoMovimento& tipo) {
  if (IdDoCabecalho() < 1) {
    Mensagem(QStringLiteral("Erro: Cabecalho nao encontrado. Nao pude gravar o FGTS funcionário! "));
    return false;
  }
  if (!PodeGravarMes(UltimoDiaDaCompetencia(m_cabecalho.Competencia))) return false;
  return NoMes([&] {
    QStringList atribuicoes;
    QVariantList valores;
    const QString& c = tipo.Codigo;
    if (c == QLatin1String("N") || c == QLatin1String("P") || c == QLatin1String("T")) {
      atribuicoes << QStringLiteral("REMUNERACAO = ?");
      valores << Dinheiro(tipo.BaseLiquidaINSS);
    }
    if (c == QLatin1String("R")) {
      // The normal part of a termination owns the balance and the
      // indemnified notice; the 13th-salary part the 13th, proportional and
      // indemnified. A part never clears what another one wrote.
      if (tipo.SubTipo == QLatin1String("N")) {
        GravaArea(kFGTSRescisao, tipo.TabFGTS, atribuicoes, valores);
        GravaArea(kFGTSIden, tipo.TabFGTSIden, atribuicoes, valores);
      } else if (tipo.SubTipo == QLatin1String("D")) {
        GravaArea(kFGTS13S, tipo.TabFGTS13S, atribuicoes, valores);
        GravaArea(kFGTS13SIden, tipo.TabFGTS13SIden, atribuicoes, valores);
      }
    } else if (const TColunasFGTS* colunas = ColunasDoTipo(c)) {
      GravaArea(*colunas, tipo.TabFGTS, atribuicoes, valores);
    }
    atribuicoes << QStringLiteral("ALTERACAO = ?");
    valores << QDateTime::currentDateTime() << m_cabecalho.Id;
    // The columns come from the fixed lists above: the statement's texts are few.
    Direta().Executa(QStringLiteral("UPDATE MOVTO2 SET ") + atribuicoes.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE IDMOVTO2 = ?"),
                     valores);
    m_cabecalho.Atual = false;
    return true;
  });
}

// ---------------------------------------------------------------------------
// Vacations and leaves

const TDMMovimento::TLinhaDoMes& TDMMovimento::FeriasAfastamento() {
  if (!m_feriasAfastamento.Atual) {
    m_feriasAfastamento.Linha =
        m_feriasAfastamento.Id > 0
            ? Direta().Consulta(QStringLiteral("SELECT * FROM MOVTO3 WHERE IDMOVTO3 = ?"), {m_feriasAfastamento.Id})
            : TConexaoDireta::TLinhas();
    if (m_feriasAfastamento.Linha.Vazia()) m_feriasAfastamento.Id = -1;
    m_feriasAfastamento.Atual = m_feriasAfastamento.Valido = true;
  }
  return m_feriasAfastamento;
}

qint32 TDMMovimento::AbreFeriasAfastamento(qint32 idFuncionario, const QString& tipoMovto, const QDate& data) {
  if (tipoMovto.isEmpty())
    AbreLinhaDoMes(m_feriasAfastamento,
                   QStringLiteral("SELECT * FROM MOVTO3 WHERE IDFUNCIONARIO = ? AND DATA = ? ORDER BY IDMOVTO3 ROWS 1"),
                   {idFuncionario, data}, "IDMOVTO3");
  else
    AbreLinhaDoMes(m_feriasAfastamento,
                   QStringLiteral("SELECT * FROM MOVTO3 WHERE IDFUNCIONARIO = ? AND DATA = ? AND TIPOMOVTO = ? "
                                  "ORDER BY IDMOVTO3 ROWS 1"),
                   {idFuncionario, data, tipoMovto}, "IDMOVTO3");
  if (!m_lote && !Direta().EmTransacao()) ReabreNoId(m_tabelas.TabelaMovto3(), &m_tabelas.TabelaPesquisaMovto3(), m_feriasAfastamento.Id);
  return m_feriasAfastamento.Id;
}

void TDMMovimento::LeFeriasAfastamentos(const TPeriodo& competencia, TFeriasAfastamentosDoMes& dados) {
  dados.TemFerias = false;
  const TConexaoDireta::TLinhas& t = FeriasAfastamento().Linha;
  if (t.Vazia()) return;
  const QString tipo = Valor(t, "TIPOMOVTO").toString().trimmed();
  auto data = [&t](const char* coluna) { return DataDe(Valor(t, coluna)); };
  if (tipo == QLatin1String("F")) {
    TFeriasDoMovimento& f = dados.Ferias;
    f.AQUISITIVO_INI = data("AQUISITIVO_INI");
    f.AQUISITIVO_FIM = data("AQUISITIVO_FIM");
    f.FALTAS = static_cast<int>(::Valor(Valor(t, "FALTAS")));
    f.DIASABONOPECUN = Valor(t, "DIASABONOPECUN").toInt();
    f.DIASDIREITO = Valor(t, "DIASDIREITO").toInt();
    f.AFASTAMENTO_INI = data("AFASTAMENTO_INI");
    f.AFASTAMENTO_FIM = data("AFASTAMENTO_FIM");
    f.DiasGozo = DataPreenchida(f.AFASTAMENTO_INI) && DataPreenchida(f.AFASTAMENTO_FIM)
                     ? static_cast<int>(f.AFASTAMENTO_INI.daysTo(f.AFASTAMENTO_FIM)) + 1
                     : 0;
    f.RETORNO = data("RETORNO");
    f.FERIASDATAPGTO = data("FERIASDATAPGTO");
    dados.TemFerias = DataPreenchida(f.AQUISITIVO_INI) && f.AFASTAMENTO_INI.isValid() &&
                      f.AFASTAMENTO_FIM.isValid() && competencia.DataInicial <= f.AFASTAMENTO_FIM &&
                      competencia.DataFinal >= f.AFASTAMENTO_INI;
  } else if (tipo == QLatin1String("A")) {
    TAfastamentoDoMovimento& a = dados.Afastamento;
    a.AFASTAMENTO_INI = data("AFASTAMENTO_INI");
    a.AFASTAMENTO_FIM = data("AFASTAMENTO_FIM");
    a.RETORNO = data("RETORNO");
    a.SEFIP_CODMOTAFAST = Valor(t, "SEFIP_CODMOTAFAST").toString();
  }
}

std::vector<std::pair<QString, TFeriasDoMovimento>> TDMMovimento::FeriasQueTocam(qint32 idFuncionario,
                                                                                 const TPeriodo& periodo) {
  const TConexaoDireta::TLinhas t = Direta().Consulta(
      QStringLiteral("SELECT DATA, AQUISITIVO_INI, AQUISITIVO_FIM, DIASABONOPECUN, AFASTAMENTO_INI, AFASTAMENTO_FIM, "
                     "RETORNO, FERIASDATAPGTO FROM MOVTO3 WHERE IDFUNCIONARIO = ? AND TIPOMOVTO = 'F' AND "
                     "AFASTAMENTO_INI <= ? AND AFASTAMENTO_FIM >= ? ORDER BY AFASTAMENTO_INI, IDMOVTO3"),
      {idFuncionario, periodo.DataFinal, periodo.DataInicial});
  std::vector<std::pair<QString, TFeriasDoMovimento>> ferias;
  for (int i = 0; i < static_cast<int>(t.Valores.size()); ++i) {
    auto data = [&](const char* coluna) { return DataDe(t.Valor(i, QString::fromLatin1(coluna))); };
    TFeriasDoMovimento f;
    f.AQUISITIVO_INI = data("AQUISITIVO_INI");
    f.AQUISITIVO_FIM = data("AQUISITIVO_FIM");
    f.DIASABONOPECUN = t.Valor(i, QStringLiteral("DIASABONOPECUN")).toInt();
    f.AFASTAMENTO_INI = data("AFASTAMENTO_INI");
    f.AFASTAMENTO_FIM = data("AFASTAMENTO_FIM");
    f.RETORNO = data("RETORNO");
    f.FERIASDATAPGTO = data("FERIASDATAPGTO");
    if (!DataPreenchida(f.AFASTAMENTO_INI) || !DataPreenchida(f.AFASTAMENTO_FIM)) continue;
    f.DiasGozo = static_cast<int>(f.AFASTAMENTO_INI.daysTo(f.AFASTAMENTO_FIM)) + 1;
    ferias.emplace_back(DataAAAAMMDD(data("DATA")).left(6), f);
  }
  return ferias;
}

TOutrasEmpresasDoMes TDMMovimento::OutrasEmpresasDoMes(qint32 idFuncionario, const QString& competencia) {
  const TConexaoDireta::TLinhas t = Direta().Consulta(
      QStringLiteral("SELECT VINCULOOUTRAEMPRESA1_VLRREMUNOE, VINCULOOUTRAEMPRESA2_VLRREMUNOE, "
                     "ATINGIUTETOINSSEMOUTRAEMPRESA FROM MOVTO2 WHERE IDFUNCIONARIO = ? AND COMPETENCIA = ? "
                     "ORDER BY IDMOVTO2 ROWS 1"),
      {idFuncionario, competencia});
  TOutrasEmpresasDoMes outras;
  if (t.Vazia()) return outras;
  outras.Valor = ValorEmMoeda(Valor(t, "VINCULOOUTRAEMPRESA1_VLRREMUNOE")) +
                 ValorEmMoeda(Valor(t, "VINCULOOUTRAEMPRESA2_VLRREMUNOE"));
  outras.TetoAtingido = EhSim(Valor(t, "ATINGIUTETOINSSEMOUTRAEMPRESA"));
  return outras;
}

// The month's vacation or leave row: the columns a save owns, written whole
// (those it leaves empty as Null), into the row open or a new one.
struct TDMMovimento::TLinhaDeFeriasOuAfastamento {
  QStringList Colunas;
  QVariantList Valores;
  void Define(const char* coluna, const QVariant& valor) {
    Colunas << QString::fromLatin1(coluna);
    Valores << valor;
  }
};

void TDMMovimento::GravaFeriasOuAfastamento(TLinhaDeFeriasOuAfastamento& l, qint32 id) {
  TConexaoDireta& direta = Direta();
  if (id > 0) {
    direta.Executa(QStringLiteral("UPDATE MOVTO3 SET ") + l.Colunas.join(QStringLiteral(" = ?, ")) +
                       QStringLiteral(" = ? WHERE IDMOVTO3 = ?"),
                   l.Valores + QVariantList{id});
  } else {
    const qint32 novo = static_cast<qint32>(NovasChaves(QStringLiteral("MOVTO3"), QStringLiteral("IDMOVTO3"), 1));
    l.Define("IDMOVTO3", novo);
    l.Define("DIGITACAO", QDateTime::currentDateTime());
    direta.Executa(QStringLiteral("INSERT INTO MOVTO3 (") + l.Colunas.join(QStringLiteral(", ")) +
                       QStringLiteral(") VALUES (") +
                       QStringList(l.Colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                       QLatin1Char(')'),
                   l.Valores);
    m_feriasAfastamento.Id = novo;
  }
  m_feriasAfastamento.Atual = false;
}

bool TDMMovimento::GravaFerias(const TMesDoMovimento& mes, const TFeriasDoMovimento& f) {
  if (!PodeGravarMes(mes.DataFinal)) return false;
  return NoMes([&] {
    TConexaoDireta& direta = Direta();
    const qint32 id = FeriasAfastamento().Id;
    if (mes.TipoMovto == QLatin1String("F") && !DataPreenchida(f.AQUISITIVO_INI)) {
      // Nothing to keep: the month's vacation row goes.
      if (id > 0) direta.Executa(QStringLiteral("DELETE FROM MOVTO3 WHERE IDMOVTO3 = ?"), {id});
      m_feriasAfastamento.Id = -1;
      m_feriasAfastamento.Atual = false;
      return true;
    }
    TLinhaDeFeriasOuAfastamento l;
    l.Define("IDFUNCIONARIO", mes.IDFuncionario);
    l.Define("DATA", mes.DataFinal);
    l.Define("TIPOMOVTO", mes.TipoMovto);
    l.Define("AQUISITIVO_INI", DataOuNulo(f.AQUISITIVO_INI));
    l.Define("AQUISITIVO_FIM", DataOuNulo(f.AQUISITIVO_FIM));
    l.Define("AFASTAMENTO_INI", DataOuNulo(f.AFASTAMENTO_INI));
    l.Define("AFASTAMENTO_FIM", DataOuNulo(f.AFASTAMENTO_FIM));
    l.Define("RETORNO", DataOuNulo(f.RETORNO));
    l.Define("FERIASDATAPGTO", DataOuNulo(f.FERIASDATAPGTO));
    l.Define("SEFIP_CODMOTAFAST", QVariant());
    l.Define("FALTAS", f.FALTAS);
    l.Define("DIASDIREITO", f.DIASDIREITO);
    l.Define("DIASABONOPECUN", f.DIASABONOPECUN);
    // A vacation row keeps who typed it and when it was last changed as inserted.
    if (id <= 0) l.Define("DIGITADOR", UsuarioAtual);
    GravaFeriasOuAfastamento(l, id);
    return true;
  });
}

bool TDMMovimento::GravaAfastamento(const TMesDoMovimento& mes, const TAfastamentoDoMovimento& a) {
  if (!PodeGravarMes(mes.DataFinal)) return false;
  return NoMes([&] {
    TConexaoDireta& direta = Direta();
    const qint32 id = FeriasAfastamento().Id;
    if (!DataPreenchida(a.AFASTAMENTO_INI)) {
      if (id > 0) direta.Executa(QStringLiteral("DELETE FROM MOVTO3 WHERE IDMOVTO3 = ?"), {id});
      m_feriasAfastamento.Id = -1;
      m_feriasAfastamento.Atual = false;
      return true;
    }
    TLinhaDeFeriasOuAfastamento l;
    l.Define("IDFUNCIONARIO", mes.IDFuncionario);
    l.Define("DATA", mes.DataFinal);
    l.Define("TIPOMOVTO", mes.TipoMovto);
    l.Define("AFASTAMENTO_INI", DataOuNulo(a.AFASTAMENTO_INI));
    l.Define("AFASTAMENTO_FIM", DataOuNulo(a.AFASTAMENTO_FIM));
    l.Define("RETORNO", DataOuNulo(a.RETORNO));
    l.Define("SEFIP_CODMOTAFAST", a.SEFIP_CODMOTAFAST);
    // A leave row is stamped on every save.
    l.Define("DIGITADOR", UsuarioAtual);
    l.Define("ALTERACAO", QDateTime::currentDateTime());
    GravaFeriasOuAfastamento(l, id);
    return true;
  });
}

// ---------------------------------------------------------------------------
// The month saved as one

TGravacaoDoMes::TGravacaoDoMes(TDMMovimento& modulo) : m_modulo(modulo), m_lote(modulo.m_lote) { Inicia(); }

TGravacaoDoMes::TGravacaoDoMes(TDMMovimento& modulo, const TMesDoMovimento& mes)
    : m_modulo(modulo), m_lote(modulo.m_lote) {
  bool recusada = false;
  // Inside a batch, or a transaction already open, the month is the caller's to hold.
  if (!m_lote && !m_modulo.Conexao().ConexaoDireta().EmTransacao() && mes.DataFinal.isValid()) {
    m_guarda = std::make_unique<TGuardaDoMes>(m_modulo.Conexao(), mes.DataFinal, kEsperaPeloMes);
    recusada = !m_guarda->Tomada();
  }
  Inicia();
  if (recusada) {
    Mensagem(OutroGravandoOMes(m_modulo.Conexao(), mes.IDFuncionario));
    m_modulo.m_falhouNaTransacao = true;
  }
}

void TGravacaoDoMes::Inicia() {
  if (m_lote) {
    m_lote->IniciaMes();
  } else {
    // The month's rows go through the direct connection; what the caller
    // writes besides (the worker's data, the history) through the company
    // connection joins a transaction of its own there, ended with the month's.
    m_propria = !m_modulo.Conexao().EmTransacao();
    if (m_propria) m_modulo.Conexao().IniciaTransacao();
    TConexaoDireta& direta = m_modulo.Direta();
    m_propriaDireta = !direta.EmTransacao();
    if (m_propriaDireta) direta.IniciaTransacao();
    if (m_propria || m_propriaDireta) m_modulo.m_falhouNaTransacao = false;
  }
  ++m_modulo.m_gravacoesDoMes;
}

bool TGravacaoDoMes::Confirma() {
  if (Falhou()) return false;
  if (m_terminada) return true;
  if (m_lote) {
    m_lote->ConcluiMes(true);
    m_terminada = true;
    return true;
  }
  try {
    if (m_propriaDireta) m_modulo.Direta().Confirma();
    if (m_propria) m_modulo.Conexao().Confirma();
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
    m_modulo.m_falhouNaTransacao = true;
    return false;
  }
  m_terminada = true;
  if (m_propriaDireta) m_modulo.MostraOMes();
  return true;
}

TGravacaoDoMes::~TGravacaoDoMes() {
  // Clean-up runs whole, a signal or not.
  TNaoInterrompivel inteiro;
  --m_modulo.m_gravacoesDoMes;
  if (m_terminada) return;
  if (m_lote) {
    m_lote->ConcluiMes(false);
    return;
  }
  if (m_propriaDireta) m_modulo.Direta().Desfaz();
  if (m_propria) m_modulo.Conexao().Desfaz();
  m_modulo.m_cabecalho.Desfeita();
  m_modulo.m_feriasAfastamento.Desfeita();
  if (m_propria || m_propriaDireta) m_modulo.RelerAposDesfazer();
}

// ---------------------------------------------------------------------------
// Many months in one transaction

TGravacaoEmLote::TGravacaoEmLote(TDMMovimento& modulo, int mesesPorTransacao)
    : m_modulo(modulo), m_mesesPorTransacao(std::max(1, mesesPorTransacao)) {
  if (m_modulo.m_lote != nullptr) throw EErroDeBanco(QStringLiteral("Erro: gravação em lote dentro de outra"));
  TConexaoDireta& direta = m_modulo.Conexao().ConexaoDireta();
  if (direta.EmTransacao()) throw EErroDeBanco(QStringLiteral("Erro: gravação em lote dentro de uma transação"));
  m_modulo.m_lote = this;
}

TGravacaoEmLote::~TGravacaoEmLote() {
  // Clean-up runs whole, a signal or not.
  TNaoInterrompivel inteiro;
  Conclui();
  m_modulo.m_lote = nullptr;
  m_modulo.m_cabecalho.Desfeita();
  m_modulo.m_feriasAfastamento.Desfeita();
  m_modulo.m_lancamentosAMostrar.reset();
}

void TGravacaoEmLote::GaranteTransacao() {
  TConexaoDireta& direta = m_modulo.Conexao().ConexaoDireta();
  if (direta.EmTransacao()) return;
  direta.IniciaTransacao();
  m_modulo.m_falhouNaTransacao = false;
}

void TGravacaoEmLote::IniciaMes() {
  GaranteTransacao();
  m_modulo.m_falhouNaTransacao = false;
  m_modulo.Conexao().ConexaoDireta().CriaSavepoint(kSavepointDoMes);
}

void TGravacaoEmLote::ConcluiMes(bool confirmado) {
  TConexaoDireta& direta = m_modulo.Conexao().ConexaoDireta();
  try {
    if (confirmado) {
      direta.LiberaSavepoint(kSavepointDoMes);
    } else {
      // The month goes back alone; the keys it took stay taken.
      direta.VoltaAoSavepoint(kSavepointDoMes);
      direta.LiberaSavepoint(kSavepointDoMes);
    }
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
  }
  m_modulo.m_falhouNaTransacao = false;
  if (!confirmado) {
    m_modulo.m_cabecalho.Desfeita();
    m_modulo.m_feriasAfastamento.Desfeita();
    return;
  }
  ++m_confirmados;
  if (++m_mesesNoBloco >= m_mesesPorTransacao) Conclui();
}

qint64 TGravacaoEmLote::Chaves(const QString& tabela, const QString& campo, qint64 quantas) {
  TReserva& r = m_reservas[tabela + QLatin1Char('.') + campo];
  if (r.Ultima - r.Proxima + 1 < quantas) {
    const qint64 tamanho = std::max(r.Tamanho, quantas);
    const qint64 primeira = ReservaIDs(m_modulo.Conexao(), tabela, campo, tamanho);
    // Nobody took keys since the last reservation: the two follow each other.
    if (primeira != r.Ultima + 1) r.Proxima = primeira;
    r.Ultima = primeira + tamanho - 1;
    r.Tamanho = std::min<qint64>(tamanho * 2, 65536);
  }
  const qint64 chave = r.Proxima;
  r.Proxima += quantas;
  r.UsadasNoBloco += quantas;
  return chave;
}

void TGravacaoEmLote::DevolveChaves() {
  for (auto& [nome, r] : m_reservas) {
    if (r.Proxima <= r.Ultima) {
      const int ponto = nome.indexOf(QLatin1Char('.'));
      if (DevolveIDs(m_modulo.Conexao(), nome.left(ponto), nome.mid(ponto + 1), r.Proxima - 1, r.Ultima))
        r.Ultima = r.Proxima - 1;
    }
    // The next block asks for what this one used, in one step.
    if (r.UsadasNoBloco > 0) r.Tamanho = std::max<qint64>(256, r.UsadasNoBloco);
    r.UsadasNoBloco = 0;
  }
}

bool TGravacaoEmLote::Conclui() {
  m_mesesNoBloco = 0;
  TConexaoDireta& direta = m_modulo.Conexao().ConexaoDireta();
  if (!direta.EmTransacao()) return true;
  try {
    DevolveChaves();
    direta.Confirma();
    ++m_transacoes;
    return true;
  } catch (const EErroDeBanco& e) {
    direta.Desfaz();
    Mensagem(e.Texto());
    return false;
  }
}
