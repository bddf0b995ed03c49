// The datasets of the movement data module: their selects, parameters and
// handlers.
#include <QDateTime>

#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Globais.h"
#include "payroll/uDMMovimento.h"

namespace {

const QString kColunasDoTrabalhador = QStringLiteral(
    "T.CODIGO, T.NOME, T.ADMISSAO, T.DESLIGAMENTODTDESLIG, T.ICONTRCODCARGO, T.CPFTRAB, T.IDDEPARTAMENTO, "
    "T.ICONTRCODCATEG");

// The event codes of the main database's catalogue, by id; empty when the
// main database is not open.
QHash<qint64, QVariant> CodigosDosEventos() {
  QHash<qint64, QVariant> codigos;
  try {
    TConexao& principal = DMPrincipal().ConnectionPrincipal();
    if (!principal.Conectado()) return codigos;
    TConsulta q = principal.Executa(QStringLiteral("SELECT IDEVENTO, CODIGO FROM EVENTOS"));
    while (q.next()) codigos.insert(q.value(0).toLongLong(), q.value(1));
  } catch (const EErroDeBanco&) {
  }
  return codigos;
}

}  // namespace

void TDMMovimento::CriaTabelas() {
  auto tabela = [this](const char* nome, const QString& sql, const char* nomeDaTabela, const char* chave) {
    return std::make_unique<TTabela>(m_conexao, QString::fromLatin1(nome), sql, QString::fromLatin1(nomeDaTabela),
                                     QString::fromLatin1(chave));
  };
  m_movto1 = tabela("TabelaMovto1", QStringLiteral("SELECT * FROM MOVTO1 WHERE IDMOVTO1 = :IDMovimento"), "MOVTO1",
                    "IDMOVTO1");
  m_movto1->DefineParametro(QStringLiteral("IDMovimento"), 0);
  m_movto2 = tabela("TabelaMovto2", QStringLiteral("SELECT * FROM MOVTO2 WHERE IDMOVTO2 = :IDMovimento"), "MOVTO2",
                    "IDMOVTO2");
  m_movto2->DefineParametro(QStringLiteral("IDMovimento"), -1);
  m_movto3 = tabela("TabelaMovto3", QStringLiteral("SELECT * FROM MOVTO3 WHERE IDMOVTO3 = :IDMovimento"), "MOVTO3",
                    "IDMOVTO3");
  m_movto3->DefineParametro(QStringLiteral("IDMovimento"), -1);
  m_movto4 = tabela("TabelaMovto4", QStringLiteral("SELECT * FROM MOVTO4 WHERE IDMOVTO4 = :IDMovimento"), "MOVTO4",
                    "IDMOVTO4");
  m_movto4->DefineParametro(QStringLiteral("IDMovimento"), -1);
  m_movtoGPS = tabela("TabelaMovtoGPS", QStringLiteral("SELECT * FROM MOVTOGPS ORDER BY COMPETENCIA, NUMERODAGPS"),
                      "MOVTOGPS", "IDMOVTOGPS");
  m_movtoSEFIP = tabela("TabelaMovtoSEFIP",
                        QStringLiteral("SELECT * FROM MOVTOSEFIP ORDER BY COMPETENCIA, NUMERODASEFIP"), "MOVTOSEFIP",
                        "IDMOVTOSEFIP");
  m_temp1 = tabela("CDSTemp1", QStringLiteral("SELECT * FROM MOVTO1"), "MOVTO1", "IDMOVTO1");

  m_movBrowse = tabela(
      "TabelaMovBrowse",
      QStringLiteral("SELECT M.*, T.CODIGO, T.ADMISSAO, T.DESLIGAMENTODTDESLIG, "
                     "CASE WHEN M.TIPO = 'D' THEN M.VALOR ELSE 0 END AS DESCONTOS, "
                     "CASE WHEN M.TIPO = 'D' THEN 0 ELSE M.VALOR END AS PROVENTOS, "
                     "CAST(NULL AS INTEGER) AS EVENTO, CAST(NULL AS INTEGER) AS NUMORDEM "
                     "FROM MOVTO1 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                     "WHERE M.IDFUNCIONARIO = :IDFuncionario AND M.COMPETENCIA = :Competencia "
                     "AND M.TIPOMOVTO = :IndicadorOperacao ORDER BY M.DATA, M.TIPO DESC, M.IDMOVTO1"),
      "MOVTO1", "IDMOVTO1");
  m_movBrowse->AoLer = &TDMMovimento::TabelaMovBrowseCalcFields;

  m_informacoesMensaisBrowse = tabela(
      "TabelaInformacoesMensaisBrowse",
      QStringLiteral("SELECT M.*, ") + kColunasDoTrabalhador +
          QStringLiteral(" FROM MOVTO2 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                         "WHERE M.COMPETENCIA = :Competencia ORDER BY M.COMPETENCIA, M.IDMOVTO2"),
      "MOVTO2", "IDMOVTO2");

  m_valeTransporteBrowse = tabela(
      "TabelaValeTransporteBrowse",
      QStringLiteral(
          "SELECT M.IDMOVTO2, M.CARGASEMAN, M.SALARIO, M.COMPETENCIA, M.NUMVALETRANSPORTE1, M.IDITINERARIO1, "
          "M.IDITINERARIO2, T.CODIGO, T.NOME, T.ICONTRCODCARGO, T.ADMISSAO, T.DESLIGAMENTODTDESLIG, "
          "T.ENDERECO_BRASIL_BAIRRO, T.NISTRAB, T.RAIS_TIPOADMISS, T.RAIS_VINCULO, CAST('' AS VARCHAR(40)) AS CIDADE "
          "FROM MOVTO2 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
          "WHERE M.COMPETENCIA = :Competencia AND T.ADMISSAO <= :DataFinal "
          "AND (T.DESLIGAMENTODTDESLIG >= :DataInicial OR T.DESLIGAMENTODTDESLIG < DATE '1900-01-01' "
          "OR T.DESLIGAMENTODTDESLIG IS NULL) "
          "AND T.CATNOFGTS IN ('01', '02', '03', '04', '06', '07') ORDER BY T.NOME, T.DESLIGAMENTODTDESLIG"),
      "MOVTO2", "IDMOVTO2");

  m_movto4Browse = tabela(
      "TabelaMovto4Browse",
      QStringLiteral("SELECT M.*, ") + kColunasDoTrabalhador +
          QStringLiteral(", T.ENDERECO_EXTERIOR_PAISRESID, C.COMPETENCIA, C.DIASTRABALHADOS, "
                         "D.CODIGO AS CODDEPARTA FROM MOVTO4 M "
                         "LEFT JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                         "LEFT JOIN MOVTO2 C ON C.IDMOVTO2 = M.IDMOVTO2 "
                         "LEFT JOIN DEPARTAMENTOS D ON D.IDDEPARTAMENTO = T.IDDEPARTAMENTO "
                         "WHERE M.INFOPGTO_DTPGTO BETWEEN :mDataInicial AND :mDataFinal "
                         "ORDER BY M.CPFBENEF, M.INFOPGTO_DTPGTO, M.DETPGTOFL_IDEDMDEV, M.IDMOVTO4"),
      "MOVTO4", "IDMOVTO4");

  m_movto5PlanSaudeBrowse = tabela(
      "TabelaMovto5PlanSaudeBrowse",
      QStringLiteral("SELECT M.*, ") + kColunasDoTrabalhador +
          QStringLiteral(", T.ENDERECO_EXTERIOR_PAISRESID, P.NOME AS OPERADORANOME, P.CPF_CNPJ AS OPERADORACPF_CNPJ, "
                         "P.REGANS AS OPERADORAREGANS, F.TPDEP, F.NMDEP, F.CPFDEP, F.DTNASCTO, F.VLRPLANODESAUDE "
                         "FROM MOVTO5PLANOSAUDE M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                         // The holder's own plan has no dependant, and a row still
                         // being typed no operator: neither may vanish once saved.
                         "LEFT JOIN PARTICIPANTES P ON P.IDPARTICIPANTE = M.IDPARTICIPANTE "
                         "LEFT JOIN FILHOS F ON F.IDFILHO = M.IDFILHO "
                         "WHERE M.IDFUNCIONARIO = :mIDFuncionario AND M.COMPETENCIA = :mCompetencia "
                         "ORDER BY M.IDMOVTO5PLANOSAUDE"),
      "MOVTO5PLANOSAUDE", "IDMOVTO5PLANOSAUDE");

  // Rebuilt by AbreFuncionariosBrowse for its mode; read-only.
  m_funcionariosBrowse = tabela("TabelaFuncionariosBrowse", QStringLiteral("SELECT * FROM TRABALHADOR WHERE 1 = 0"),
                                "TRABALHADOR", "IDFUNCIONARIO");

  PreparaTabela(*m_movto1, QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"), false, true);
  PreparaTabela(*m_movto2, QStringLiteral("MOVTO2"), QStringLiteral("IDMOVTO2"), true, true);
  PreparaTabela(*m_movto3, QStringLiteral("MOVTO3"), QStringLiteral("IDMOVTO3"), false, true);
  PreparaTabela(*m_movto4, QStringLiteral("MOVTO4"), QStringLiteral("IDMOVTO4"), false, true);
  PreparaTabela(*m_movtoGPS, QStringLiteral("MOVTOGPS"), QStringLiteral("IDMOVTOGPS"), true, true);
  PreparaTabela(*m_movtoSEFIP, QStringLiteral("MOVTOSEFIP"), QStringLiteral("IDMOVTOSEFIP"), true, true);
  PreparaTabela(*m_temp1, QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"), true, true);
  // A row deleted from the entries browse waits for its next opening; the
  // entry itself goes through TabelaMovto1.
  PreparaTabela(*m_movBrowse, QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"), false, false);
  PreparaTabela(*m_informacoesMensaisBrowse, QStringLiteral("MOVTO2"), QStringLiteral("IDMOVTO2"), false, true);
  PreparaTabela(*m_valeTransporteBrowse, QStringLiteral("MOVTO2"), QStringLiteral("IDMOVTO2"), false, true);
  PreparaTabela(*m_movto4Browse, QStringLiteral("MOVTO4"), QStringLiteral("IDMOVTO4"), true, true);
  PreparaTabela(*m_movto5PlanSaudeBrowse, QStringLiteral("MOVTO5PLANOSAUDE"), QStringLiteral("IDMOVTO5PLANOSAUDE"),
                true, true);
  // The monthly browse shows; it never writes.
  m_informacoesMensaisBrowse->BeforeUpdateRecord = [](const TAlteracao&) {
    throw EErroDeBanco(QStringLiteral("Erro: as informações mensais só podem ser consultadas aqui"));
  };
  m_funcionariosBrowse->BeforeUpdateRecord = [](const TAlteracao&) {
    throw EErroDeBanco(QStringLiteral("Erro: a lista de funcionários só pode ser consultada aqui"));
  };

  // The handlers of the tables that have their own, by name.
  m_movto1->AfterInsert = [this](TTabela& t) { TabelaMovto1AfterInsert(t); };
  m_movto2->AfterInsert = [this](TTabela& t) { TabelaMovto2AfterInsert(t); };
  m_movto3->AfterInsert = [this](TTabela& t) { TabelaMovto3AfterInsert(t); };
  m_movto4->AfterInsert = [this](TTabela& t) { TabelaMovto4AfterInsert(t); };
  m_movtoGPS->AfterInsert = [this](TTabela& t) { TabelaMovtoGPSAfterInsert(t); };
  m_movtoSEFIP->AfterInsert = [this](TTabela& t) { TabelaMovtoSEFIPAfterInsert(t); };
  m_movto4Browse->AfterInsert = [this](TTabela& t) { TabelaMovto4BrowseAfterInsert(t); };
  m_movto5PlanSaudeBrowse->AfterInsert = [this](TTabela& t) { TabelaMovto5PlanSaudeBrowseAfterInsert(t); };
  m_movto1->BeforeDelete = [this](TTabela& t) { return TabelaMovto1BeforeDelete(t); };
  m_movto3->BeforeDelete = [this](TTabela& t) { return TabelaMovto3BeforeDelete(t); };
  m_movto4->BeforeDelete = [this](TTabela& t) { return TabelaMovto4BeforeDelete(t); };
  m_movto1->BeforeUpdateRecord = [this](const TAlteracao& a) { DSProviderMovto1BeforeUpdateRecord(a); };
  m_movto2->BeforeUpdateRecord = [this](const TAlteracao& a) { DSProviderMovto2BeforeUpdateRecord(a); };
  m_movto3->BeforeUpdateRecord = [this](const TAlteracao& a) { DSProviderMovto3BeforeUpdateRecord(a); };
  m_movto4->BeforeUpdateRecord = [this](const TAlteracao& a) { DSProviderMovto4BeforeUpdateRecord(a); };
  m_valeTransporteBrowse->BeforeUpdateRecord = [this](const TAlteracao& a) {
    DSProviderValeTransporteBrowseBeforeUpdateRecord(a);
  };
  m_movtoGPS->BeforeUpdateRecord = [this](const TAlteracao& a) { DSProviderMovtoGPSBeforeUpdateRecord(a); };
  m_movto4Browse->BeforeUpdateRecord = [this](const TAlteracao& a) { DSProviderMovto4BrowseBeforeUpdateRecord(a); };
  m_movto4Browse->DefineValidador(QStringLiteral("CPFBENEF"),
                                  [this](const QVariant& v) { TabelaMovto4BrowseCPFBENEFValidate(v); });
  m_movto4Browse->DefineValidador(QStringLiteral("INFOPGTO_DTPGTO"),
                                  [this](const QVariant& v) { TabelaMovto4BrowseINFOPGTO_DTPGTOValidate(v); });

  m_pesquisaMovto1 = std::make_unique<TTabelaDePesquisa>(*m_movto1, QStringLiteral("TabelaPesquisaMovto1"));
  m_pesquisaMovto2 = std::make_unique<TTabelaDePesquisa>(*m_movto2, QStringLiteral("TabelaPesquisaMovto2"));
  m_pesquisaMovto3 = std::make_unique<TTabelaDePesquisa>(*m_movto3, QStringLiteral("TabelaPesquisaMovto3"));
  m_pesquisaMovto4 = std::make_unique<TTabelaDePesquisa>(*m_movto4, QStringLiteral("TabelaPesquisaMovto4"));
  m_pesquisaMovtoGPS = std::make_unique<TTabelaDePesquisa>(*m_movtoGPS, QStringLiteral("TabelaPesquisaMovtoGPS"));
  m_pesquisaMovtoSEFIP =
      std::make_unique<TTabelaDePesquisa>(*m_movtoSEFIP, QStringLiteral("TabelaPesquisaMovtoSEFIP"));
  m_pesquisaValeTransporteBrowse = std::make_unique<TTabelaDePesquisa>(
      *m_valeTransporteBrowse, QStringLiteral("TabelaPesquisaValeTransporteBrowse"));
  m_pesquisaInformacoesMensaisBrowse = std::make_unique<TTabelaDePesquisa>(
      *m_informacoesMensaisBrowse, QStringLiteral("TabelaPesquisaInformacoesMensaisBrowse"));
  m_pesquisaMovto4Browse =
      std::make_unique<TTabelaDePesquisa>(*m_movto4Browse, QStringLiteral("TabelaPesquisaMovto4Browse"));
  m_pesquisaMovto5PlanSaudeBrowse = std::make_unique<TTabelaDePesquisa>(
      *m_movto5PlanSaudeBrowse, QStringLiteral("TabelaPesquisaMovto5PlanSaudeBrowse"));
}

void TDMMovimento::TabelaMovBrowseCalcFields(const std::vector<TColuna>& colunas, std::vector<QVariantList>& linhas) {
  int evento = -1, numOrdem = -1, idEvento = -1;
  for (size_t i = 0; i < colunas.size(); ++i) {
    if (colunas[i].Nome == QLatin1String("EVENTO")) evento = static_cast<int>(i);
    if (colunas[i].Nome == QLatin1String("NUMORDEM")) numOrdem = static_cast<int>(i);
    if (colunas[i].Nome == QLatin1String("IDEVENTO")) idEvento = static_cast<int>(i);
  }
  const QHash<qint64, QVariant> codigos = linhas.empty() ? QHash<qint64, QVariant>() : CodigosDosEventos();
  for (size_t n = 0; n < linhas.size(); ++n) {
    // The entry screen finds the entry of a grid row by it.
    linhas[n][numOrdem] = static_cast<int>(n + 1);
    const QVariant id = linhas[n].at(idEvento);
    if (!id.isNull() && codigos.contains(id.toLongLong())) linhas[n][evento] = codigos.value(id.toLongLong()).toInt();
  }
}

void TDMMovimento::TabelaMovto1AfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"));
}
void TDMMovimento::TabelaMovto2AfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO2"), QStringLiteral("IDMOVTO2"));
}
void TDMMovimento::TabelaMovto3AfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO3"), QStringLiteral("IDMOVTO3"));
}
void TDMMovimento::TabelaMovto4AfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO4"), QStringLiteral("IDMOVTO4"));
}
void TDMMovimento::TabelaMovtoGPSAfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTOGPS"), QStringLiteral("IDMOVTOGPS"));
}
void TDMMovimento::TabelaMovtoSEFIPAfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTOSEFIP"), QStringLiteral("IDMOVTOSEFIP"));
}

void TDMMovimento::TabelaMovto4BrowseAfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO4"), QStringLiteral("IDMOVTO4"));
  t.DefineValor(QStringLiteral("INFOPGTO_DTPGTO"), DataAtual);
}

void TDMMovimento::TabelaMovto5PlanSaudeBrowseAfterInsert(TTabela& t) {
  TabelaGeralAfterInsert(t, QStringLiteral("MOVTO5PLANOSAUDE"), QStringLiteral("IDMOVTO5PLANOSAUDE"));
  t.DefineValor(QStringLiteral("IDFUNCIONARIO"), t.Parametro(QStringLiteral("mIDFuncionario")));
  t.DefineValor(QStringLiteral("COMPETENCIA"), t.Parametro(QStringLiteral("mCompetencia")));
}

void TDMMovimento::DSProviderMovto4BrowseBeforeUpdateRecord(const TAlteracao& a) const {
  VerificaGravacao(a, QStringLiteral("MOVTO4"));
  if (a.Tipo() == TTipoDeAlteracao::Exclusao) return;
  // Whether or not they were typed.
  const QString cpf = a.ValorDoCampo(QStringLiteral("CPFBENEF")).toString().trimmed();
  if (cpf.isEmpty() ||
      !m_conexao.Valor(QStringLiteral("SELECT FIRST 1 1 FROM TRABALHADOR WHERE CPFTRAB = ?"), {cpf}).isValid())
    throw EErroDeBanco(QStringLiteral("Erro: CPF Invalido!"));
  TabelaMovto4BrowseINFOPGTO_DTPGTOValidate(a.ValorDoCampo(QStringLiteral("INFOPGTO_DTPGTO")));
}
