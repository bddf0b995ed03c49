// The operations of the movement data module that read and store a worker's
// month, the payments and the browses.
#include <QDateTime>

#include "app/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Valores.h"
#include "payroll/uDMMovimento.h"

namespace {

const QString kIDMovimento = QStringLiteral("IDMovimento");

QVariant Texto(const QString& texto) { return texto; }
QVariant Dinheiro(const Moeda& valor) { return valor.Texto(4, QLatin1Char('.')); }
QVariant Decimal(const TNumeroDecimal& valor) { return valor.TextoFixo(6, QLatin1Char('.')); }
QVariant DataOuNulo(const QDate& data) { return DataPreenchida(data) ? QVariant(data) : QVariant(); }

TNumeroDecimal DecimalDe(const QVariant& valor) {
  if (valor.isNull()) return TNumeroDecimal();
  return NumeroDoValor(valor);
}

QDate DataDe(const QVariant& valor) { return valor.isNull() ? QDate() : valor.toDate(); }

// "YYYYMM" as the last day of that month; null when it is no competence.
QDate UltimoDiaDaCompetencia(const QVariant& competencia) {
  const QDate primeiro =
      QDate::fromString(competencia.toString().trimmed() + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
  return primeiro.isValid() ? UltimoDiaDoMes(primeiro) : QDate();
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

void LeArea(const TTabela& tabela, const TColunasFGTS& colunas, TAreaFGTSDoMovimento& area) {
  area.BaseCalculo = ValorEmMoeda(tabela.Valor(QString::fromLatin1(colunas.Base)));
  area.ValorCalculado = ValorEmMoeda(tabela.Valor(QString::fromLatin1(colunas.Valor)));
  area.Percentual = DecimalDe(tabela.Valor(QString::fromLatin1(colunas.Taxa)));
}

void GravaArea(TTabela& tabela, const TColunasFGTS& colunas, const TAreaFGTSDoMovimento& area) {
  tabela.DefineValor(QString::fromLatin1(colunas.Base), Dinheiro(area.BaseCalculo));
  tabela.DefineValor(QString::fromLatin1(colunas.Valor), Dinheiro(area.ValorCalculado));
  tabela.DefineValor(QString::fromLatin1(colunas.Taxa), Decimal(area.Percentual));
}

// The month's vacation or leave row with nothing left to keep: a row being
// typed is dropped, a stored one deleted.
bool DescartaLinhaDoMes(TTabela& t) {
  const bool nova = t.EmInsercao();
  t.Cancela();
  return nova || t.Elimina();
}

}  // namespace

// ---------------------------------------------------------------------------
// Entries

bool TDMMovimento::AbreLancamentosBrowse(qint32 idFuncionario, const QString& competencia,
                                         const QString& tipoMovto) {
  m_movBrowse->DefineParametro(QStringLiteral("IDFuncionario"), idFuncionario);
  m_movBrowse->DefineParametro(QStringLiteral("Competencia"), competencia);
  m_movBrowse->DefineParametro(QStringLiteral("IndicadorOperacao"), tipoMovto);
  return ReabreBrowse(*m_movBrowse, nullptr, true);
}

std::vector<TLancamentoDoMovimento> TDMMovimento::LeLancamentos() {
  std::vector<TLancamentoDoMovimento> lancamentos;
  if (!m_movBrowse->Ativa()) return lancamentos;
  const int registro = m_movBrowse->Linha();
  const int colunaId = m_movBrowse->Dados()->ExigeColuna(QStringLiteral("IDMOVTO1"));
  for (int i = 0; i < m_movBrowse->Quantidade(); ++i) {
    ReabreNoId(*m_movto1, m_pesquisaMovto1.get(), m_movBrowse->Dados()->Valores(i).at(colunaId));
    TLancamentoDoMovimento lancamento;
    LeLancamento(lancamento);
    lancamentos.push_back(std::move(lancamento));
  }
  if (registro >= 0 && registro < m_movBrowse->Quantidade()) m_movBrowse->MoveParaLinha(registro);
  return lancamentos;
}

void TDMMovimento::LeLancamento(TLancamentoDoMovimento& l) {
  const TTabelaDePesquisa& p = *m_pesquisaMovto1;
  if (!p.Ativa() || p.Vazia()) return;
  LancamentoDaLinha([&p](const QString& coluna) { return p.Valor(coluna); }, l);
}

void TDMMovimento::LancamentoDaLinha(const std::function<QVariant(const QString&)>& valor,
                                     TLancamentoDoMovimento& l) {
  auto texto = [&valor](const char* coluna) { return valor(QString::fromLatin1(coluna)).toString(); };
  l.IDMOVTO1 = valor(QStringLiteral("IDMOVTO1")).toInt();
  l.DATA = DataDe(valor(QStringLiteral("DATA")));
  l.SUBTIPOMOVTO = texto("SUBTIPOMOVTO");
  l.IDEVENTO = valor(QStringLiteral("IDEVENTO")).isNull() ? -1 : valor(QStringLiteral("IDEVENTO")).toInt();
  l.DESCRICAO = texto("DESCRICAO");
  l.TIPO = texto("TIPO");
  l.COEFICIENTE = texto("COEFICIENTE");
  l.VALORCOEFICIENTE = ValorEmMoeda(valor(QStringLiteral("VALORCOEFICIENTE")));
  l.QUANTIDADE = DecimalDe(valor(QStringLiteral("QUANTIDADE")));
  l.TAXA = DecimalDe(valor(QStringLiteral("TAXA")));
  l.VALOR = ValorEmMoeda(valor(QStringLiteral("VALOR")));
  l.BASECALC = ValorEmMoeda(valor(QStringLiteral("BASECALC")));
  l.FAIXA = texto("FAIXA").trimmed().isEmpty() ? QStringLiteral("1") : texto("FAIXA").trimmed();
  l.IRRF = texto("IRRF");
  l.INSS = texto("INSS");
  l.FGTS = texto("FGTS");
  l.SALFAMILIA = texto("SALFAMILIA");
  l.RAIS = texto("RAIS");
  l.CODFPAS = texto("CODFPAS");
  l.FERIASTERC = texto("FERIASTERC");
  l.E13NARESCI = texto("E13NARESCI");
  l.COMOCALCULOU = texto("COMOCALCULOU");
}

std::map<QString, std::vector<TLancamentoDoMovimento>> TDMMovimento::LeLancamentosDoMes(qint32 idFuncionario,
                                                                                        const QString& competencia) {
  // The entries browse's rows, its join and its order, for every type at once.
  TConsulta linhas = m_conexao.Executa(
      QStringLiteral("SELECT M.* FROM MOVTO1 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                     "WHERE M.IDFUNCIONARIO = ? AND M.COMPETENCIA = ? "
                     "ORDER BY M.TIPOMOVTO, M.DATA, M.TIPO DESC, M.IDMOVTO1"),
      {idFuncionario, competencia});
  std::map<QString, std::vector<TLancamentoDoMovimento>> porTipo;
  while (linhas.next()) {
    TLancamentoDoMovimento lancamento;
    LancamentoDaLinha([&linhas](const QString& coluna) { return linhas.value(coluna); }, lancamento);
    // As the browse's parameter matches it: the engine ignores trailing blanks.
    porTipo[linhas.value(QStringLiteral("TIPOMOVTO")).toString().trimmed()].push_back(std::move(lancamento));
  }
  return porTipo;
}

bool TDMMovimento::AbreMovto1(qint32 id) { return ReabreNoId(*m_movto1, m_pesquisaMovto1.get(), id); }

bool TDMMovimento::EliminaMovto1() {
  if (!m_movto1->Ativa() || m_movto1->Vazia()) return false;
  return m_movto1->Elimina();
}

bool TDMMovimento::EliminaLancamento(qint32 id) {
  if (!m_movBrowse->Ativa() || !m_movBrowse->Localiza({QStringLiteral("IDMOVTO1")}, {id})) return false;
  if (!PodeGravarMes(UltimoDiaDaCompetencia(m_movBrowse->Valor(QStringLiteral("COMPETENCIA"))))) return false;
  const bool eliminado = NaGravacao([&] { return !AbreMovto1(id) || EliminaMovto1(); });
  // The row leaves the browse with its numbering: it is read again.
  if (eliminado) ReabreBrowse(*m_movBrowse, nullptr, true);
  return eliminado;
}

qint32 TDMMovimento::ListaIdsLancamentos(qint32 idFuncionario, const QString& competencia, const QString& tipoMovto) {
  m_temp1->DefineConsulta(QStringLiteral(
      "SELECT IDMOVTO1 FROM MOVTO1 WHERE IDFUNCIONARIO = :mIDFuncionario AND COMPETENCIA = :mCompetencia "
      "AND TIPOMOVTO = :mTipoMovto ORDER BY IDMOVTO1"));
  m_temp1->DefineParametro(QStringLiteral("mIDFuncionario"), idFuncionario);
  m_temp1->DefineParametro(QStringLiteral("mCompetencia"), competencia);
  m_temp1->DefineParametro(QStringLiteral("mTipoMovto"), tipoMovto);
  m_temp1->Abre();
  return m_temp1->Vazia() ? -1 : m_temp1->Valor(QStringLiteral("IDMOVTO1")).toInt();
}

bool TDMMovimento::GravaLancamentos(const TMesDoMovimento& mes, const std::vector<TLancamentoDoMovimento>& lancamentos) {
  if (!PodeGravarMes(mes.DataFinal)) return false;
  return NaGravacao([&] {
    AbreLancamentosBrowse(mes.IDFuncionario, mes.Competencia, mes.TipoMovto);
    AbreCabecalho(mes.IDFuncionario, mes.Competencia);
    AbreFeriasAfastamento(mes.IDFuncionario, mes.TipoMovto, mes.DataFinal);
    ListaIdsLancamentos(mes.IDFuncionario, mes.Competencia, mes.TipoMovto);
    std::vector<qint32> guardados;
    for (int i = 0; i < m_temp1->Quantidade(); ++i) guardados.push_back(m_temp1->Dados()->Valores(i).at(0).toInt());
    m_temp1->Fecha();

    size_t proximo = 0;
    for (const TLancamentoDoMovimento& lancamento : lancamentos) {
      // Stored rows are reused in order, whatever entry they held.
      bool reaproveita = false;
      if (proximo < guardados.size()) {
        const qint32 id = guardados[proximo++];
        reaproveita = id > 0 && AbreMovto1(id);
      }
      if (reaproveita) {
        m_movto1->Edita();
      } else {
        ReabreNoId(*m_movto1, m_pesquisaMovto1.get(), 0);
        m_movto1->Insere();
      }
      if (!GravaLancamento(mes, lancamento)) return false;
    }
    for (; proximo < guardados.size(); ++proximo)
      if (AbreMovto1(guardados[proximo]) && !EliminaMovto1()) return false;
    ReabreBrowse(*m_movBrowse, nullptr, true);
    return true;
  });
}

bool TDMMovimento::GravaLancamento(const TMesDoMovimento& mes, const TLancamentoDoMovimento& l) {
  TTabela& t = *m_movto1;
  if (!t.Ativa()) return false;
  PoeEmEdicao(t);
  const bool insercao = t.EmInsercao();
  t.DefineValor(QStringLiteral("IDFUNCIONARIO"), mes.IDFuncionario);
  t.DefineValor(QStringLiteral("COMPETENCIA"), DataAAAAMMDD(mes.DataFinal).left(6));
  t.DefineValor(QStringLiteral("TIPOMOVTO"), mes.TipoMovto);
  t.DefineValor(QStringLiteral("SUBTIPOMOVTO"), l.SUBTIPOMOVTO);
  t.DefineValor(QStringLiteral("DATA"), DataOuNulo(l.DATA));
  t.DefineValor(QStringLiteral("IDEVENTO"), l.IDEVENTO > 0 ? QVariant(l.IDEVENTO) : QVariant());
  t.DefineValor(QStringLiteral("DESCRICAO"), l.DESCRICAO);
  t.DefineValor(QStringLiteral("TIPO"), l.TIPO);
  t.DefineValor(QStringLiteral("COEFICIENTE"), l.COEFICIENTE);
  t.DefineValor(QStringLiteral("VALORCOEFICIENTE"), Dinheiro(l.VALORCOEFICIENTE));
  t.DefineValor(QStringLiteral("QUANTIDADE"), Decimal(l.QUANTIDADE));
  t.DefineValor(QStringLiteral("TAXA"), Decimal(l.TAXA));
  t.DefineValor(QStringLiteral("VALOR"), Dinheiro(l.VALOR));
  t.DefineValor(QStringLiteral("BASECALC"), Dinheiro(l.BASECALC));
  t.DefineValor(QStringLiteral("FAIXA"), l.FAIXA);
  // The calculation's own account of itself keeps what its memo holds.
  t.DefineValor(QStringLiteral("COMOCALCULOU"), t.NaLargura(QStringLiteral("COMOCALCULOU"), l.COMOCALCULOU));
  for (const auto& [coluna, valor] :
       {std::pair{"IRRF", &l.IRRF}, {"INSS", &l.INSS}, {"FGTS", &l.FGTS}, {"SALFAMILIA", &l.SALFAMILIA},
        {"RAIS", &l.RAIS}, {"CODFPAS", &l.CODFPAS}, {"FERIASTERC", &l.FERIASTERC}, {"E13NARESCI", &l.E13NARESCI}})
    t.DefineValor(QString::fromLatin1(coluna), Texto(*valor));
  if (insercao) t.DefineValor(QStringLiteral("DIGITACAO"), QDateTime(QDate::currentDate(), QTime(0, 0)));
  t.DefineValor(QStringLiteral("DIGITADOR"), UsuarioAtual);
  t.DefineValor(QStringLiteral("ALTERACAO"), QDateTime::currentDateTime());
  return t.Grava();
}

// ---------------------------------------------------------------------------
// Monthly header

qint32 TDMMovimento::LocalizaCabecalho(qint32 idFuncionario, const QString& competencia) {
  // Nothing keeps two headers of one worker and month from existing: the
  // first one ever written is the one used.
  m_temp1->DefineConsulta(
      QStringLiteral("SELECT IDMOVTO2 FROM MOVTO2 WHERE IDFUNCIONARIO = :IDFuncionario AND COMPETENCIA = :Competencia "
                     "ORDER BY IDMOVTO2"));
  m_temp1->DefineParametro(QStringLiteral("IDFuncionario"), idFuncionario);
  m_temp1->DefineParametro(QStringLiteral("Competencia"), competencia);
  m_temp1->Abre();
  const qint32 id = m_temp1->Vazia() ? -1 : m_temp1->Valor(QStringLiteral("IDMOVTO2")).toInt();
  m_temp1->Fecha();
  return id;
}

bool TDMMovimento::AbreCabecalho(qint32 idFuncionario, const QString& competencia) {
  const QString procurada = competencia.trimmed().isEmpty() ? QStringLiteral("188912") : competencia;
  return ReabreNoId(*m_movto2, m_pesquisaMovto2.get(), LocalizaCabecalho(idFuncionario, procurada));
}

qint32 TDMMovimento::LocalizaOuCriaCabecalho(const TMesDoMovimento& mes) {
  AbreCabecalho(mes.IDFuncionario, mes.Competencia);
  AbreFeriasAfastamento(mes.IDFuncionario, mes.TipoMovto, mes.DataFinal);
  if (!m_movto2->Vazia() && m_movto2->Valor(QStringLiteral("IDMOVTO2")).toInt() > 0)
    return m_movto2->Valor(QStringLiteral("IDMOVTO2")).toInt();
  if (!PodeGravarMes(mes.DataFinal)) return -1;
  qint32 id = -1;
  NaGravacao([&] {
    m_movto2->Insere();
    m_movto2->DefineValor(QStringLiteral("IDFUNCIONARIO"), mes.IDFuncionario);
    m_movto2->DefineValor(QStringLiteral("COMPETENCIA"), mes.Competencia);
    const QVariant novo = m_movto2->Valor(QStringLiteral("IDMOVTO2"));
    if (!m_movto2->Grava()) return false;
    id = novo.toInt();
    return true;
  });
  return id;
}

bool TDMMovimento::LeDadosDoMes(TDadosDoMesDoMovimento& d) {
  const TTabela& t = *m_movto2;
  if (!t.Ativa() || t.Vazia() || ValorEmMoeda(t.Valor(QStringLiteral("SALARIO"))).EhZero()) return false;
  auto inteiro = [&t](const char* coluna) { return t.Valor(QString::fromLatin1(coluna)).toInt(); };
  auto texto = [&t](const char* coluna) { return t.Valor(QString::fromLatin1(coluna)).toString(); };
  auto id = [&t](const char* coluna) {
    const QVariant v = t.Valor(QString::fromLatin1(coluna));
    return v.isNull() ? -1 : v.toInt();
  };
  d.CARGAHORA = inteiro("CARGAHORA");
  d.CARGADIA = inteiro("CARGADIA");
  d.DIASTRABALHADOS = inteiro("DIASTRABALHADOS");
  d.FILHOS = inteiro("FILHOS");
  d.DEPENDENTES = inteiro("DEPENDENTES");
  d.SALARIO = ValorEmMoeda(t.Valor(QStringLiteral("SALARIO")));
  d.SALMEDIO = ValorEmMoeda(t.Valor(QStringLiteral("SALMEDIO")));
  d.ATINGIUTETOINSSEMOUTRAEMPRESA = EhSim(t.Valor(QStringLiteral("ATINGIUTETOINSSEMOUTRAEMPRESA")));
  d.VINCULOOUTRAEMPRESA1_TPINSC = texto("VINCULOOUTRAEMPRESA1_TPINSC");
  d.VINCULOOUTRAEMPRESA1_NRINSC = texto("VINCULOOUTRAEMPRESA1_NRINSC");
  d.VINCULOOUTRAEMPRESA1_CODCATEG = texto("VINCULOOUTRAEMPRESA1_CODCATEG");
  d.VINCULOOUTRAEMPRESA1_VLRREMUNOE = ValorEmMoeda(t.Valor(QStringLiteral("VINCULOOUTRAEMPRESA1_VLRREMUNOE")));
  d.VINCULOOUTRAEMPRESA2_TPINSC = texto("VINCULOOUTRAEMPRESA2_TPINSC");
  d.VINCULOOUTRAEMPRESA2_NRINSC = texto("VINCULOOUTRAEMPRESA2_NRINSC");
  d.VINCULOOUTRAEMPRESA2_CODCATEG = texto("VINCULOOUTRAEMPRESA2_CODCATEG");
  d.VINCULOOUTRAEMPRESA2_VLRREMUNOE = ValorEmMoeda(t.Valor(QStringLiteral("VINCULOOUTRAEMPRESA2_VLRREMUNOE")));
  d.NUMVALETRANSPORTE1 = inteiro("NUMVALETRANSPORTE1");
  d.IDITINERARIO1 = id("IDITINERARIO1");
  d.IDITINERARIO2 = id("IDITINERARIO2");
  d.INFOAGNOCIVOGRAUEXP = texto("INFOAGNOCIVOGRAUEXP");
  return true;
}

bool TDMMovimento::GravaDadosDoMes(const TDadosDoMesDoMovimento& d) {
  TTabela& t = *m_movto2;
  // A header written without its worker and month would belong to nobody.
  if (!t.Ativa() || (t.Vazia() && !t.EmInsercao())) {
    Mensagem(QStringLiteral("Erro: Cabecalho nao encontrado. Nao pude gravar os dados do mês!"));
    return false;
  }
  if (!PodeGravarMes(UltimoDiaDaCompetencia(t.Valor(QStringLiteral("COMPETENCIA"))))) return false;
  return NaGravacao([&] {
    PoeEmEdicao(t);
    t.DefineValor(QStringLiteral("CARGAHORA"), d.CARGAHORA);
    t.DefineValor(QStringLiteral("CARGADIA"), d.CARGADIA);
    t.DefineValor(QStringLiteral("DIASTRABALHADOS"), d.DIASTRABALHADOS);
    t.DefineValor(QStringLiteral("FILHOS"), d.FILHOS);
    t.DefineValor(QStringLiteral("DEPENDENTES"), d.DEPENDENTES);
    t.DefineValor(QStringLiteral("SALARIO"), Dinheiro(d.SALARIO));
    t.DefineValor(QStringLiteral("SALMEDIO"), Dinheiro(d.SALMEDIO));
    t.DefineValor(QStringLiteral("ATINGIUTETOINSSEMOUTRAEMPRESA"), BoolParaSN(d.ATINGIUTETOINSSEMOUTRAEMPRESA));
    t.DefineValor(QStringLiteral("VINCULOOUTRAEMPRESA1_TPINSC"), d.VINCULOOUTRAEMPRESA1_TPINSC);
    t.DefineValor(QStringLiteral("VINCULOOUTRAEMPRESA1_NRINSC"), d.VINCULOOUTRAEMPRESA1_NRINSC);
    t.DefineValor(QStringLiteral("VINCULOOUTRAEMPRESA1_CODCATEG"), d.VINCULOOUTRAEMPRESA1_CODCATEG);
    t.DefineValor(QStringLiteral("VINCULOOUTRAEMPRESA1_VLRREMUNOE"), Dinheiro(d.VINCULOOUTRAEMPRESA1_VLRREMUNOE));
    t.DefineValor(QStringLiteral("VINCULOOUTRAEMPRESA2_TPINSC"), d.VINCULOOUTRAEMPRESA2_TPINSC);
    t.DefineValor(QStringLiteral("VINCULOOUTRAEMPRESA2_NRINSC"), d.VINCULOOUTRAEMPRESA2_NRINSC);
    t.DefineValor(QStringLiteral("VINCULOOUTRAEMPRESA2_CODCATEG"), d.VINCULOOUTRAEMPRESA2_CODCATEG);
    t.DefineValor(QStringLiteral("VINCULOOUTRAEMPRESA2_VLRREMUNOE"), Dinheiro(d.VINCULOOUTRAEMPRESA2_VLRREMUNOE));
    t.DefineValor(QStringLiteral("NUMVALETRANSPORTE1"), d.NUMVALETRANSPORTE1);
    t.DefineValor(QStringLiteral("IDITINERARIO1"), d.IDITINERARIO1 < 1 ? QVariant() : QVariant(d.IDITINERARIO1));
    t.DefineValor(QStringLiteral("IDITINERARIO2"), d.IDITINERARIO2 < 1 ? QVariant() : QVariant(d.IDITINERARIO2));
    t.DefineValor(QStringLiteral("INFOAGNOCIVOGRAUEXP"), d.INFOAGNOCIVOGRAUEXP);
    t.DefineValor(QStringLiteral("ALTERACAO"), QDateTime::currentDateTime());
    return t.Grava();
  });
}

void TDMMovimento::LeFGTSDoTipo(TFGTSDoTipoDoMovimento& tipo) {
  tipo.TabFGTS.BaseCalculo = Moeda();
  tipo.TabFGTS.ValorCalculado = Moeda();
  const TTabela& t = *m_movto2;
  if (!t.Ativa() || t.Vazia()) return;
  if (const TColunasFGTS* colunas = ColunasDoTipo(tipo.Codigo)) LeArea(t, *colunas, tipo.TabFGTS);
  if (tipo.Codigo == QLatin1String("R")) {
    LeArea(t, kFGTS13S, tipo.TabFGTS13S);
    LeArea(t, kFGTSIden, tipo.TabFGTSIden);
    LeArea(t, kFGTS13SIden, tipo.TabFGTS13SIden);
  }
}

bool TDMMovimento::GravaFGTSDoTipo(const TFGTSDoTipoDoMovimento& tipo) {
  TTabela& t = *m_movto2;
  if (!t.Ativa() || t.Vazia()) {
    Mensagem(QStringLiteral("Erro: Cabecalho nao encontrado. Nao pude gravar o FGTS funcionário! "));
    return false;
  }
  if (!PodeGravarMes(UltimoDiaDaCompetencia(t.Valor(QStringLiteral("COMPETENCIA"))))) return false;
  return NaGravacao([&] {
    PoeEmEdicao(t);
    const QString& c = tipo.Codigo;
    if (c == QLatin1String("N") || c == QLatin1String("P") || c == QLatin1String("T"))
      t.DefineValor(QStringLiteral("REMUNERACAO"), Dinheiro(tipo.BaseLiquidaINSS));
    if (c == QLatin1String("R")) {
      // Only the normal part of a termination owns the termination FGTS; the
      // 13th-salary columns change only when that part has a base.
      if (tipo.SubTipo == QLatin1String("N")) GravaArea(t, kFGTSRescisao, tipo.TabFGTS);
      if (tipo.TabFGTS13S.BaseCalculo > Moeda()) GravaArea(t, kFGTS13S, tipo.TabFGTS13S);
      GravaArea(t, kFGTSIden, tipo.TabFGTSIden);
      GravaArea(t, kFGTS13SIden, tipo.TabFGTS13SIden);
    } else if (const TColunasFGTS* colunas = ColunasDoTipo(c)) {
      GravaArea(t, *colunas, tipo.TabFGTS);
    }
    t.DefineValor(QStringLiteral("ALTERACAO"), QDateTime::currentDateTime());
    return t.Grava();
  });
}

bool TDMMovimento::AbreInformacoesMensaisBrowse(const QString& competencia) {
  m_informacoesMensaisBrowse->DefineParametro(QStringLiteral("Competencia"), competencia);
  return ReabreBrowse(*m_informacoesMensaisBrowse, m_pesquisaInformacoesMensaisBrowse.get(), true);
}

// ---------------------------------------------------------------------------
// Vacations and leaves

qint32 TDMMovimento::AbreFeriasAfastamento(qint32 idFuncionario, const QString& tipoMovto, const QDate& data) {
  if (tipoMovto.isEmpty()) {
    m_temp1->DefineConsulta(QStringLiteral(
        "SELECT IDMOVTO3 FROM MOVTO3 WHERE IDFUNCIONARIO = :IDFuncionario AND DATA = :DataFinal ORDER BY IDMOVTO3"));
  } else {
    m_temp1->DefineConsulta(
        QStringLiteral("SELECT IDMOVTO3 FROM MOVTO3 WHERE IDFUNCIONARIO = :IDFuncionario AND DATA = :DataFinal "
                       "AND TIPOMOVTO = :TipoMovto ORDER BY IDMOVTO3"));
    m_temp1->DefineParametro(QStringLiteral("TipoMovto"), tipoMovto);
  }
  m_temp1->DefineParametro(QStringLiteral("IDFuncionario"), idFuncionario);
  m_temp1->DefineParametro(QStringLiteral("DataFinal"), data);
  m_temp1->Abre();
  const qint32 id = m_temp1->Vazia() ? -1 : m_temp1->Valor(QStringLiteral("IDMOVTO3")).toInt();
  m_temp1->Fecha();
  ReabreNoId(*m_movto3, m_pesquisaMovto3.get(), id);
  return id;
}

void TDMMovimento::LeFeriasAfastamentos(const TPeriodo& competencia, TFeriasAfastamentosDoMes& dados) {
  dados.TemFerias = false;
  const TTabela& t = *m_movto3;
  if (!t.Ativa() || t.Vazia()) return;
  const QString tipo = t.Valor(QStringLiteral("TIPOMOVTO")).toString().trimmed();
  auto data = [&t](const char* coluna) { return DataDe(t.Valor(QString::fromLatin1(coluna))); };
  if (tipo == QLatin1String("F")) {
    TFeriasDoMovimento& f = dados.Ferias;
    f.AQUISITIVO_INI = data("AQUISITIVO_INI");
    f.AQUISITIVO_FIM = data("AQUISITIVO_FIM");
    f.FALTAS = static_cast<int>(Valor(t.Valor(QStringLiteral("FALTAS"))));
    f.DIASABONOPECUN = t.Valor(QStringLiteral("DIASABONOPECUN")).toInt();
    f.DIASDIREITO = t.Valor(QStringLiteral("DIASDIREITO")).toInt();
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
    a.SEFIP_CODMOTAFAST = t.Valor(QStringLiteral("SEFIP_CODMOTAFAST")).toString();
  }
}

bool TDMMovimento::GravaFerias(const TMesDoMovimento& mes, const TFeriasDoMovimento& f) {
  if (!PodeGravarMes(mes.DataFinal)) return false;
  return NaGravacao([&] {
    TTabela& t = *m_movto3;
    if (t.Vazia()) {
      t.Insere();
    } else {
      PoeEmEdicao(t);
      for (const char* coluna : {"AQUISITIVO_INI", "AQUISITIVO_FIM", "FALTAS", "DIASDIREITO", "DIASABONOPECUN",
                                 "AFASTAMENTO_INI", "AFASTAMENTO_FIM", "SEFIP_CODMOTAFAST", "RETORNO",
                                 "FERIASDATAPGTO"})
        t.DefineValor(QString::fromLatin1(coluna), QVariant());
    }
    if (mes.TipoMovto == QLatin1String("F") && !DataPreenchida(f.AQUISITIVO_INI)) {
      // Nothing to keep: the month's vacation row goes.
      return DescartaLinhaDoMes(t);
    }
    t.DefineValor(QStringLiteral("IDFUNCIONARIO"), mes.IDFuncionario);
    t.DefineValor(QStringLiteral("DATA"), mes.DataFinal);
    t.DefineValor(QStringLiteral("TIPOMOVTO"), mes.TipoMovto);
    for (const auto& [coluna, data] :
         {std::pair{"AQUISITIVO_INI", &f.AQUISITIVO_INI}, {"AQUISITIVO_FIM", &f.AQUISITIVO_FIM},
          {"AFASTAMENTO_INI", &f.AFASTAMENTO_INI}, {"AFASTAMENTO_FIM", &f.AFASTAMENTO_FIM},
          {"RETORNO", &f.RETORNO}, {"FERIASDATAPGTO", &f.FERIASDATAPGTO}})
      if (DataPreenchida(*data)) t.DefineValor(QString::fromLatin1(coluna), *data);
    t.DefineValor(QStringLiteral("FALTAS"), f.FALTAS);
    t.DefineValor(QStringLiteral("DIASDIREITO"), f.DIASDIREITO);
    t.DefineValor(QStringLiteral("DIASABONOPECUN"), f.DIASABONOPECUN);
    return t.Grava();
  });
}

bool TDMMovimento::GravaAfastamento(const TMesDoMovimento& mes, const TAfastamentoDoMovimento& a) {
  if (!PodeGravarMes(mes.DataFinal)) return false;
  return NaGravacao([&] {
    TTabela& t = *m_movto3;
    if (t.Vazia()) {
      t.Insere();
    } else {
      PoeEmEdicao(t);
      for (const char* coluna : {"AFASTAMENTO_INI", "AFASTAMENTO_FIM", "RETORNO", "SEFIP_CODMOTAFAST"})
        t.DefineValor(QString::fromLatin1(coluna), QVariant());
    }
    if (!DataPreenchida(a.AFASTAMENTO_INI)) {
      return DescartaLinhaDoMes(t);
    }
    t.DefineValor(QStringLiteral("IDFUNCIONARIO"), mes.IDFuncionario);
    t.DefineValor(QStringLiteral("DATA"), mes.DataFinal);
    t.DefineValor(QStringLiteral("TIPOMOVTO"), mes.TipoMovto);
    for (const auto& [coluna, data] : {std::pair{"AFASTAMENTO_INI", &a.AFASTAMENTO_INI},
                                       {"AFASTAMENTO_FIM", &a.AFASTAMENTO_FIM}, {"RETORNO", &a.RETORNO}})
      if (DataPreenchida(*data)) t.DefineValor(QString::fromLatin1(coluna), *data);
    t.DefineValor(QStringLiteral("SEFIP_CODMOTAFAST"), a.SEFIP_CODMOTAFAST);
    t.DefineValor(QStringLiteral("DIGITADOR"), UsuarioAtual);
    t.DefineValor(QStringLiteral("ALTERACAO"), QDateTime::currentDateTime());
    return t.Grava();
  });
}

// ---------------------------------------------------------------------------
// Payments

bool TDMMovimento::NovoPagamento(TPagamentoDoMovimento& pagamento) {
  try {
    if (!m_movto4->Ativa()) ReabreNoId(*m_movto4, m_pesquisaMovto4.get(), -1);
    m_movto4->Insere();
    pagamento.IDMOVTO4 = m_movto4->Valor(QStringLiteral("IDMOVTO4")).toInt();
    return true;
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
    return false;
  }
}

bool TDMMovimento::GravaPagamento(const TPagamentoDoMovimento& p) {
  return NaGravacao([&] {
    TTabela& t = *m_movto4;
    PoeEmEdicao(t);
    t.DefineValor(QStringLiteral("IDMOVTO4"), p.IDMOVTO4);
    t.DefineValor(QStringLiteral("IDMOVTO2"), p.IDMOVTO2 > 0 ? QVariant(p.IDMOVTO2) : QVariant());
    t.DefineValor(QStringLiteral("IDFUNCIONARIO"), p.IDFUNCIONARIO > 0 ? QVariant(p.IDFUNCIONARIO) : QVariant());
    t.DefineValor(QStringLiteral("CPFBENEF"), p.CPFBENEF);
    t.DefineValor(QStringLiteral("INFOPGTO_DTPGTO"), DataOuNulo(p.INFOPGTO_DTPGTO));
    t.DefineValor(QStringLiteral("INFOPGTO_TPPGTO"), p.INFOPGTO_TPPGTO);
    t.DefineValor(QStringLiteral("DETPGTOFL_PERREF"), p.DETPGTOFL_PERREF);
    t.DefineValor(QStringLiteral("DETPGTOFL_IDEDMDEV"), p.DETPGTOFL_IDEDMDEV);
    t.DefineValor(QStringLiteral("DETPGTOFL_VRLIQ"), Dinheiro(p.DETPGTOFL_VRLIQ));
    return GravaStatusPagamento(p);
  });
}

bool TDMMovimento::GravaStatusPagamento(const TPagamentoDoMovimento& p) {
  return NaGravacao([&] {
    TTabela& t = *m_movto4;
    PoeEmEdicao(t);
    t.DefineValor(QStringLiteral("ESOCIALSTATUS"), p.ESOCIALSTATUS);
    t.DefineValor(QStringLiteral("ESOCIALDATASTATUS"),
                  p.ESOCIALDATASTATUS.isValid() ? QVariant(p.ESOCIALDATASTATUS.date()) : QVariant());
    t.DefineValor(t.EmInsercao() ? QStringLiteral("DIGITACAO") : QStringLiteral("ALTERACAO"),
                  QDateTime::currentDateTime());
    return t.Grava();
  });
}

bool TDMMovimento::AbrePagamentosBrowse(const TPeriodo& periodo) {
  m_movto4Browse->DefineParametro(QStringLiteral("mDataInicial"), periodo.DataInicial);
  m_movto4Browse->DefineParametro(QStringLiteral("mDataFinal"), periodo.DataFinal);
  return ReabreBrowse(*m_movto4Browse, m_pesquisaMovto4Browse.get(), true);
}

// ---------------------------------------------------------------------------
// Health plans and vouchers

bool TDMMovimento::AbrePlanoSaudeBrowse(qint32 idFuncionario, const QString& competencia) {
  m_movto5PlanSaudeBrowse->DefineParametro(QStringLiteral("mIDFuncionario"), idFuncionario);
  m_movto5PlanSaudeBrowse->DefineParametro(QStringLiteral("mCompetencia"), competencia);
  return ReabreBrowse(*m_movto5PlanSaudeBrowse, m_pesquisaMovto5PlanSaudeBrowse.get(), true);
}

bool TDMMovimento::AbreValeTransporteBrowse(const QString& competencia, const TPeriodo& periodo) {
  m_valeTransporteBrowse->DefineParametro(QStringLiteral("Competencia"), competencia);
  m_valeTransporteBrowse->DefineParametro(QStringLiteral("DataInicial"), periodo.DataInicial);
  m_valeTransporteBrowse->DefineParametro(QStringLiteral("DataFinal"), periodo.DataFinal);
  return ReabreBrowse(*m_valeTransporteBrowse, m_pesquisaValeTransporteBrowse.get(), false);
}

// ---------------------------------------------------------------------------
// Employees and dependants

bool TDMMovimento::AbreFuncionariosBrowse(const QString& modo, const TPeriodo& periodo) {
  const QString modoUsado = modo.trimmed().isEmpty() ? QStringLiteral("(Vazio)") : modo.trimmed();
  static const QString kColunas = QStringLiteral(
      "T.IDFUNCIONARIO, T.CODIGO, T.NOME, T.FOTO, T.SEXO, T.RACACOR, T.CPFTRAB, T.DOCUMENTOS_CTPS_NRCTPS, "
      "T.DOCUMENTOS_CTPS_SERIECTPS, T.DOCUMENTOS_CTPS_UFCTPS, T.NASCIMENTO_DTNASCTO, T.NASCIMENTO_NMPAI, "
      "T.NASCIMENTO_NMMAE, T.CATNOFGTS, T.ICONTRCODCATEG, T.ICONTRCODCARGO, T.AQUISITIVOFERIAS, T.ADMISSAO, "
      "T.RAIS_VINCULO, T.ICONTRREMUNERACAOVRSALFX, T.EVENTOSMENSAIS, T.CARGADIA, T.CARGAHORA, "
      "T.ICONTRHORCONTRATUALQTDHRSSEM, T.BANCO, T.CONTA, T.AVISPREVIO, T.TIPOAVISO, T.SEFIP_CODMOTAFAST, "
      "T.CODCAUSDESLIGHOMOLOGNET, T.RAIS_CODCAUSDESLIG, T.DESLIGAMENTODTDESLIG, T.DEMITIDO, T.PENSAALIM, "
      "T.VALORPENSAALIM, T.FGTSSALDO, T.FGTSNPAGO, T.FGTSINDATR, T.FGTSINDMUL, T.FGTSINDANT, T.JAMDOMES, "
      "T.AFASTAMENTODTINIAFAST, T.TXTCAUSDESLIG, T.AFASTAMENTO_MOTIVO, T.AFASTAMENTO_RETORNO, C.CBO, "
      "CAST('' AS VARCHAR(40)) AS CIDADE");
  const QString filtro =
      modoUsado == QLatin1String("DEMITIDOS")
          ? QStringLiteral("T.ADMISSAO <= :DataFinal AND T.DESLIGAMENTODTDESLIG BETWEEN :DataInicial AND :DataFinal")
          : QStringLiteral("T.ADMISSAO <= :DataFinal AND (T.DESLIGAMENTODTDESLIG >= :DataInicial "
                           "OR T.DESLIGAMENTODTDESLIG < DATE '1900-01-01' OR T.DESLIGAMENTODTDESLIG IS NULL)");
  m_funcionariosBrowse->Ordena(QString());
  m_funcionariosBrowse->DefineConsulta(QStringLiteral("SELECT ") + kColunas +
                                       QStringLiteral(" FROM TRABALHADOR T LEFT JOIN CARGOS C ON C.CODIGO = "
                                                      "T.ICONTRCODCARGO WHERE ") +
                                       filtro + QStringLiteral(" ORDER BY T.NOME, T.ADMISSAO"));
  m_funcionariosBrowse->DefineParametro(QStringLiteral("DataInicial"), periodo.DataInicial);
  m_funcionariosBrowse->DefineParametro(QStringLiteral("DataFinal"), periodo.DataFinal);
  m_funcionariosBrowse->Abre();
  IndexaFuncionariosBrowse();
  return !m_funcionariosBrowse->Vazia();
}

void TDMMovimento::IndexaFuncionariosBrowse() { OrdenaFuncionariosBrowse(QStringLiteral("CODIGO")); }

void TDMMovimento::OrdenaFuncionariosBrowse(const QString& indice) {
  if (!m_funcionariosBrowse->Ativa()) return;
  const QString nome = indice.trimmed().toUpper();
  if (nome.isEmpty() || nome == QLatin1String("CODIGO") || nome == QLatin1String("NOME"))
    m_funcionariosBrowse->Ordena(nome);
}

void TDMMovimento::ListaCodigosFuncionarios(const QString& primeiro, const QString& ultimo, QStringList& lista) {
  lista.clear();
  TTabela& b = *m_funcionariosBrowse;
  if (!b.Ativa() || b.Vazia()) return;
  b.Localiza({QStringLiteral("CODIGO")}, {primeiro});
  while (true) {
    const QString codigo = b.Valor(QStringLiteral("CODIGO")).toString();
    lista << codigo;
    if (codigo == ultimo) break;
    b.Proximo();
    if (b.Fim()) break;
  }
}

int TDMMovimento::ContaFilhosSalarioFamilia(TCursorDeDados& filhos, const TPeriodo& competencia) const {
  if (!filhos.Ativa()) return 0;
  const auto& dados = *filhos.Dados();
  const int depsf = dados.ExigeColuna(QStringLiteral("DEPSF"));
  const int nascimento = dados.ExigeColuna(QStringLiteral("DTNASCTO"));
  int contados = 0;
  for (int i = 0; i < dados.Quantidade(); ++i) {
    const QDate nascido = DataDe(dados.Valores(i).at(nascimento));
    if (!EhSim(dados.Valores(i).at(depsf)) || !nascido.isValid() || nascido > competencia.DataFinal) continue;
    // The quota is paid up to the month of the 14th birthday, that month included.
    if (nascido.addYears(14) >= competencia.DataInicial) ++contados;
  }
  return contados;
}

int TDMMovimento::ContaDependentesIRRF(TCursorDeDados& filhos, const QDate& data) const {
  if (!filhos.Ativa()) return 0;
  const auto& dados = *filhos.Dados();
  const int depirrf = dados.ExigeColuna(QStringLiteral("DEPIRRF"));
  const int nascimento = dados.ExigeColuna(QStringLiteral("DTNASCTO"));
  int contados = 0;
  for (int i = 0; i < dados.Quantidade(); ++i) {
    const QDate nascido = DataDe(dados.Valores(i).at(nascimento));
    if (EhSim(dados.Valores(i).at(depirrf)) && nascido.isValid() && nascido <= data) ++contados;
  }
  return contados;
}

int TDMMovimento::ContaFilhosSalarioFamilia(const TPeriodo& competencia) const {
  return ContaFilhosSalarioFamilia(DMDaEmpresa().TabelaPesquisaCadFilhos(), competencia);
}

int TDMMovimento::ContaDependentesIRRF(const QDate& data) const {
  return ContaDependentesIRRF(DMDaEmpresa().TabelaPesquisaCadFilhos(), data);
}
