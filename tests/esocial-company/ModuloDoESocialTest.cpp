#include <gtest/gtest.h>

#include "EdicaoDeEnvio.h"
#include "ESocialTemporario.h"
#include "datamodules/uDMEmpresa.h"
#include "esocial-company/uDMeSocial.h"

namespace {

TEST(ModuloDoESocial, OArquivoDaEmpresaEhDoModuloDesdeQueEleExiste) {
  TESocialTemporario empresa;
  EXPECT_EQ(&DMDaEmpresa().ConnectionESocial(), &empresa.Modulo().ConnectionESocial());
  EXPECT_TRUE(empresa.Modulo().ConnectionESocial().Conectado());
  EXPECT_TRUE(DMDaEmpresa().Conectada());
  // The company opens again through the module's connection.
  ASSERT_TRUE(empresa.ReabreEmpresa());
  EXPECT_EQ(empresa.Modulo().ConnectionESocial().Banco(), empresa.ArquivoESocial());
}

TEST(ModuloDoESocial, AsMensagensSaoSoDaEmpresaAbertaEmOrdemDeChave) {
  TESocialTemporario empresa("001");
  for (const auto& [id, codigo] : {std::pair{5, "001"}, {2, "002"}, {3, "001"}, {9, "002"}, {1, "001"}})
    empresa.ExecutaNoESocial("INSERT INTO MSGESOCIAL (IDMSGESOCIAL, CODIGOEMPRESA) VALUES (?, ?)",
                             {id, QString::fromLatin1(codigo)});
  ASSERT_TRUE(empresa.Modulo().AbreTabelas());
  EXPECT_EQ(TESocialTemporario::Chaves(empresa.Modulo().TabelaCadMsgeSocial()), QList<int>({1, 3, 5}));
  EXPECT_EQ(TESocialTemporario::Chaves(empresa.Modulo().TabelaPesquisaCadMsgeSocial()), QList<int>({1, 3, 5}));
}

TEST(ModuloDoESocial, AbrirDeNovoLeCadaTabelaEMantemAsCopiasDePesquisa) {
  TESocialTemporario empresa;
  TDMeSocial& modulo = empresa.Modulo();
  TTabelaDePesquisa& pesquisa = modulo.TabelaPesquisaS1010();
  ASSERT_TRUE(pesquisa.Ativa());
  EXPECT_EQ(pesquisa.Quantidade(), 0);
  // Another station writes meanwhile.
  empresa.ExecutaNoESocial("INSERT INTO S1010 (IDS1010, CODRUBR) VALUES (4, '100')");
  empresa.ExecutaNoESocial("INSERT INTO S1200_1 (IDS1200_1, CPFTRAB) VALUES (8, '12345678909')");
  empresa.ExecutaNoESocial("INSERT INTO S1200_2 (IDS1200_2, IDS1200_1) VALUES (80, 8)");
  empresa.ExecutaNoESocial("INSERT INTO S1200_3 (IDS1200_3, IDS1200_2) VALUES (800, 80)");
  empresa.ExecutaNoESocial("INSERT INTO S1200_3B (IDS1200_3B, IDS1200_3) VALUES (8000, 800)");
  ASSERT_TRUE(modulo.AbreTabelas());
  EXPECT_TRUE(pesquisa.Ativa());
  EXPECT_EQ(TESocialTemporario::Chaves(pesquisa), QList<int>{4});
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaPesquisaS1200_3B()), QList<int>{8000});
}

TEST(ModuloDoESocial, UmaTabelaQueFaltaParaAAberturaEFechaAsSeguintes) {
  TESocialTemporario empresa;
  empresa.FechaEmpresa();
  empresa.ExecutaNoESocial("DROP TABLE S1200_4");
  ASSERT_TRUE(empresa.ReabreEmpresa());
  empresa.Dialogos.Limpa();
  EXPECT_FALSE(empresa.Modulo().AbreTabelas());
  ASSERT_EQ(empresa.Dialogos.Mensagens.size(), 1);
  EXPECT_TRUE(empresa.Dialogos.Mensagens.first().contains("S1200_4")) << empresa.Dialogos.Mensagens.first().toStdString();
  TDMeSocial& modulo = empresa.Modulo();
  EXPECT_TRUE(modulo.TabelaS1200_3B().Ativa());
  for (TTabela* fechada : {&modulo.TabelaS1200_4(), &modulo.TabelaS2299_1(), &modulo.TabelaS1210_4INFOPAGTOEXT()})
    EXPECT_FALSE(fechada->Ativa()) << fechada->Nome().toStdString();
}

// A remuneration's levels: headers 10 and 20, statements below them, and
// establishments below the statements.
void GravaDuasArvores(const TESocialTemporario& empresa) {
  for (const int cabecalho : {10, 20})
    empresa.ExecutaNoESocial("INSERT INTO S1200_1 (IDS1200_1) VALUES (?)", {cabecalho});
  for (const auto& [id, pai] : {std::pair{100, 10}, {101, 10}, {200, 20}})
    empresa.ExecutaNoESocial("INSERT INTO S1200_2 (IDS1200_2, IDS1200_1) VALUES (?, ?)", {id, pai});
  for (const auto& [id, pai] : {std::pair{1000, 100}, {2000, 200}})
    empresa.ExecutaNoESocial("INSERT INTO S1200_3 (IDS1200_3, IDS1200_2) VALUES (?, ?)", {id, pai});
}

TEST(ModuloDoESocial, OsNiveisDeDetalheSaoLidosSoParaALinhaDeCima) {
  TESocialTemporario empresa;
  GravaDuasArvores(empresa);
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_2()), QList<int>({100, 101}));
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_3()), QList<int>{1000});

  modulo.TabelaS1200_1().Ultimo();
  modulo.LeDetalhesDe(TTabelaDoESocial::S1200_1);
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_2()), QList<int>{200});
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaPesquisaS1200_3()), QList<int>{2000});

  // A new statement belongs to the header it is read for.
  TTabela& declaracoes = modulo.TabelaS1200_2();
  declaracoes.Insere();
  const QVariant chave = declaracoes.Valor("IDS1200_2");
  ASSERT_TRUE(declaracoes.Grava());
  EXPECT_EQ(empresa.ConsultaESocial("SELECT IDS1200_1 FROM S1200_2 WHERE IDS1200_2 = ?", {chave}),
            QStringList{"20"});
}

TEST(ModuloDoESocial, EliminarUmCabecalhoPerguntaELevaSuaArvore) {
  TESocialTemporario empresa;
  GravaDuasArvores(empresa);
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  TTabela& cabecalhos = modulo.TabelaS1200_1();

  empresa.Dialogos.Responde("N", "Deseja eliminar o registro ?");
  EXPECT_FALSE(cabecalhos.Elimina());
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Registro não Eliminado"));
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM S1200_2"), QStringList{"3"});

  empresa.Dialogos.Responde("S", "Deseja eliminar o registro ?");
  EXPECT_TRUE(cabecalhos.Elimina());
  EXPECT_EQ(TESocialTemporario::Chaves(cabecalhos), QList<int>{20});
  EXPECT_EQ(empresa.ConsultaESocial("SELECT IDS1200_2 FROM S1200_2"), QStringList{"200"});
  EXPECT_EQ(empresa.ConsultaESocial("SELECT IDS1200_3 FROM S1200_3"), QStringList{"2000"});
  // What the screens show follows the header now current.
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_2()), QList<int>{200});
}

TEST(ModuloDoESocial, OPagamentoTrazONomeDaAdmissaoDoCPFSemRepetirOPagamento) {
  TESocialTemporario empresa;
  // A worker taken again has two admissions under one CPF.
  empresa.ExecutaNoESocial("INSERT INTO S2200 (IDS2200, CPFTRAB, NMTRAB) VALUES (1, '11122233396', 'ANA SOUZA')");
  empresa.ExecutaNoESocial("INSERT INTO S2200 (IDS2200, CPFTRAB, NMTRAB) VALUES (2, '11122233396', 'ANA SOUZA LIMA')");
  empresa.ExecutaNoESocial("INSERT INTO S1210_1 (IDS1210_1, CPFBENEF) VALUES (1, '11122233396')");
  empresa.ExecutaNoESocial("INSERT INTO S1210_1 (IDS1210_1, CPFBENEF) VALUES (2, '99988877714')");
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  TTabela& pagamentos = modulo.TabelaS1210_1();
  EXPECT_EQ(TESocialTemporario::Chaves(pagamentos), QList<int>({1, 2}));
  pagamentos.Primeiro();
  EXPECT_EQ(pagamentos.Valor("NMTRAB").toString(), "ANA SOUZA LIMA");
  // The name is shown, never written.
  pagamentos.Edita();
  pagamentos.DefineValor("INDGUIA", "1");
  ASSERT_TRUE(pagamentos.Grava());
  pagamentos.Ultimo();
  EXPECT_TRUE(pagamentos.Valor("NMTRAB").isNull());
  EXPECT_EQ(empresa.ConsultaESocial("SELECT INDGUIA FROM S1210_1 WHERE IDS1210_1 = 1"), QStringList{"1"});
}

TEST(ModuloDoESocial, ALetraDaOperacaoDizOModoDoEvento) {
  const struct {
    const char* letra;
    tpModoLancamento modo;
  } casos[] = {{"I", tpModoLancamento::vinclusao}, {"A", tpModoLancamento::valteracao},
               {"a", tpModoLancamento::valteracao}, {"E", tpModoLancamento::vexclusao},
               {"e ", tpModoLancamento::vexclusao}, {"", tpModoLancamento::vinclusao},
               {"X", tpModoLancamento::vinclusao}};
  for (const auto& caso : casos)
    EXPECT_EQ(TDMeSocial::ClssESocialS1000TipoOperacao(caso.letra), caso.modo) << '"' << caso.letra << '"';
  EXPECT_EQ(TDMeSocial::OperacaoDoModo(tpModoLancamento::vinclusao), "I");
  EXPECT_EQ(TDMeSocial::OperacaoDoModo(tpModoLancamento::valteracao), "A");
  EXPECT_EQ(TDMeSocial::OperacaoDoModo(tpModoLancamento::vexclusao), "E");
}

}  // namespace

namespace {

TEST(ModuloDoESocial, OsCabecalhosMostramONomeDaAdmissaoOuDoSemVinculoSemGravaLo) {
  TESocialTemporario empresa;
  // 111: admitted twice (the latest name counts) and also without a link;
  // 222: only without a link; 333: in neither.
  empresa.ExecutaNoESocial(
      "INSERT INTO S2200 (IDS2200, CPFTRAB, MATRICULA, NMTRAB) VALUES (1, '11111111111', 'M1', 'ANA')");
  empresa.ExecutaNoESocial(
      "INSERT INTO S2200 (IDS2200, CPFTRAB, MATRICULA, NMTRAB) VALUES (2, '11111111111', 'M1', 'ANA LIMA')");
  empresa.ExecutaNoESocial("INSERT INTO S2300 (IDS2300, CPFTRAB, NMTRAB) VALUES (1, '11111111111', 'OUTRA')");
  empresa.ExecutaNoESocial("INSERT INTO S2300 (IDS2300, CPFTRAB, NMTRAB) VALUES (2, '22222222222', 'BETO')");
  int id = 1;
  for (const char* cpf : {"11111111111", "22222222222", "33333333333"}) {
    empresa.ExecutaNoESocial("INSERT INTO S1200_1 (IDS1200_1, CPFTRAB) VALUES (?, ?)", {id, QString::fromLatin1(cpf)});
    empresa.ExecutaNoESocial("INSERT INTO S2299_1 (IDS2299_1, CPFTRAB, MATRICULA) VALUES (?, ?, 'M1')",
                             {id, QString::fromLatin1(cpf)});
    empresa.ExecutaNoESocial("INSERT INTO S1210_1 (IDS1210_1, CPFBENEF) VALUES (?, ?)", {id, QString::fromLatin1(cpf)});
    ++id;
  }
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  for (TTabela* cabecalhos : {&modulo.TabelaS1200_1(), &modulo.TabelaS2299_1(), &modulo.TabelaS1210_1()}) {
    SCOPED_TRACE(cabecalhos->NomeDaTabela().toStdString());
    // One row per termination, however many admissions share its registration.
    EXPECT_EQ(TESocialTemporario::Chaves(*cabecalhos), QList<int>({1, 2, 3}));
    QStringList nomes;
    for (cabecalhos->Primeiro(); !cabecalhos->Fim(); cabecalhos->Proximo())
      nomes << cabecalhos->Valor("NOMETRABALHADOR").toString();
    EXPECT_EQ(nomes, QStringList({"ANA LIMA", "BETO", ""}));
    // Shown, never written: the row saves its own columns.
    cabecalhos->Primeiro();
    cabecalhos->Edita();
    cabecalhos->DefineValor("ESOCIALSTATUS", "7");
    ASSERT_TRUE(cabecalhos->Grava());
    EXPECT_EQ(empresa.ConsultaESocial(QStringLiteral("SELECT ESOCIALSTATUS FROM %1 WHERE %2 = 1")
                                          .arg(cabecalhos->NomeDaTabela(), cabecalhos->NomeDaChave())),
              QStringList{"7"});
  }
}

// One item of pay or of a termination per rubric code in `itens`, below one
// header of period `periodo` (pay) or terminated on `desligamento`.
void GravaItens(const TESocialTemporario& empresa, const QString& periodo, const QDate& desligamento,
                const QList<std::pair<QString, double>>& itens) {
  empresa.ExecutaNoESocial("INSERT INTO S1200_1 (IDS1200_1, PERAPUR) VALUES (1, ?)", {periodo});
  empresa.ExecutaNoESocial("INSERT INTO S1200_2 (IDS1200_2, IDS1200_1) VALUES (1, 1)");
  empresa.ExecutaNoESocial("INSERT INTO S1200_3 (IDS1200_3, IDS1200_2) VALUES (1, 1)");
  empresa.ExecutaNoESocial("INSERT INTO S1200_3B (IDS1200_3B, IDS1200_3) VALUES (1, 1)");
  empresa.ExecutaNoESocial("INSERT INTO S2299_1 (IDS2299_1, INFODESLIGDTDESLIG) VALUES (1, ?)", {desligamento});
  empresa.ExecutaNoESocial("INSERT INTO S2299_2 (IDS2299_2, IDS2299_1) VALUES (1, 1)");
  empresa.ExecutaNoESocial("INSERT INTO S2299_3 (IDS2299_3, IDS2299_2) VALUES (1, 1)");
  int id = 1;
  for (const auto& [codigo, valor] : itens) {
    empresa.ExecutaNoESocial("INSERT INTO S1200_4 (IDS1200_4, IDS1200_3B, ITENSREMUN_CODRUBR, ITENSREMUN_IDETABRUBR, "
                             "ITENSREMUN_VRRUBR) VALUES (?, 1, ?, 'T1', ?)",
                             {id, codigo, valor});
    empresa.ExecutaNoESocial("INSERT INTO S2299_4 (IDS2299_4, IDS2299_3, ITENSREMUN_CODRUBR, ITENSREMUN_IDETABRUBR, "
                             "ITENSREMUN_VRRUBR) VALUES (?, 1, ?, 'T1', ?)",
                             {id, codigo, valor});
    ++id;
  }
}

void GravaRubrica(const TESocialTemporario& empresa, int id, const char* codigo, const char* tabela, const char* inicio,
                  const char* fim, const char* tipo, const char* descricao) {
  empresa.ExecutaNoESocial(
      "INSERT INTO S1010 (IDS1010, CODRUBR, IDETABRUBR, INIVALID, FIMVALID, TPRUBR, NATRUBR, DSCRUBR) "
      "VALUES (?, ?, ?, ?, ?, ?, '1000', ?)",
      {id, QString::fromLatin1(codigo), QString::fromLatin1(tabela), QString::fromLatin1(inicio),
       fim ? QVariant(QString::fromLatin1(fim)) : QVariant(QMetaType(QMetaType::QString)), QString::fromLatin1(tipo),
       QString::fromLatin1(descricao)});
}

// What the items of the current tree show: code, description, type, earning, deduction.
QStringList Itens(TTabela& itens) {
  QStringList linhas;
  for (itens.Primeiro(); !itens.Fim(); itens.Proximo())
    linhas << QStringLiteral("%1|%2|%3|%4|%5")
                  .arg(itens.Valor("ITENSREMUN_CODRUBR").toString().trimmed(),
                       itens.Valor("DSCRUBR").toString().trimmed(), itens.Valor("TPRUBR").toString().trimmed(),
                       QString::number(itens.Valor("VENCIMENTOS").toDouble()),
                       QString::number(itens.Valor("DESCONTOS").toDouble()));
  return linhas;
}

TEST(ModuloDoESocial, OsNiveisSeguemALinhaAtualDeCimaAoMoverSe) {
  TESocialTemporario empresa;
  GravaDuasArvores(empresa);
  empresa.ExecutaNoESocial("INSERT INTO S1200_3 (IDS1200_3, IDS1200_2) VALUES (1010, 101)");
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  TTabela& cabecalhos = modulo.TabelaS1200_1();
  TTabela& declaracoes = modulo.TabelaS1200_2();
  cabecalhos.Proximo();
  EXPECT_EQ(TESocialTemporario::Chaves(declaracoes), QList<int>{200});
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_3()), QList<int>{2000});
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaPesquisaS1200_3()), QList<int>{2000});
  ASSERT_TRUE(cabecalhos.Localiza({"IDS1200_1"}, {10}));
  EXPECT_EQ(TESocialTemporario::Chaves(declaracoes), QList<int>({100, 101}));
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_3()), QList<int>{1000});
  // A walk of a level moves the ones below it.
  declaracoes.Proximo();
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_3()), QList<int>{1010});
  // A step past the last row stays on it: nothing is read again.
  declaracoes.Proximo();
  EXPECT_TRUE(declaracoes.Fim());
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_3()), QList<int>{1010});
}

TEST(ModuloDoESocial, CadaItemMostraUmaSoRubricaAValidaNoPeriodoSenaoAMaisNova) {
  const struct {
    const char* periodo;  // the pay's; the termination falls on the 10th of it
    const char* salario;  // the description "001" shows
  } casos[] = {
      {"2024-03", "SALARIO 2024"}, {"2023-06", "SALARIO 2023"}, {"2022-01", "SALARIO 2024"},  // before both: newest
      {"2023", "SALARIO 2023"},                                                                 // annual: its December
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.periodo);
    TESocialTemporario empresa;
    GravaRubrica(empresa, 1, "001", "T1", "2023-01", "2023-12", "1", "SALARIO 2023");
    GravaRubrica(empresa, 2, "001", "T1", "2024-01", nullptr, "1", "SALARIO 2024");
    // Another table's rubric of the same code is not the item's.
    GravaRubrica(empresa, 3, "001", "T2", "2024-01", nullptr, "2", "OUTRA TABELA");
    GravaRubrica(empresa, 4, "050", "T1", "2020-01", nullptr, "2", "INSS");
    const QString periodo = QString::fromLatin1(caso.periodo);
    const QDate desligamento = QDate::fromString(periodo.size() == 4 ? periodo + "-12-10" : periodo + "-10", Qt::ISODate);
    GravaItens(empresa, periodo, desligamento, {{"001", 1500.0}, {"050", 120.0}, {"999", 7.5}});
    TDMeSocial& modulo = empresa.Modulo();
    ASSERT_TRUE(modulo.AbreTabelas());
    const QStringList esperado{QStringLiteral("001|%1|1|1500|0").arg(QString::fromLatin1(caso.salario)),
                               "050|INSS|2|0|120", "999|||0|0"};
    EXPECT_EQ(Itens(modulo.TabelaS1200_4()), esperado);
    EXPECT_EQ(Itens(modulo.TabelaS2299_4()), esperado);
  }
}

TEST(ModuloDoESocial, UmItemComSuaRubricaGravaSoAsSuasColunas) {
  TESocialTemporario empresa;
  GravaRubrica(empresa, 1, "001", "T1", "2024-01", nullptr, "1", "SALARIO");
  GravaItens(empresa, "2024-03", QDate(2024, 3, 10), {{"001", 1500.0}});
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  TTabela& itens = modulo.TabelaS1200_4();
  itens.Primeiro();
  itens.Edita();
  itens.DefineValor("ITENSREMUN_VRRUBR", 1600);
  ASSERT_TRUE(itens.Grava());
  EXPECT_EQ(empresa.ConsultaESocial("SELECT CAST(ITENSREMUN_VRRUBR AS INTEGER) FROM S1200_4"), QStringList{"1600"});
  EXPECT_EQ(empresa.ConsultaESocial("SELECT DSCRUBR FROM S1010"), QStringList{"SALARIO"});
  // A new item belongs to the establishment shown.
  itens.Insere();
  itens.DefineValor("ITENSREMUN_CODRUBR", "001");
  ASSERT_TRUE(itens.Grava());
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM S1200_4 WHERE IDS1200_3B = 1"), QStringList{"2"});
}

TEST(ModuloDoESocial, NoProgramaDeEnvioAsMensagensSaoDoArquivoTodoEOsCabecalhosPorPeriodo) {
  TESocialTemporario empresa("001");
  for (const auto& [id, codigo] : {std::pair{5, "001"}, {2, "002"}, {3, ""}})
    empresa.ExecutaNoESocial("INSERT INTO MSGESOCIAL (IDMSGESOCIAL, CODIGOEMPRESA) VALUES (?, ?)",
                             {id, QString::fromLatin1(codigo)});
  for (const auto& [id, periodo, cpf] :
       {std::tuple{1, "2024-03", "222"}, {2, "2024-02", "333"}, {3, "2024-03", "111"}}) {
    empresa.ExecutaNoESocial("INSERT INTO S1200_1 (IDS1200_1, PERAPUR, CPFTRAB) VALUES (?, ?, ?)",
                             {id, QString::fromLatin1(periodo), QString::fromLatin1(cpf)});
    empresa.ExecutaNoESocial("INSERT INTO S1210_1 (IDS1210_1, PERAPUR, CPFBENEF) VALUES (?, ?, ?)",
                             {id, QString::fromLatin1(periodo), QString::fromLatin1(cpf)});
  }
  TEdicaoDeEnvio envio;
  CriaDMeSocial();
  ASSERT_TRUE(empresa.ReabreEmpresa());
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaCadMsgeSocial()), QList<int>({2, 3, 5}));
  modulo.DefineEmpresa();
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaCadMsgeSocial()), QList<int>({2, 3, 5}));
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_1()), QList<int>({2, 3, 1}));
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1210_1()), QList<int>({2, 3, 1}));

  empresa.Dialogos.Responde("N", "Deseja eliminar o registro ?");
  EXPECT_FALSE(modulo.TabelaCadMsgeSocial().Elimina());
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Registro nao eliminado"));
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM MSGESOCIAL"), QStringList{"3"});
}

}  // namespace
