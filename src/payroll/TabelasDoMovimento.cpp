// The datasets of the movement tables: their selects, parameters and handlers.
#include <QDateTime>

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Globais.h"
#include "payroll/TabelasDoMovimento.h"

namespace {

const QString kColunasDoTrabalhador = QStringLiteral(
    "T.CODIGO, T.NOME, T.ADMISSAO, T.DESLIGAMENTODTDESLIG, T.ICONTRCODCARGO, T.CPFTRAB, T.IDDEPARTAMENTO, "
    "T.ICONTRCODCATEG");

}  // namespace

TTabelasDoMovimento::TTabelasDoMovimento(TConexao& conexao, const TBloqueioDoMovimento& bloqueio,
                                         TConexao& principal)
    : m_eventos(conexao, bloqueio, principal) {
  auto tabela = [&conexao](const char* nome, const QString& sql, const char* nomeDaTabela, const char* chave) {
    return std::make_unique<TTabela>(conexao, QString::fromLatin1(nome), sql, QString::fromLatin1(nomeDaTabela),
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
  m_movBrowse->AoLer = [this](const std::vector<TColuna>& colunas, std::vector<QVariantList>& linhas) {
    m_eventos.TabelaMovBrowseCalcFields(colunas, linhas);
  };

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

  m_eventos.PreparaTabela(*m_movto1, QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"), false, true);
  m_eventos.PreparaTabela(*m_movto2, QStringLiteral("MOVTO2"), QStringLiteral("IDMOVTO2"), true, true);
  m_eventos.PreparaTabela(*m_movto3, QStringLiteral("MOVTO3"), QStringLiteral("IDMOVTO3"), false, true);
  m_eventos.PreparaTabela(*m_movto4, QStringLiteral("MOVTO4"), QStringLiteral("IDMOVTO4"), false, true);
  m_eventos.PreparaTabela(*m_movtoGPS, QStringLiteral("MOVTOGPS"), QStringLiteral("IDMOVTOGPS"), true, true);
  m_eventos.PreparaTabela(*m_movtoSEFIP, QStringLiteral("MOVTOSEFIP"), QStringLiteral("IDMOVTOSEFIP"), true, true);
  m_eventos.PreparaTabela(*m_temp1, QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"), true, true);
  // A row deleted from the entries browse waits for its next opening; the
  // entry itself goes through TabelaMovto1.
  m_eventos.PreparaTabela(*m_movBrowse, QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"), false, false);
  m_eventos.PreparaTabela(*m_informacoesMensaisBrowse, QStringLiteral("MOVTO2"), QStringLiteral("IDMOVTO2"), false, true);
  m_eventos.PreparaTabela(*m_valeTransporteBrowse, QStringLiteral("MOVTO2"), QStringLiteral("IDMOVTO2"), false, true);
  m_eventos.PreparaTabela(*m_movto4Browse, QStringLiteral("MOVTO4"), QStringLiteral("IDMOVTO4"), true, true);
  m_eventos.PreparaTabela(*m_movto5PlanSaudeBrowse, QStringLiteral("MOVTO5PLANOSAUDE"), QStringLiteral("IDMOVTO5PLANOSAUDE"),
                true, true);
  // The monthly browse shows; it never writes.
  m_informacoesMensaisBrowse->BeforeUpdateRecord = [](const TAlteracao&) {
    throw EErroDeBanco(QStringLiteral("Erro: as informações mensais só podem ser consultadas aqui"));
  };
  m_funcionariosBrowse->BeforeUpdateRecord = [](const TAlteracao&) {
    throw EErroDeBanco(QStringLiteral("Erro: a lista de funcionários só pode ser consultada aqui"));
  };

  // The handlers of the tables that have their own, by name.
  m_movto1->AfterInsert = [this](TTabela& t) { m_eventos.TabelaMovto1AfterInsert(t); };
  m_movto2->AfterInsert = [this](TTabela& t) { m_eventos.TabelaMovto2AfterInsert(t); };
  m_movto3->AfterInsert = [this](TTabela& t) { m_eventos.TabelaMovto3AfterInsert(t); };
  m_movto4->AfterInsert = [this](TTabela& t) { m_eventos.TabelaMovto4AfterInsert(t); };
  m_movtoGPS->AfterInsert = [this](TTabela& t) { m_eventos.TabelaMovtoGPSAfterInsert(t); };
  m_movtoSEFIP->AfterInsert = [this](TTabela& t) { m_eventos.TabelaMovtoSEFIPAfterInsert(t); };
  m_movto4Browse->AfterInsert = [this](TTabela& t) { m_eventos.TabelaMovto4BrowseAfterInsert(t); };
  m_movto5PlanSaudeBrowse->AfterInsert = [this](TTabela& t) { m_eventos.TabelaMovto5PlanSaudeBrowseAfterInsert(t); };
  m_movto1->BeforeDelete = [this](TTabela& t) { return m_eventos.TabelaMovto1BeforeDelete(t); };
  m_movto3->BeforeDelete = [this](TTabela& t) { return m_eventos.TabelaMovto3BeforeDelete(t); };
  m_movto4->BeforeDelete = [this](TTabela& t) { return m_eventos.TabelaMovto4BeforeDelete(t); };
  m_movto1->BeforeUpdateRecord = [this](const TAlteracao& a) { m_eventos.DSProviderMovto1BeforeUpdateRecord(a); };
  m_movto2->BeforeUpdateRecord = [this](const TAlteracao& a) { m_eventos.DSProviderMovto2BeforeUpdateRecord(a); };
  m_movto3->BeforeUpdateRecord = [this](const TAlteracao& a) { m_eventos.DSProviderMovto3BeforeUpdateRecord(a); };
  m_movto4->BeforeUpdateRecord = [this](const TAlteracao& a) { m_eventos.DSProviderMovto4BeforeUpdateRecord(a); };
  m_valeTransporteBrowse->BeforeUpdateRecord = [this](const TAlteracao& a) {
    m_eventos.DSProviderValeTransporteBrowseBeforeUpdateRecord(a);
  };
  m_movtoGPS->BeforeUpdateRecord = [this](const TAlteracao& a) { m_eventos.DSProviderMovtoGPSBeforeUpdateRecord(a); };
  m_movto4Browse->BeforeUpdateRecord = [this](const TAlteracao& a) { m_eventos.DSProviderMovto4BrowseBeforeUpdateRecord(a); };
  m_movto4Browse->DefineValidador(QStringLiteral("CPFBENEF"),
                                  [this](const QVariant& v) { m_eventos.TabelaMovto4BrowseCPFBENEFValidate(*m_movto4Browse, v); });
  m_movto4Browse->DefineValidador(QStringLiteral("INFOPGTO_DTPGTO"),
                                  [this](const QVariant& v) { m_eventos.TabelaMovto4BrowseINFOPGTO_DTPGTOValidate(v); });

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


TTabelasDoMovimento::~TTabelasDoMovimento() = default;

bool ReabreNoId(TTabela& tabela, TTabelaDePesquisa* pesquisa, const QVariant& id) {
  tabela.Fecha();
  tabela.DefineParametro(QStringLiteral("IDMovimento"), id);
  tabela.Abre();
  if (pesquisa) {
    pesquisa->Fecha();
    pesquisa->Clona();
  }
  return !tabela.Vazia();
}

bool ReabreBrowse(TTabela& browse, TTabelaDePesquisa* pesquisa, bool voltaAoRegistro) {
  const int registro = browse.Ativa() ? browse.Linha() : -1;
  browse.Fecha();
  browse.Abre();
  if (voltaAoRegistro && registro > 0 && registro < browse.Quantidade()) browse.MoveParaLinha(registro);
  if (pesquisa && !pesquisa->Ativa()) pesquisa->Clona();
  return !browse.Vazia();
}

void PoeEmEdicao(TTabela& tabela) {
  if (!tabela.EmEdicao() && !tabela.EmInsercao()) tabela.Edita();
}

void TTabelasDoMovimento::RelerAposDesfazer() {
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

