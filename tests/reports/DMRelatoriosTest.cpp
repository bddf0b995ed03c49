#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

#include "DialogosRoteirizados.h"
#include "FolhaDeTeste.h"
#include "datamodules/ConsultasDaEmpresa.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Globais.h"
#include "foundation/Moeda.h"
#include "registers/CadEmpresa.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/SessaoSemJanela.h"
#include "reports/ArquivoRAIS.h"
#include "reports/ModelosDoPrograma.h"
#include "reports/NomesNoModelo.h"
#include "reports/MotorDoRelatorio.h"
#include "reports/myfunctions.h"
#include "reports/TermoDeRescisao.h"
#include "reports/uDMRelatorios.h"

namespace {

// The February 2024 payroll opened in this process as the program opens a
// company; each case changes the company inside a transaction it rolls back.
class DMRelatorios_ : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    PastaDaFolhaDeTeste();
    RegistraCamadaDeRegistros();
    RegistraDMRelatorios();
    dialogosDaSuite = std::make_unique<TDialogosRoteirizados>();
    sessao = AbreAEmpresaDaFolhaDeTeste();
    CriaDMRelatorios();
  }
  static void TearDownTestSuite() {
    DestroiDMRelatorios();
    sessao.reset();
    dialogosDaSuite.reset();
  }

  DMRelatorios_() {
    Empresa().IniciaTransacao();
    DataAtual = QDate(2024, 2, 29);
    dialogosDaSuite->Limpa();
  }
  ~DMRelatorios_() override {
    DMRelatorios().LimpaDataSets();
    Empresa().Desfaz();
  }

  static TConexao& Empresa() { return DMDaEmpresa().ConnectionDaEmpresa(); }
  static TDMRelatorios& Dm() { return DMRelatorios(); }
  static void Sql(const QString& sql, const QVariantList& parametros = {}) { Empresa().Executa(sql, parametros); }
  static int Id(const QString& codigo) {
    return Empresa().Valor(QStringLiteral("SELECT IDFUNCIONARIO FROM TRABALHADOR WHERE CODIGO = ?"), {codigo}).toInt();
  }
  // A column of every row the dataset walks, as text.
  static QStringList Coluna(TConjuntoDoRelatorio& c, const QString& coluna) {
    QStringList valores;
    for (c.Primeiro(); !c.Fim(); c.Proximo()) valores << c.Valor(coluna).toString().trimmed();
    return valores;
  }
  void Analitica(const QString& tipo = QStringLiteral("N"), const QString& departamento = QString(),
                 const QString& modelo = QStringLiteral("Folha Analitica - Normal")) {
    Dm().ListaFolhaAnalitica(QStringLiteral("100"), QStringLiteral("199"), QDate(2024, 2, 1), QDate(2024, 2, 29), tipo,
                             departamento, {}, modelo);
  }

  static inline std::unique_ptr<TDialogosRoteirizados> dialogosDaSuite;
  static inline std::unique_ptr<TSessaoSemJanela> sessao;
};

// A report's amounts are money taken exactly from the stored numbers, at
// every scale money holds, whatever double the driver passes them through. A
// Null stays Null; more decimals than money has, or an amount beyond it,
// keep their exact text.
TEST_F(DMRelatorios_, ValoresNumericosChegamComoMoedaExata) {
  const struct {
    const char* tipo;
    const char* texto;
    bool moeda;
  } casos[] = {{"NUMERIC(18,2)", "4.35", true},           {"NUMERIC(18,2)", "-8.07", true},
               {"NUMERIC(18,2)", "98765432109.87", true}, {"NUMERIC(18,2)", "-0.01", true},
               {"NUMERIC(15,2)", "0.00", true},           {"NUMERIC(9,3)", "1.005", true},
               {"NUMERIC(9,4)", "-12.3456", true},        {"NUMERIC(18,6)", "1.234567", false},
               {"NUMERIC(18,2)", "9000000000000000.00", false}};
  QStringList colunas;
  QVariantList parametros;
  for (const auto& c : casos) {
    colunas << QStringLiteral("CAST(CAST(? AS VARCHAR(30)) AS %1)").arg(QLatin1String(c.tipo));
    parametros << QString::fromLatin1(c.texto);
  }
  TConjuntoDoRelatorio conjunto(QStringLiteral("Numeros"));
  conjunto.Abre(Empresa(),
                QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
                    QStringLiteral(", CAST(NULL AS NUMERIC(18,2)) FROM RDB$DATABASE"),
                parametros);
  conjunto.Primeiro();
  ASSERT_FALSE(conjunto.Fim());
  for (int i = 0; i < int(std::size(casos)); ++i) {
    SCOPED_TRACE(casos[i].texto);
    const QVariant valor = conjunto.Valor(i);
    if (casos[i].moeda) {
      ASSERT_EQ(valor.typeId(), qMetaTypeId<Moeda>());
      EXPECT_EQ(valor.value<Moeda>(), *Moeda::DeTexto(QString::fromLatin1(casos[i].texto)));
    } else {
      EXPECT_EQ(valor.toString(), QString::fromLatin1(casos[i].texto));
    }
  }
  EXPECT_TRUE(conjunto.Valor(int(std::size(casos))).isNull());
}

TEST_F(DMRelatorios_, FolhaAnaliticaLigaFeriasAosLancamentosEPodaOsTrabalhadoresSemLancamentos) {
  // A fourth worker in the range with nothing in the month, and a vacation of 101.
  Sql(QStringLiteral("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, ADMISSAO) VALUES (9104, '104', 'SEM MOVIMENTO', '2020-01-01')"));
  Sql(QStringLiteral("INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, TIPOMOVTO, DATA, AQUISITIVO_INI, AQUISITIVO_FIM) "
                     "VALUES (9001, ?, 'F', '2024-02-10', '2022-01-01', '2022-12-31')"),
      {Id(QStringLiteral("101"))});
  Analitica();
  EXPECT_EQ(Coluna(Dm().ClientDataSet4, QStringLiteral("CODIGO")), QStringList({"101", "102", "103"}));
  // The vacation rows follow the entries' worker.
  Dm().ClientDataSet1.Primeiro();
  ASSERT_EQ(Dm().ClientDataSet1.Valor(QStringLiteral("CODIGO")).toString().trimmed(), QStringLiteral("101"));
  EXPECT_EQ(Coluna(Dm().ClientDataSet2, QStringLiteral("AQUISITIVO_INI")), QStringList({"2022-01-01"}));
  Dm().ClientDataSet1.Localiza({QStringLiteral("CODIGO")}, {QStringLiteral("102")});
  EXPECT_TRUE(Coluna(Dm().ClientDataSet2, QStringLiteral("AQUISITIVO_INI")).isEmpty());

  // The notice letters print one page per worker: the entries hang from pipeline 4.
  Analitica(QStringLiteral("N"), QString(), QStringLiteral("RESCISAO - AVISO PREVIO EMPREGADOR"));
  EXPECT_EQ(Dm().ClientDataSet1.Mestre(), &Dm().ClientDataSet4);
  EXPECT_TRUE(Dm().ClientDataSet1.TemColuna(QStringLiteral("CIDADE")));
  EXPECT_FALSE(Dm().ClientDataSet1.TemColuna(QStringLiteral("IDMOVTO1")));
  // The annual vacation listing turns the link around.
  Analitica(QStringLiteral("N"), QString(), QStringLiteral("folha de ferias - listagem anual"));
  EXPECT_EQ(Dm().ClientDataSet1.Mestre(), &Dm().ClientDataSet2);
  EXPECT_EQ(Dm().ClientDataSet2.Mestre(), nullptr);
}

// The entries are read in no order and put in order by the program: the
// order must be the one the engine gives ORDER BY F.NOME, F.IDFUNCIONARIO,
// Movto1.DATA, Eventos.TIPO DESC, Movto1.IDMOVTO1, with its collation and its
// Nulls: a worker without a name first, two workers of one name by their
// keys (here against their codes), a day's credits before its debits and an
// entry whose event is gone after both.
TEST_F(DMRelatorios_, FolhaAnaliticaNaOrdemDoNomeDaChaveDoDiaEDoTipo) {
  const QString trabalhador = QStringLiteral(
      "INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, ADMISSAO) VALUES (?, ?, ?, '2020-01-01')");
  Sql(trabalhador, {9206, QStringLiteral("105"), QStringLiteral("ANA MESMO NOME")});
  Sql(trabalhador, {9205, QStringLiteral("106"), QStringLiteral("ANA MESMO NOME")});
  Sql(trabalhador, {9204, QStringLiteral("107"), QVariant(QMetaType(QMetaType::QString))});
  Sql(trabalhador, {9203, QStringLiteral("108"), QStringLiteral("ana minúscula")});
  const QString lancamento = QStringLiteral(
      "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, VALOR, TIPO) "
      "VALUES (?, ?, '202402', 'N', ?, ?, 10, 'P')");
  const QVariant credito = Empresa().Valor(QStringLiteral("SELECT MIN(IDEVENTO) FROM EVENTOS WHERE TIPO = 'P'"));
  const QVariant debito = Empresa().Valor(QStringLiteral("SELECT MIN(IDEVENTO) FROM EVENTOS WHERE TIPO = 'D'"));
  ASSERT_TRUE(credito.isValid() && debito.isValid());
  const QVariant semEvento = 987654;
  int chave = 90300;
  for (const int id : {9206, 9205, 9204, 9203}) {
    // Keys against the order they must come in: the program cannot lean on them.
    Sql(lancamento, {++chave, id, QDate(2024, 2, 20), semEvento});
    Sql(lancamento, {++chave, id, QDate(2024, 2, 20), debito});
    Sql(lancamento, {++chave, id, QDate(2024, 2, 20), credito});
    Sql(lancamento, {++chave, id, QDate(2024, 2, 5), debito});
    Sql(lancamento, {++chave, id, QDate(2024, 2, 5), debito});
  }
  // The receipts' rows: the sheet's leave the informative events out.
  Analitica(QStringLiteral("N"), QString(), QStringLiteral("Recibo Mensal Form. Verde"));
  const QStringList lidos = Coluna(Dm().ClientDataSet1, QStringLiteral("IDMOVTO1"));
  const QSet<QString> doConjunto(lidos.begin(), lidos.end());
  QStringList esperados;
  TConsulta q = Empresa().Executa(QStringLiteral(
      "SELECT M.IDMOVTO1 FROM MOVTO1 M JOIN TRABALHADOR F ON F.IDFUNCIONARIO = M.IDFUNCIONARIO "
      "LEFT JOIN EVENTOS E ON E.IDEVENTO = M.IDEVENTO ORDER BY F.NOME, F.IDFUNCIONARIO, M.DATA, E.TIPO DESC, M.IDMOVTO1"));
  while (q.next())
    if (doConjunto.contains(q.value(0).toString())) esperados << q.value(0).toString();
  EXPECT_EQ(lidos, esperados);
  // The new workers' entries are there, the one without a name first.
  EXPECT_EQ(lidos.mid(0, 5), QStringList({"90314", "90315", "90313", "90312", "90311"}));
  const int anaDaChaveMenor = int(lidos.indexOf(QStringLiteral("90309")));
  const int anaDaChaveMaior = int(lidos.indexOf(QStringLiteral("90304")));
  EXPECT_GE(anaDaChaveMenor, 0);
  EXPECT_LT(anaDaChaveMenor, anaDaChaveMaior);
  // The workers' own list keeps its order by name and code.
  const QStringList codigos = Coluna(Dm().ClientDataSet4, QStringLiteral("CODIGO"));
  EXPECT_LT(codigos.indexOf(QStringLiteral("105")), codigos.indexOf(QStringLiteral("106")));
}

TEST_F(DMRelatorios_, DepartamentoPeloComecoDoCodigoEDesligamentoPeloTipo) {
  Sql(QStringLiteral("INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME) VALUES (91, '10', 'VENDAS')"));
  Sql(QStringLiteral("INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME) VALUES (92, '11', 'COMPRAS')"));
  Sql(QStringLiteral("INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME) VALUES (93, '2', 'FABRICA')"));
  Sql(QStringLiteral("UPDATE TRABALHADOR SET IDDEPARTAMENTO = 91 WHERE CODIGO = '101'"));
  Sql(QStringLiteral("UPDATE TRABALHADOR SET IDDEPARTAMENTO = 92 WHERE CODIGO = '102'"));
  Sql(QStringLiteral("UPDATE TRABALHADOR SET IDDEPARTAMENTO = 93 WHERE CODIGO = '103'"));
  Analitica(QStringLiteral("N"), QStringLiteral(" 1 "));
  EXPECT_EQ(Coluna(Dm().ClientDataSet4, QStringLiteral("CODIGO")), QStringList({"101", "102"}));
  const QStringList departamentos = Coluna(Dm().ClientDataSet3, QStringLiteral("Departamento"));
  EXPECT_EQ(QSet<QString>(departamentos.begin(), departamentos.end()), QSet<QString>({"10", "11"}));

  // A termination held as the zero date is no termination; one before the
  // month leaves the worker out; type R takes only the month's terminations.
  Sql(QStringLiteral("UPDATE TRABALHADOR SET DESLIGAMENTODTDESLIG = '1899-12-30' WHERE CODIGO = '101'"));
  Sql(QStringLiteral("UPDATE TRABALHADOR SET DESLIGAMENTODTDESLIG = '2024-01-31' WHERE CODIGO = '102'"));
  Sql(QStringLiteral("UPDATE TRABALHADOR SET DESLIGAMENTODTDESLIG = '2024-02-29' WHERE CODIGO = '103'"));
  Analitica();
  EXPECT_EQ(Coluna(Dm().ClientDataSet4, QStringLiteral("CODIGO")), QStringList({"101", "103"}));
  Analitica(QStringLiteral("R"));
  EXPECT_TRUE(Dm().ClientDataSet1.Vazia()) << "no R entries";
  Analitica(QString());
  EXPECT_EQ(Coluna(Dm().ClientDataSet4, QStringLiteral("CODIGO")), QStringList({"101", "103"}));
}

TEST_F(DMRelatorios_, FichaDeRegistroFiltraOHistoricoEDependentesTemIdade) {
  const int id = Id(QStringLiteral("101"));
  Sql(QStringLiteral("INSERT INTO FUNCIONARIOS2 (IDFUNCIONARIOS2, IDFUNCIONARIO, OCORRENCIA, DATA) VALUES (9001, ?, 1, '2023-01-31')"), {id});
  Sql(QStringLiteral("INSERT INTO FUNCIONARIOS2 (IDFUNCIONARIOS2, IDFUNCIONARIO, OCORRENCIA, DATA) VALUES (9002, ?, 2, '2023-05-31')"), {id});
  Sql(QStringLiteral("INSERT INTO FUNCIONARIOS2 (IDFUNCIONARIOS2, IDFUNCIONARIO, OCORRENCIA, DATA) VALUES (9003, ?, 3, '2023-07-31')"), {id});
  Dm().ListaFuncionarios(QStringLiteral("Funcionarios - Ficha de Registro"), QStringLiteral("101"), QDate(2024, 2, 1),
                         QDate(2024, 2, 29), QStringLiteral("101"), QString());
  ASSERT_EQ(Dm().ClientDataSet1.QuantidadeVisivel(), 1);
  Dm().ClientDataSet1.Primeiro();
  TFunctions funcoes;
  EXPECT_EQ(funcoes.CallMethod(QStringLiteral("FILTRAHISTFUNCIONARIO"), {2}).toInt(), 2);
  EXPECT_EQ(Coluna(Dm().ClientDataSet3, QStringLiteral("OCORRENCIA")), QStringList({"2"}));
  EXPECT_EQ(funcoes.CallMethod(QStringLiteral("FILTRAHISTFUNCIONARIO"), {3}).toInt(), 3);
  EXPECT_EQ(Coluna(Dm().ClientDataSet2, QStringLiteral("OCORRENCIA")), QStringList({"3"}));
  EXPECT_EQ(Coluna(Dm().ClientDataSet3, QStringLiteral("OCORRENCIA")), QStringList({"2"})) << "the other stays";

  // After the printout the three datasets are as new.
  Dm().LimpaDataSets();
  for (TConjuntoDoRelatorio* c : {&Dm().ClientDataSet1, &Dm().ClientDataSet2, &Dm().ClientDataSet3}) {
    EXPECT_FALSE(c->Aberto());
    EXPECT_TRUE(c->Colunas().empty());
    EXPECT_FALSE(c->TemFiltro());
    EXPECT_EQ(c->Mestre(), nullptr);
    EXPECT_TRUE(c->Ordem().isEmpty());
  }

  // Dependants born by the last day, with their age at the working date.
  Sql(QStringLiteral("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, DTNASCTO) VALUES (9001, ?, 'NASCEU NO ULTIMO DIA', '2024-02-29')"), {id});
  Sql(QStringLiteral("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, DTNASCTO) VALUES (9002, ?, 'DEZ ANOS', '2014-02-28')"), {id});
  Sql(QStringLiteral("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, DTNASCTO) VALUES (9003, ?, 'DEPOIS', '2024-03-01')"), {id});
  Dm().ListaFuncionarios(QStringLiteral("Funcionarios - Filhos e Dependentes"), QStringLiteral("101"), QDate(2024, 2, 1),
                         QDate(2024, 2, 29), QStringLiteral("101"), QString());
  QStringList dependentes;
  for (Dm().ClientDataSet1.Primeiro(); !Dm().ClientDataSet1.Fim(); Dm().ClientDataSet1.Proximo())
    dependentes << Dm().ClientDataSet1.Valor(QStringLiteral("NMDEP")).toString() + ":" +
                       Dm().ClientDataSet1.Valor(QStringLiteral("Idade")).toString();
  dependentes.sort();
  EXPECT_EQ(dependentes, QStringList({"DEZ ANOS:10", "NASCEU NO ULTIMO DIA:0"}));
  EXPECT_EQ(Dm().ClientDataSet1.NomeDaColuna(0), QStringLiteral("NomeFuncionario"));
}

TEST_F(DMRelatorios_, InformeSomaAsFeriasPagasSoPelosEventosDeFerias) {
  const int id = Id(QStringLiteral("103"));
  const QVariant evento969 = Empresa().Valor(QStringLiteral("SELECT IDEVENTO FROM EVENTOS WHERE CODIGO = 969"));
  const QVariant evento1 = Empresa().Valor(QStringLiteral("SELECT IDEVENTO FROM EVENTOS WHERE CODIGO = 1"));
  ASSERT_TRUE(evento969.isValid());
  const QString insere = QStringLiteral(
      "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, VALOR, TIPO, IRRF) "
      "VALUES (?, ?, '202403', 'G', '2024-03-31', ?, CAST(CAST(? AS VARCHAR(20)) AS NUMERIC(18,2)), 'P', 'S')");
  Sql(insere, {90001, id, evento969, QStringLiteral("100.10")});
  Sql(insere, {90002, id, evento1, QStringLiteral("50.05")});
  Dm().ListaInformeRendimentos(QString(), QString(), QDate(2024, 1, 1), QDate(2024, 12, 31), QString(), QString());
  ASSERT_TRUE(Dm().ClientDataSet1.Localiza({QStringLiteral("CODIGO")}, {QStringLiteral("103")}));
  EXPECT_EQ(Dm().ClientDataSet1.Valor(QStringLiteral("mBCalcMar")).value<Moeda>(), *Moeda::DeTexto(QStringLiteral("100.10")));
  // The year's total is the months' sum: the payment month's other entry,
  // which no month prints, is not in it either.
  EXPECT_EQ(Dm().ClientDataSet1.Valor(QStringLiteral("mBCalcTotal")).value<Moeda>(),
            *Moeda::DeTexto(QStringLiteral("1600.10")));
  EXPECT_EQ(Dm().ClientDataSet1.Valor(QStringLiteral("mCalculMar")).toString(), QStringLiteral("x"));
  EXPECT_TRUE(dialogosDaSuite->Mensagens.isEmpty()) << qPrintable(dialogosDaSuite->Mensagens.join('\n'));
}

// Cash basis: a vacation paid in January and enjoyed in February and March
// has its whole social security in January, beside its income and its tax;
// the shares its months worked out are not counted again.
TEST_F(DMRelatorios_, InformePoeOINSSDasFeriasNoMesDoPagamento) {
  const int id = Id(QStringLiteral("103"));
  const auto evento = [](int codigo) {
    return Empresa().Valor(QStringLiteral("SELECT IDEVENTO FROM EVENTOS WHERE CODIGO = ?"), {codigo});
  };
  const auto inss = [] {
    Dm().ListaInformeRendimentos(QString(), QString(), QDate(2024, 1, 1), QDate(2024, 12, 31), QString(), QString());
    EXPECT_TRUE(Dm().ClientDataSet1.Localiza({QStringLiteral("CODIGO")}, {QStringLiteral("103")}));
    QList<Moeda> meses;
    for (const char* mes : {"Jan", "Fev", "Mar"})
      meses << Dm().ClientDataSet1.Valor(QStringLiteral("mINSS") + QLatin1String(mes)).value<Moeda>();
    return meses;
  };
  const QList<Moeda> antes = inss();
  const QString insere = QStringLiteral(
      "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, SUBTIPOMOVTO, DATA, IDEVENTO, VALOR, TIPO) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, CAST(CAST(? AS VARCHAR(20)) AS NUMERIC(18,2)), 'D')");
  for (const QVariantList& l : QList<QVariantList>{
           {90021, id, "202402", "F", "F", QDate(2024, 2, 29), evento(923), "454.43"},
           {90022, id, "202402", "F", "F", QDate(2024, 3, 31), evento(923), "481.08"},
           {90023, id, "202402", "N", "F", QDate(2024, 2, 29), evento(926), "454.43"},
           {90024, id, "202403", "N", "F", QDate(2024, 3, 31), evento(926), "481.08"},
           {90025, id, "202401", "G", "G", QDate(2024, 1, 30), evento(971), "935.51"}})
    Sql(insere, l);
  const QList<Moeda> depois = inss();
  ASSERT_EQ(depois.size(), 3);
  EXPECT_EQ(depois.at(0) - antes.at(0), *Moeda::DeTexto(QStringLiteral("935.51")));
  EXPECT_EQ(depois.at(1), antes.at(1));
  EXPECT_EQ(depois.at(2), antes.at(2));
}

// A vacation's social security crossing into the next month is dated there
// but is the vacation's: its receipt has every entry of its competence, and
// the next month's vacation listing none of them.
TEST_F(DMRelatorios_, FeriasTemTodosOsLancamentosDaSuaCompetencia) {
  const int id = Id(QStringLiteral("102"));
  const QVariant evento923 = Empresa().Valor(QStringLiteral("SELECT IDEVENTO FROM EVENTOS WHERE CODIGO = 923"));
  ASSERT_TRUE(evento923.isValid());
  const QString insere = QStringLiteral(
      "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, VALOR, TIPO) "
      "VALUES (?, ?, '202402', 'F', ?, ?, CAST(CAST(? AS VARCHAR(20)) AS NUMERIC(18,2)), 'D')");
  Sql(insere, {90011, id, QDate(2024, 2, 29), evento923, QStringLiteral("454.43")});
  Sql(insere, {90012, id, QDate(2024, 3, 1), evento923, QStringLiteral("481.08")});
  Analitica(QStringLiteral("F"));
  EXPECT_EQ(Coluna(Dm().ClientDataSet1, QStringLiteral("VALOR")), QStringList({"454.43", "481.08"}));
  EXPECT_EQ(Coluna(Dm().ClientDataSet3, QStringLiteral("mSoma")), QStringList{"935.51"});
  Dm().ListaFolhaAnalitica(QStringLiteral("100"), QStringLiteral("199"), QDate(2024, 3, 1), QDate(2024, 3, 31),
                           QStringLiteral("F"), QString(), {}, QStringLiteral("Folha Analitica - Normal"));
  EXPECT_TRUE(Coluna(Dm().ClientDataSet1, QStringLiteral("VALOR")).isEmpty());
  Sql(QStringLiteral("DELETE FROM MOVTO1 WHERE IDMOVTO1 IN (90011, 90012)"));
}

// A month a vacation crosses carries the vacation's share (sub-type "F":
// its bases 965 to 967, and its social security 926 shown and given back by
// 968): the analytic sheet's columns and its summary add only the month's
// own pay and discounts. A termination's vacation pay (sub-type "F" of its
// own type) is pay and stays.
TEST_F(DMRelatorios_, FolhaAnaliticaDeixaDeForaOsInformativosEAParteDasFerias) {
  const int id = Id(QStringLiteral("101"));
  const QString insere = QStringLiteral(
      "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, SUBTIPOMOVTO, DATA, IDEVENTO, VALOR, TIPO) "
      "SELECT ?, ?, '202402', ?, ?, DATE '2024-02-20', IDEVENTO, CAST(CAST(? AS VARCHAR(20)) AS NUMERIC(18,2)), ? "
      "FROM EVENTOS WHERE CODIGO = ?");
  const struct {
    int evento;
    const char* tipoMovto;
    const char* subTipo;
    const char* valor;
    const char* tipo;
  } linhas[] = {{965, "N", "F", "2500.00", "P"}, {966, "N", "F", "833.33", "P"}, {967, "N", "F", "3333.33", "D"},
                {926, "N", "F", "293.41", "D"},  {968, "N", "F", "293.41", "P"}, {947, "R", "F", "250.00", "P"}};
  int chave = 90100;
  for (const auto& l : linhas)
    Sql(insere, {++chave, id, QString::fromLatin1(l.tipoMovto), QString::fromLatin1(l.subTipo),
                 QString::fromLatin1(l.valor), QString::fromLatin1(l.tipo), l.evento});
  const auto eventos = [] {
    QStringList codigos = Coluna(Dm().ClientDataSet1, QStringLiteral("Evento"));
    codigos.removeDuplicates();
    return codigos;
  };
  const QStringList daParteDasFerias{"926", "965", "966", "967", "968"};
  Analitica();
  for (const QString& codigo : eventos()) EXPECT_FALSE(daParteDasFerias.contains(codigo)) << qPrintable(codigo);
  for (const QString& codigo : Coluna(Dm().ClientDataSet3, QStringLiteral("Evento")))
    EXPECT_FALSE(daParteDasFerias.contains(codigo)) << qPrintable(codigo);
  Sql(QStringLiteral("UPDATE TRABALHADOR SET DESLIGAMENTODTDESLIG = '2024-02-29' WHERE CODIGO = '101'"));
  Analitica(QStringLiteral("R"));
  EXPECT_TRUE(eventos().contains(QStringLiteral("947")));
  // Other printouts of the same rows still see them.
  Analitica(QStringLiteral("N"), QString(), QStringLiteral("Recibo Mensal Form. Verde"));
  EXPECT_TRUE(eventos().contains(QStringLiteral("965")));
}

TEST_F(DMRelatorios_, ModelosVariaveisDaEmpresaEEditorSoNaPastaDosModelos) {
  EXPECT_EQ(&Dm().RelatorioDoModelo(QStringLiteral("Recibo Matricial - 80 colunas")), &Dm().relReport2);
  EXPECT_EQ(&Dm().RelatorioDoModelo(QStringLiteral("Recibo matricial - 80 colunas")), &Dm().relReport1);
  EXPECT_TRUE(Dm().relReport2.DotMatrixReport);
  EXPECT_EQ(TDMRelatorios::ArquivoDoModelo(QStringLiteral("X")), BDPrincipal().PastaBase + QStringLiteral("Relatorios/X.REL"));
  // The shipped template came with the folder.
  EXPECT_TRUE(QFile::exists(TDMRelatorios::ArquivoDoModelo(QStringLiteral("Eventos - Normal"))));
  const QStringList eventos = Dm().ListaModelosRelatorio(QStringLiteral("Eventos - *.REL"), QStringLiteral("Eventos - Normal.REL"));
  EXPECT_EQ(eventos, QStringList({"Eventos - Normal"}));
  EXPECT_EQ(TDMRelatorios::IndiceDoModeloPadrao({"a", "B", "c"}, QStringLiteral("C.REL")), 2);
  EXPECT_EQ(TDMRelatorios::IndiceDoModeloPadrao({"a", "B"}, QStringLiteral("z.REL")), 0);
  EXPECT_EQ(TDMRelatorios::IndiceDoModeloPadrao({}, QStringLiteral("z.REL")), -1);

  for (const char* nome : {"../fora.REL", "sub/dentro.REL", "", "..\\x.REL"}) {
    dialogosDaSuite->Limpa();
    Dm().DesenhaRelatorio(QString::fromUtf8(nome));
    ASSERT_EQ(dialogosDaSuite->Mensagens.size(), 1) << nome;
    EXPECT_TRUE(dialogosDaSuite->Mensagens.first().startsWith(QStringLiteral("Erro: o modelo deve ser"))) << nome;
  }
  EXPECT_FALSE(QFile::exists(BDPrincipal().PastaBase + QStringLiteral("fora.REL")));

  TClssCadEmpresa& empresa = EmpresaAtual();
  const QString cnpj = empresa.CPF_CNPJ, cei = empresa.COD_CEI, tipo = empresa.Perfil.TipoIdentificador;
  empresa.CPF_CNPJ = QStringLiteral("12345678000195");
  empresa.COD_CEI = QStringLiteral("123456789012");
  empresa.Perfil.TipoIdentificador = QStringLiteral("1");
  Dm().DefineVariaveisEmpresa();
  EXPECT_EQ(Dm().relReport1.Variavel(QStringLiteral("mCNPJCEIEmpresa")).toString(), QStringLiteral(" CNPJ:12345678000195"));
  EXPECT_EQ(Dm().relReport2.Variavel(QStringLiteral("mCNPJCEIEmpresaSoNumeros")).toString(), QStringLiteral("12345678000195"));
  empresa.Perfil.TipoIdentificador = QStringLiteral("3");
  Dm().DefineVariaveisEmpresa();
  EXPECT_EQ(Dm().relReport1.Variavel(QStringLiteral("mCNPJCEIEmpresa")).toString(), QStringLiteral(" CEI:123456789012"));
  EXPECT_EQ(Dm().relReport1.Variavel(QStringLiteral("mCNPJEmpresa")).toString(), QStringLiteral("12345678000195"));
  empresa.CPF_CNPJ = cnpj;
  empresa.COD_CEI = cei;
  empresa.Perfil.TipoIdentificador = tipo;
}


// A printout that only its template reads keeps, of the entries' few hundred
// columns, those the template names and those the builder walks: the same
// rows in the same order, every named column as the whole read gives it, the
// entries' formulas (named by no shipped template) Null. The city is looked
// up for a template that names it, and left blank for one that does not.
TEST_F(DMRelatorios_, SoAsColunasQueOModeloNomeiaEACidadeSoParaQuemANomeia) {
  const QString recibo = QStringLiteral("Recibo Mensal Form. Verde");
  const std::optional<QSet<QString>> nomes = NomesNoModelo(TDMRelatorios::ArquivoDoModelo(recibo));
  ASSERT_TRUE(nomes.has_value());
  EXPECT_TRUE(nomes->contains(QStringLiteral("DESCRICAOEVENTO")));
  EXPECT_FALSE(nomes->contains(QStringLiteral("COMOCALCULOU")));
  EXPECT_FALSE(NomesNoModelo(TDMRelatorios::ArquivoDoModelo(QStringLiteral("Nao Existe"))).has_value());

  const auto linhas = [&](bool soDoModelo) {
    Dm().LeSoAsColunasDoModelo(soDoModelo ? nomes : std::nullopt);
    Analitica(QStringLiteral("N"), QString(), recibo);
    Dm().LeSoAsColunasDoModelo(std::nullopt);
    TConjuntoDoRelatorio& c = Dm().ClientDataSet1;
    std::vector<QVariantList> valores;
    for (c.Primeiro(); !c.Fim(); c.Proximo()) valores.push_back(c.Dados()->Valores(c.Linha()));
    return valores;
  };
  const auto ComoTexto = [](const QVariant& v) {
    if (v.isNull()) return QStringLiteral("<nulo>");
    return v.typeId() == qMetaTypeId<Moeda>() ? v.value<Moeda>().Texto(4, QLatin1Char('.')) : v.toString();
  };
  const std::vector<QVariantList> inteiras = linhas(false);
  const QStringList colunas = Dm().ClientDataSet1.NomesDasColunas();
  const std::vector<QVariantList> doModelo = linhas(true);
  EXPECT_EQ(Dm().ClientDataSet1.NomesDasColunas(), colunas);
  ASSERT_EQ(doModelo.size(), inteiras.size());
  ASSERT_GE(inteiras.size(), size_t(9));
  const int formula = int(colunas.indexOf(QStringLiteral("COMOCALCULOU")));
  ASSERT_GE(formula, 0);
  bool algumaFormula = false;
  for (size_t l = 0; l < inteiras.size(); ++l) {
    algumaFormula = algumaFormula || !inteiras[l].at(formula).toString().trimmed().isEmpty();
    EXPECT_TRUE(doModelo[l].at(formula).isNull()) << l;
    for (int c = 0; c < colunas.size(); ++c) {
      if (nomes->contains(colunas.at(c).toUpper()) || colunas.at(c) == QLatin1String("IDMOVTO1")) {
        EXPECT_EQ(ComoTexto(doModelo[l].at(c)), ComoTexto(inteiras[l].at(c))) << l << " " << qPrintable(colunas.at(c));
      }
    }
  }
  EXPECT_TRUE(algumaFormula) << "the month's entries keep how they were calculated";

  // The city's name comes from the main file's table, written here and undone.
  struct TCidadeDoTeste {
    TConexao& Principal = DMPrincipal().ConnectionPrincipal();
    TCidadeDoTeste() {
      Principal.IniciaTransacao();
      Principal.Executa(QStringLiteral("INSERT INTO CIDADES (IDCIDADE, CODCIDADE, NOME, UF) "
                                       "VALUES (-9901, '9999901', 'CIDADE DO TESTE', 'SP')"));
    }
    ~TCidadeDoTeste() { Principal.Desfaz(); }
  } cidadeDoTeste;
  const QString cidade = AchaNomeMunicipio(9999901);
  ASSERT_EQ(cidade.trimmed(), QStringLiteral("CIDADE DO TESTE"));
  Sql(QStringLiteral("UPDATE TRABALHADOR SET ENDERECO_BRASIL_CODMUNIC = '9999901' WHERE CODIGO = '101'"));
  const auto cidades = [&](const QSet<QString>& nomesDoModelo) {
    Dm().LeSoAsColunasDoModelo(nomesDoModelo);
    Analitica(QStringLiteral("N"), QString(), recibo);
    Dm().LeSoAsColunasDoModelo(std::nullopt);
    QSet<QString> vistas;
    for (const QString& c : Coluna(Dm().ClientDataSet1, QStringLiteral("CIDADE"))) vistas.insert(c);
    return vistas;
  };
  EXPECT_TRUE(cidades({QStringLiteral("CIDADE")}).contains(cidade.trimmed()));
  EXPECT_EQ(cidades({QStringLiteral("NOME")}), QSet<QString>({QString()}));
}

// Each template the program ships reads only the columns its printout's
// builder gives: a name the data lack is caught here, whatever the month holds.
TEST_F(DMRelatorios_, ModelosDoProgramaLeemSoOQueSeusDadosTem) {
  TDMRelatorios& dm = DMRelatorios();
  const QDate inicio(2024, 2, 1), fim(2024, 2, 29);
  const QStringList modelos = ModelosDoPrograma();
  ASSERT_GE(modelos.size(), 19);
  for (QString modelo : modelos) {
    modelo.chop(4);  // ".REL"
    if (modelo.startsWith(QLatin1String("Eventos")))
      dm.ListaEventos();
    else if (modelo.startsWith(QLatin1String("Departamentos")))
      dm.ListaDepartamentos();
    else if (modelo.startsWith(QLatin1String("Funcionarios")) || modelo.startsWith(QLatin1String("Filhos")) ||
             modelo.startsWith(QLatin1String("Documentacao")))
      dm.ListaFuncionarios(modelo, QStringLiteral("101"), inicio, fim, QStringLiteral("103"), QString());
    else if (modelo.startsWith(QLatin1String("Folha Sintetica")))
      dm.ListaFolhaSintetica(QStringLiteral("101"), QStringLiteral("103"), inicio, fim, QStringLiteral("N"), QString(), QString());
    else if (modelo.startsWith(QLatin1String("Folha Contabil")))
      dm.ListaFolhaContabil(QStringLiteral("101"), QStringLiteral("103"), inicio, fim, QStringLiteral("N"), QString());
    else if (modelo.startsWith(QLatin1String("FGTS")))
      dm.AbreFuncionariosSefip(QStringLiteral("202402"), false, inicio, fim, QString());
    else if (modelo.startsWith(QLatin1String("GPS")))
      dm.ListaGuiaGPS(QStringLiteral("202402"), QStringLiteral("1"));
    else if (modelo.startsWith(QLatin1String("Informe de Rendimentos")))
      dm.ListaInformeRendimentos(QString(), QString(), QDate(2024, 1, 1), QDate(2024, 12, 31), QString(), QString());
    else if (modelo.startsWith(QLatin1String("Rescisao"))) {
      dm.ListaFolhaAnalitica(QStringLiteral("101"), QStringLiteral("103"), inicio, fim, QStringLiteral("R"), QString(), {},
                             modelo);
      TTermoDeRescisao().MontaProventosDescontos(dm, false);
    } else if (modelo.startsWith(QLatin1String("RAIS")))
      dm.SelecionaDadosRAIS(TEventosDaRAIS(), QDate(2024, 1, 1), QDate(2024, 12, 31), false);
    else if (modelo.startsWith(QLatin1String("Folha")) || modelo.startsWith(QLatin1String("Recibo")))
      dm.ListaFolhaAnalitica(QStringLiteral("101"), QStringLiteral("103"), inicio, fim, QStringLiteral("N"), QString(), {},
                             modelo);
    else
      ADD_FAILURE() << "sem construtor para " << qPrintable(modelo);
    EXPECT_EQ(dm.CarregaModelo(modelo).VerificaModelo(), QStringList()) << qPrintable(modelo);
    dm.LimpaDataSets();
  }
}

}  // namespace
