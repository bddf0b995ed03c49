/*
 * Saves S-1200, S-2299 and S-1210 trees into a temporary company's eSocial database and checks
 * what the tables hold afterwards. Header columns come from the event item that ItemEvento points
 * to, while the lower levels come from the records nested in Itens. A save runs through
 * InsereRegistro, or Localiza and EditaRegistro for a row already there, and ends in
 * GravaRegistro. The checks then read the tables with plain SQL, or load the row into a second
 * event and compare the XML. The last test needs no database and covers clearing and ownership of
 * the records.
 */
#include <gtest/gtest.h>

#include "ESocialTemporario.h"
#include "database/ErroDeBanco.h"
#include "esocial/events/EvtDeslig.h"
#include "esocial/events/EvtPgtos.h"
#include "esocial/events/EvtRemun.h"
#include "esocial/events/NaoPeriodicos.h"
#include "esocial/events/Periodicos.h"
#include "esocial/events/RegistraEventoseSocial.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial-company/uClassesDAOeSocial_S1200.h"
#include "esocial-company/uClassesDAOeSocial_S1210.h"
#include "esocial-company/uClassesDAOeSocial_S2299.h"
#include "foundation/DataZero.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"

namespace {

// Dereferences the parse result unchecked, so the text must be a valid decimal written with a
// point, such as "150.555".
TNumeroDecimal Dec(const char* texto) { return *TNumeroDecimal::DeTexto(QString::fromLatin1(texto)); }

// The pay and termination lists exist once the events library is registered.
struct TComEventos {
  TComEventos() { RegistraEventoseSocial(); }
};

class ArvoresDoESocial : public ::testing::Test {
 protected:
  // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failure to open
  // the tables is recorded and the test body still runs.
  ArvoresDoESocial() { EXPECT_TRUE(empresa.Modulo().AbreTabelas()); }
  // The company comes from EmpresaAtual(), not from the fixture, so a Simples option set by one
  // test could otherwise reach the next, where indSimples is expected to be null.
  ~ArvoresDoESocial() override { EmpresaAtual().Perfil.OptaSimples.clear(); }

  // Adds one more item to the component's S-1200 list on each call and returns a reference to it;
  // the list keeps ownership. The default CPF carries punctuation on purpose, so that tests can
  // see it stored as bare digits.
  TS1200CollectionItem& NovaRemuneracao(const QString& cpf = QStringLiteral("123.456.789-09")) {
    auto& item = dynamic_cast<TPeriodicos&>(componente.Eventos().Periodicos()).S1200().Novo();
    TEvtRemun& e = item.evtRemun();
    e.ideEvento.indApuracao = tpIndApuracao::v1;
    e.ideEvento.perApur = QStringLiteral("2024-03");
    e.ideEmpregador.nrInsc = QStringLiteral("12345678");
    e.ideTrabalhador.cpfTrab = cpf;
    // Starts away from zero so that the reset to 0 done by a successful save can be observed.
    e.Sequencial = 7;
    return item;
  }
  // `statements` statements, each with one allocation, one registration and
  // `rubricas` rubrics.
  static void Arvore(TClsseSocialS1200_1& cabecalho, int demonstrativos, int rubricas, const char* qtd = "1") {
    // Each statement brings one row for each of the S1200_2, S1200_3 and S1200_3B levels, plus its
    // rubrics: 2 statements with 3 rubrics give 2, 2, 2 and 6 rows under the header.
    for (int d = 0; d < demonstrativos; ++d) {
      TClsseSocialS1200_2Item& dm = cabecalho.Itens.Novo();
      dm.ideDmDev = QStringLiteral("N%1").arg(d + 1);
      dm.codCateg = 101;
      TClsseSocialS1200_3Item& estab = dm.Itens.Novo();
      estab.tpInsc = QStringLiteral("1");
      estab.nrInsc = QStringLiteral("12.345.678/0001-95");
      estab.codLotacao = QStringLiteral("LOT1");
      TClsseSocialS1200_3BItem& reg = estab.Itens.Novo();
      reg.matricula = QStringLiteral("M101");
      // Filled in every tree, so whether the column ends up null depends on the company's Simples
      // profile and not on the record.
      reg.indSimples = QStringLiteral("1");
      for (int r = 0; r < rubricas; ++r) {
        TClsseSocialS1200_4Item& item = reg.Itens.Novo();
        item.codRubr = QStringLiteral("R%1").arg(r);
        // Only the second rubric takes qtd, so a caller that wants a refused quantity must ask for
        // at least two rubrics.
        item.qtdRubr = Dec(r == 1 ? qtd : "1");
        // Three decimals make the rounding visible: the column and the XML are expected to show
        // 150.56.
        item.vrRubr = Dec("150.555");
      }
    }
  }
  // Saves the tree, rewriting the header of the same worker and period if there is one. A refused
  // row shows up in two ways: outside a lot the EErroDeBanco reaches the caller, while inside a
  // lot the result is false.
  bool Grava(TClsseSocialS1200_1& cabecalho, TS1200CollectionItem& item) {
    cabecalho.ItemEvento = &item;
    const TEvtRemun& e = item.evtRemun();
    // The values follow the order of the column names, names parted by semicolons and values by
    // commas. The CPF loses its punctuation first because the row holds digits only;
    // "123.456.789-09" would not match "12345678909".
    if (cabecalho.Localiza(QStringLiteral("CPFTRAB;PERAPUR"),
                           RemovePontuacao(e.ideTrabalhador.cpfTrab) + "," + e.ideEvento.perApur))
      cabecalho.EditaRegistro();
    else
      cabecalho.InsereRegistro();
    cabecalho.ESocialStatus = QStringLiteral("2");
    cabecalho.ESocialDataStatus = QDate(2024, 4, 5);
    return cabecalho.GravaRegistro();
  }
  // Gives one text for each row. The queries therefore join their columns with '|' and wrap
  // nullable ones in COALESCE, since a single null would turn the whole concatenation into null.
  QStringList Linhas(const char* sql) const { return empresa.ConsultaESocial(QLatin1String(sql)); }

  // Members are built in the order they are declared, so the events are registered before
  // componente exists. Keep eventos above componente.
  TComEventos eventos;
  TESocialTemporario empresa;
  TComponenteeSocial componente;
};

TEST_F(ArvoresDoESocial, UmaRemuneracaoGravaCadaNivelSobAChaveDoPai) {
  TS1200CollectionItem& item = NovaRemuneracao();
  TInfoMV& mv = item.evtRemun().ideTrabalhador.infoMV();
  mv.indMV = tpIndMV::v2;
  // The blank number in the middle shows that an empty text is stored as null: the second group's
  // NRINSC column reads 'nulo', while the first holds its 14 digits.
  for (const char* nr : {"11.222.333/0001-81", "", "44555666000177"}) {
    TRemunOutrEmprCollectionItem& outro = mv.remunOutrEmpr.Novo();
    outro.nrInsc = QLatin1String(nr);
    outro.codCateg = 101;
    // Half a cent rounds up, so 1000.005 is expected as 1000.01.
    outro.vlrRemunOE = Dec("1000.005");
  }
  TClsseSocialS1200_1 cabecalho;
  Arvore(cabecalho, 2, 3);
  ASSERT_TRUE(Grava(cabecalho, item));
  EXPECT_EQ(item.evtRemun().Sequencial, 0);

  EXPECT_EQ(Linhas("SELECT CPFTRAB || '|' || ESOCIALSTATUS || '|' || IDETRABALHADOR_INFOMV_INDMV || '|' || "
                   "INFOMVREMUNOUTREMPR1_NRINSC || '|' || INFOMVREMUNOUTREMPR1_VLRREMUNOE || '|' || "
                   "COALESCE(INFOMVREMUNOUTREMPR2_NRINSC, 'nulo') || '|' || TPAMB FROM S1200_1"),
            QStringList{"12345678909|2|2|11222333000181|1000.01|nulo|1"});
  // The inner SELECT must give a single row, so this form works only while the table holds one
  // header.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_2 WHERE IDS1200_1 = (SELECT IDS1200_1 FROM S1200_1)"), QStringList{"2"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_3 C JOIN S1200_2 D ON D.IDS1200_2 = C.IDS1200_2"), QStringList{"2"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_3B B JOIN S1200_3 C ON C.IDS1200_3 = B.IDS1200_3"), QStringList{"2"});
  // The 6 items hang from 2 distinct registrations, 3 on each. Arvore does not set indApurIR, so
  // the 0 comes from the record's own default.
  EXPECT_EQ(Linhas("SELECT COUNT(*) || '|' || MIN(I.ITENSREMUN_VRRUBR) || '|' || MIN(I.ITENSREMUN_INDAPURIR) || '|' || "
                   "COUNT(DISTINCT I.IDS1200_3B) FROM S1200_4 I JOIN S1200_3B B ON B.IDS1200_3B = I.IDS1200_3B"),
            QStringList{"6|150.56|0|2"});
  EXPECT_EQ(Linhas("SELECT DISTINCT IDEESTLOT_NRINSC FROM S1200_3"), QStringList{"12345678000195"});
  // Outside the Simples, indSimples is not stored whatever the record holds.
  EXPECT_EQ(Linhas("SELECT DISTINCT COALESCE(REMPERAPUR_INDSIMPLES, 'nulo') FROM S1200_3B"), QStringList{"nulo"});
}

TEST_F(ArvoresDoESocial, ReescreverTrocaAArvoreEUmaRecusaDeixaTudoComoEstava) {
  TS1200CollectionItem& item = NovaRemuneracao();
  {
    // The first header is gone before the second is built, so the rewrite can find the stored row
    // only through Localiza.
    TClsseSocialS1200_1 primeira;
    Arvore(primeira, 2, 3);
    ASSERT_TRUE(Grava(primeira, item));
  }
  const QStringList chave = Linhas("SELECT IDS1200_1 FROM S1200_1");
  {
    TClsseSocialS1200_1 segunda;
    Arvore(segunda, 1, 1);
    ASSERT_TRUE(Grava(segunda, item));
    // A rewrite keeps the header's key; the trees below are replaced, but the row itself is edited
    // and not inserted again.
    EXPECT_EQ(QString::number(segunda.Id), chave.value(0));
  }
  // RDB$DATABASE is Firebird's one-row system table, so the five counts come back as a single
  // line, header first and rubrics last.
  const char* contagem =
      "SELECT (SELECT COUNT(*) FROM S1200_1) || '|' || (SELECT COUNT(*) FROM S1200_2) || '|' || "
      "(SELECT COUNT(*) FROM S1200_3) || '|' || (SELECT COUNT(*) FROM S1200_3B) || '|' || "
      "(SELECT COUNT(*) FROM S1200_4) FROM RDB$DATABASE";
  // The first tree counted 1|2|2|2|6; anything above 1 here would be a row left over from it.
  EXPECT_EQ(Linhas(contagem), QStringList{"1|1|1|1|1"});
  EXPECT_EQ(Linhas("SELECT IDS1200_1 FROM S1200_2"), chave);

  // A quantity beyond its column refuses the rewrite, the refusal reaching
  // the caller: the old tree stays.
  TClsseSocialS1200_1 recusada;
  // The excessive quantity sits on the second of three rubrics, so the refusal comes with an
  // acceptable rubric on either side of it.
  Arvore(recusada, 1, 3, "99999999.99");
  EXPECT_THROW(Grava(recusada, item), EErroDeBanco);
  EXPECT_EQ(Linhas(contagem), QStringList{"1|1|1|1|1"});
  // A new worker refused in the same way leaves no header either.
  TClsseSocialS1200_1 nova;
  Arvore(nova, 1, 3, "99999999.99");
  // This CPF has no row yet, so Grava takes the insert path, where undoing must remove the header
  // as well as the levels below it.
  EXPECT_THROW(Grava(nova, NovaRemuneracao(QStringLiteral("98765432100"))), EErroDeBanco);
  EXPECT_EQ(Linhas(contagem), QStringList{"1|1|1|1|1"});

  // Deleting the header takes its tree with it.
  empresa.ExecutaNoESocial("DELETE FROM S1200_1");
  EXPECT_EQ(Linhas(contagem), QStringList{"0|0|0|0|0"});
}

// A run's trees in one lot, their keys from the run's blocks: every level
// is written under its parent's key with the typing stamps, nobody sees them
// before the commit, and a row the engine refuses undoes its own tree
// alone, told with its level's name, the run going on with the next tree.
TEST_F(ArvoresDoESocial, NoLoteUmaLinhaRecusadaPeloBancoDesfazSoASuaArvore) {
  // The refusal is raised by a trigger inside the database, so it reaches the lot as an engine
  // error on a row whose values are otherwise acceptable.
  empresa.ExecutaNoESocial("CREATE EXCEPTION E_TESTE_RECUSA 'rubrica recusada pelo teste'");
  empresa.ExecutaNoESocial(
      "CREATE TRIGGER T_TESTE_RECUSA FOR S1200_4 BEFORE INSERT AS BEGIN "
      "IF (NEW.ITENSREMUN_CODRUBR = 'RECUSADA') THEN EXCEPTION E_TESTE_RECUSA; END");
  const char* contagem =
      "SELECT (SELECT COUNT(*) FROM S1200_1) || '|' || (SELECT COUNT(*) FROM S1200_2) || '|' || "
      "(SELECT COUNT(*) FROM S1200_3) || '|' || (SELECT COUNT(*) FROM S1200_3B) || '|' || "
      "(SELECT COUNT(*) FROM S1200_4) FROM RDB$DATABASE";
  {
    // Declared before the lot, so the key blocks are destroyed after it and stay available for as
    // long as the lot exists.
    TChavesEmBlocoDaExecucao chaves(empresa.Modulo());
    TLoteDeArvoresESocial lote(empresa.Modulo());
    // Holds the commit back until Confirma, which is why the count taken just before it still
    // reads zero at every level.
    lote.ConfirmaSoNoFim = true;
    // Writes one worker's tree between IniciaArvore and ConcluiArvore. ConcluiArvore is called for
    // a refused tree too, and its answer must agree with what Grava returned.
    const auto arvore = [&](const QString& cpf, bool recusada) {
      lote.IniciaArvore();
      TClsseSocialS1200_1 cabecalho;
      Arvore(cabecalho, 2, 3);
      // The last rubric of the last statement: the rows before it are in.
      if (recusada) cabecalho.Itens.Item(1).Itens.Item(0).Itens.Item(0).Itens.Item(2).codRubr = "RECUSADA";
      const bool gravou = Grava(cabecalho, NovaRemuneracao(cpf));
      const bool mantida = lote.ConcluiArvore();
      EXPECT_EQ(gravou, mantida);
      return mantida;
    };
    EXPECT_TRUE(arvore("11111111111", false));
    EXPECT_TRUE(empresa.Dialogos.Listas.isEmpty());
    EXPECT_FALSE(arvore("22222222222", true));
    // Exactly one message list is expected: the first tree adds none, and the refused one is
    // reported once and not row by row.
    ASSERT_EQ(empresa.Dialogos.Listas.size(), 1);
    EXPECT_TRUE(empresa.Dialogos.Listas.first().first.contains("TabelaS1200_4"));
    EXPECT_TRUE(empresa.Dialogos.Listas.first().second.join(' ').contains("rubrica recusada pelo teste"))
        << empresa.Dialogos.Listas.first().second.join('|').toStdString();
    EXPECT_TRUE(arvore("33333333333", false));
    // Linhas does not see the lot's pending rows, so two finished trees still count as nothing.
    EXPECT_EQ(Linhas(contagem), QStringList{"0|0|0|0|0"});
    ASSERT_TRUE(lote.Confirma());
  }
  // Two trees survive out of three: 2 headers, 2 x 2 = 4 rows on each middle level and 4 x 3 = 12
  // rubrics.
  EXPECT_EQ(Linhas(contagem), QStringList{"2|4|4|4|12"});
  // Each row hangs from its own header, with the stamps its insert gets.
  EXPECT_EQ(Linhas("SELECT C.CPFTRAB || '|' || COUNT(*) || '|' || MIN(I.ITENSREMUN_VRRUBR) || '|' || "
                   "TRIM(MIN(I.DIGITADOR)) || '|' || COUNT(I.DIGITACAO) || '|' || COUNT(DISTINCT I.IDS1200_4) "
                   "FROM S1200_4 I JOIN S1200_3B B ON B.IDS1200_3B = I.IDS1200_3B "
                   "JOIN S1200_3 E ON E.IDS1200_3 = B.IDS1200_3 JOIN S1200_2 D ON D.IDS1200_2 = E.IDS1200_2 "
                   "JOIN S1200_1 C ON C.IDS1200_1 = D.IDS1200_1 GROUP BY C.CPFTRAB ORDER BY C.CPFTRAB"),
            (QStringList{"11111111111|6|150.56|" + UsuarioAtual.trimmed() + "|6|6",
                         "33333333333|6|150.56|" + UsuarioAtual.trimmed() + "|6|6"}));
  // Counts the rows that break a rule, so zero is the good answer. ALTERACAO must be null because
  // these rows were inserted and not edited.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_2 WHERE DIGITACAO IS NULL OR DIGITADOR IS NULL OR ALTERACAO IS NOT "
                   "NULL OR DMDEV_CODCATEG <> '101'"),
            QStringList{"0"});
  // The lot must normalise values as the single save does: digits only in the registration number,
  // and no indSimples outside the Simples.
  EXPECT_EQ(Linhas("SELECT DISTINCT IDEESTLOT_NRINSC || '|' || IDEESTLOT_CODLOTACAO || '|' || "
                   "COALESCE(REMPERAPUR_INDSIMPLES, 'nulo') FROM S1200_3 E JOIN S1200_3B B ON B.IDS1200_3 = E.IDS1200_3"),
            QStringList{"12345678000195|LOT1|nulo"});
}

TEST_F(ArvoresDoESocial, ColunasQueSoSeGravamEmCertosCasos) {
  // With this option and class the company's indSimples is stored; the first test, which sets
  // neither, expects null from the same tree.
  EmpresaAtual().Perfil.OptaSimples = QStringLiteral("2");
  EmpresaAtual().Perfil.ESocialClassTrib = QStringLiteral("03");
  TS1200CollectionItem& item = NovaRemuneracao();
  TEvtRemun& e = item.evtRemun();
  // The cast forces in a value that the save does not write: the column is expected to be null and
  // not "7".
  e.ideTrabalhador.infoMV().indMV = static_cast<tpIndMV>(7);
  e.ideTrabalhador.infoComplem().nmTrab = QStringLiteral("ANA");
  // The 1900 date is stored as null while the name beside it is kept; the round-trip test uses a
  // 1990 date, which survives.
  e.ideTrabalhador.infoComplem().dtNascto = QDate(1900, 5, 1);
  e.ideTrabalhador.infoComplem().sucessaoVinc().nrInsc = QStringLiteral("12345678000195");
  TClsseSocialS1200_1 cabecalho;
  // No rubrics: the tree stops at the registration level, and S1200_4 must stay empty.
  Arvore(cabecalho, 1, 0);
  cabecalho.Itens.Item(0).Itens.Item(0).Itens.Item(0).grauExp = QStringLiteral("2");
  ASSERT_TRUE(Grava(cabecalho, item));
  EXPECT_EQ(Linhas("SELECT COALESCE(IDETRABALHADOR_INFOMV_INDMV, 'nulo') || '|' || INFOCOMPL_NMTRAB || '|' || "
                   "COALESCE(INFOCOMPL_DTNASCTO, 'nulo') || '|' || COALESCE(INFOCOMPLSUCVINC_CNPJEMPREGANT, 'nulo') "
                   "FROM S1200_1"),
            QStringList{"nulo|ANA|nulo|nulo"});
  EXPECT_EQ(Linhas("SELECT REMPERAPUR_INDSIMPLES || '|' || REMPERAPUR_INFOAGNOCIVO FROM S1200_3B"),
            QStringList{"1|2"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_4"), QStringList{"0"});

  // A header without statements writes only itself.
  TClsseSocialS1200_1 so;
  ASSERT_TRUE(Grava(so, NovaRemuneracao(QStringLiteral("98765432100"))));
  // The one statement counted belongs to the first worker's tree; the new header added none.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_2"), QStringList{"1"});
}

TEST_F(ArvoresDoESocial, DesligamentoComPensaoAvisoEAgenteNocivoSoQuandoHa) {
  auto& item = dynamic_cast<TNaoPeriodicos&>(componente.Eventos().NaoPeriodicos()).S2299().Novo();
  TEvtDeslig& e = item.Evento();
  e.ideVinculo.cpfTrab = QStringLiteral("123.456.789-09");
  e.ideVinculo.matricula = QStringLiteral("M101");
  e.infoDeslig.mtvDeslig = QStringLiteral("02");
  e.infoDeslig.dtDeslig = QDate(2024, 3, 20);
  // With vN here, the projected end date filled on the next line is not stored, and its column is
  // expected to be null.
  e.infoDeslig.indPagtoAPI = tpSimNao::vN;
  e.infoDeslig.dtProjFimAPI = QDate(2024, 4, 20);
  // With v0 the alimony kind and the percentage of 10 both become null, while the alimony amount
  // is still written as 0.00.
  e.infoDeslig.pensAlim = tpPensaoAlim::v0;
  e.infoDeslig.percAliment = Dec("10");
  TClsseSocialS2299_1 cabecalho;
  TClsseSocialS2299_3Item& estab = cabecalho.Itens.Novo().Itens.Novo();
  estab.nrInsc = QStringLiteral("12345678000195");
  for (const char* rubrica : {"R1", "R2"}) estab.Itens.Novo().codRubr = QLatin1String(rubrica);
  cabecalho.ItemEvento = &item;
  // The empty value finds nothing, so the header goes on to be inserted.
  EXPECT_FALSE(cabecalho.Localiza(QStringLiteral("CPFTRAB;MATRICULA"), QString()));
  cabecalho.InsereRegistro();
  cabecalho.ESocialStatus = QStringLiteral("2");
  ASSERT_TRUE(cabecalho.GravaRegistro());
  EXPECT_EQ(Linhas("SELECT CPFTRAB || '|' || INFODESLIGINDPAGTOAPI || '|' || "
                   "COALESCE(INFODESLIGDTPROJFIMAPI, 'nulo') || '|' || COALESCE(INFODESLIGPENSALIM, 'nulo') || '|' || "
                   "COALESCE(INFODESLIGPERCALIMENT, 'nulo') || '|' || INFODESLIGVRALIM FROM S2299_1"),
            QStringList{"12345678909|N|nulo|nulo|nulo|0.00"});
  EXPECT_EQ(Linhas("SELECT COALESCE(IDEESTLOT_INFOAGNOCIVOGRAUEXP, 'nulo') FROM S2299_3"), QStringList{"nulo"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S2299_4 I JOIN S2299_3 C ON C.IDS2299_3 = I.IDS2299_3"), QStringList{"2"});

  // A rewrite through the worker and registration keeps one tree.
  TClsseSocialS2299_1 outra;
  // The replacement tree has a statement with nothing below it, so the old allocation and its two
  // rubrics must disappear: 1|0|0.
  outra.Itens.Novo();
  outra.ItemEvento = &item;
  ASSERT_TRUE(outra.Localiza(QStringLiteral("CPFTRAB;MATRICULA"), QStringLiteral("12345678909,M101")));
  outra.EditaRegistro();
  ASSERT_TRUE(outra.GravaRegistro());
  EXPECT_EQ(Linhas("SELECT (SELECT COUNT(*) FROM S2299_2) || '|' || (SELECT COUNT(*) FROM S2299_3) || '|' || "
                   "(SELECT COUNT(*) FROM S2299_4) FROM RDB$DATABASE"),
            QStringList{"1|0|0"});
}

TEST_F(ArvoresDoESocial, PagamentosEPlanoComDoisDependentes) {
  auto& item = dynamic_cast<TPeriodicos&>(componente.Eventos().Periodicos()).S1210().Novo();
  item.Evento().ideBenef.cpfBenef = QStringLiteral("123.456.789-09");
  item.Evento().ideEvento.perApur = QStringLiteral("2024-03");
  TClssESocialDAOS1210_1 cabecalho;
  TClssESocialDAOS1210_2Item& pagamento = cabecalho.Itens.Novo();
  pagamento.dtPgto = QDate(2024, 4, 5);
  pagamento.tpPgto = tpTpPgto::v1;
  pagamento.vrLiq = Dec("2500.10");
  // Each dependant has a plan record of its own that repeats the operator and the holder's amount,
  // so two dependants give two S1210_3PLANSAUDE rows.
  for (const char* cpf : {"111.111.111-11", "22222222222"}) {
    TClssESocialDAOS1210_3planSaudeItem& plano = cabecalho.infoIRComplem.planSaude.Novo();
    plano.cnpjOper = QStringLiteral("12.345.678/0001-95");
    plano.regANS = QStringLiteral("123456");
    plano.vlrSaudeTit = Dec("300.5");
    plano.cpfDep = QLatin1String(cpf);
    plano.vlrSaudeDep = Dec("100");
  }
  cabecalho.ItemEvento = &item;
  cabecalho.InsereRegistro();
  cabecalho.ESocialStatus = QStringLiteral("2");
  ASSERT_TRUE(cabecalho.GravaRegistro());
  // Nothing above sets dependants on the event itself; after the save it reports them, taken from
  // the plan records.
  EXPECT_TRUE(item.Evento().ideBenef.TemDeps());
  EXPECT_EQ(Linhas("SELECT CPFBENEF || '|' || DEPS_VRDEDDEP || '|' || COALESCE(ID, '') FROM S1210_1"),
            QStringList{"12345678909|0.00|"});
  EXPECT_EQ(Linhas("SELECT INFOPGTO_DTPGTO || '|' || INFOPGTO_TPPGTO || '|' || INFOPGTO_VRLIQ FROM S1210_2"),
            QStringList{"2024-04-05|1|2500.10"});
  EXPECT_EQ(Linhas("SELECT CNPJOPER || '|' || REGANS || '|' || VLRSAUDETIT || '|' || CPFDEP FROM S1210_3PLANSAUDE "
                   "ORDER BY CPFDEP"),
            QStringList({"12345678000195|123456|300.50|11111111111", "12345678000195|123456|300.50|22222222222"}));
}

// A row read back builds the very event that was stored: header columns and
// every level of the tree.
TEST_F(ArvoresDoESocial, RemuneracaoDesligamentoEPagamentosLidosDeVoltaMontamOMesmoEvento) {
  const QString id = QStringLiteral("ID1123456780000002024040512000000001");
  // S-1200: the tree's records also fill the event that is stored.
  TS1200CollectionItem& origem = NovaRemuneracao();
  origem.evtRemun().Id = id;
  // Entered as bare digits, the form the row stores, so that the event read back can match this
  // one.
  origem.evtRemun().ideTrabalhador.cpfTrab = QStringLiteral("12345678909");
  origem.evtRemun().ideTrabalhador.infoComplem().nmTrab = QStringLiteral("ANA");
  origem.evtRemun().ideTrabalhador.infoComplem().dtNascto = QDate(1990, 1, 2);
  TClsseSocialS1200_1 gravado;
  Arvore(gravado, 2, 2);
  // Only the second statement gets this grade, so a mix-up between the statements on reading would
  // show in the XML.
  gravado.Itens.Item(1).Itens.Item(0).Itens.Item(0).grauExp = QStringLiteral("2");
  // Copies the records into the event. Without it the original XML would lack the statements that
  // the event read back contains.
  gravado.PoeNoEvento(origem.evtRemun());
  ASSERT_TRUE(Grava(gravado, origem));

  auto& lista = dynamic_cast<TPeriodicos&>(componente.Eventos().Periodicos()).S1200();
  // Reading fills a new, empty item, so whatever appears in its XML must have come from the
  // database.
  TS1200CollectionItem& lido = lista.Novo();
  TClsseSocialS1200_1 leitura;
  leitura.ItemEvento = &lido;
  ASSERT_TRUE(leitura.Localiza(QStringLiteral("IDS1200_1"), gravado.Id));
  // For the S-1200 no PoeNoEvento follows: the reading itself also fills the item that ItemEvento
  // points to. The S-1210 further down needs that call after LeRegistro.
  leitura.LeRegistro();
  EXPECT_EQ(leitura.Id, gravado.Id);
  EXPECT_EQ(leitura.ESocialStatus, "2");
  ASSERT_EQ(leitura.Itens.Count(), 2);
  EXPECT_EQ(leitura.Itens.Item(1).Itens.Item(0).Itens.Item(0).Itens.Count(), 2);
  ASSERT_TRUE(origem.evtRemun().GeraXML());
  ASSERT_TRUE(lido.evtRemun().GeraXML());
  EXPECT_EQ(lido.evtRemun().XML(), origem.evtRemun().XML());
  // Checks a known value as well, because two XML texts lacking the same element would still
  // compare equal.
  EXPECT_TRUE(lido.evtRemun().XML().contains("<vrRubr>150.56</vrRubr>")) << lido.evtRemun().XML().toStdString();

  // S-1210: payments and a plan with two dependants.
  auto& pagamentos = dynamic_cast<TPeriodicos&>(componente.Eventos().Periodicos()).S1210();
  TS1210CollectionItem& origemPgto = pagamentos.Novo();
  origemPgto.Evento().Id = QStringLiteral("ID1123456780000002024040512000000002");
  origemPgto.Evento().ideEvento.perApur = QStringLiteral("2024-03");
  origemPgto.Evento().ideBenef.cpfBenef = QStringLiteral("12345678909");
  TClssESocialDAOS1210_1 pagamento;
  TClssESocialDAOS1210_2Item& pago = pagamento.Itens.Novo();
  pago.dtPgto = QDate(2024, 4, 5);
  pago.ideDmDev = QStringLiteral("N1");
  pago.vrLiq = Dec("2500.10");
  for (const char* cpf : {"11111111111", "22222222222"}) {
    TClssESocialDAOS1210_3planSaudeItem& plano = pagamento.infoIRComplem.planSaude.Novo();
    plano.cnpjOper = QStringLiteral("12345678000195");
    plano.regANS = QStringLiteral("123456");
    plano.vlrSaudeTit = Dec("300");
    plano.cpfDep = QLatin1String(cpf);
    plano.vlrSaudeDep = Dec("50");
  }
  pagamento.PoeNoEvento(origemPgto.Evento());
  pagamento.ItemEvento = &origemPgto;
  pagamento.InsereRegistro();
  ASSERT_TRUE(pagamento.GravaRegistro());
  TS1210CollectionItem& lidoPgto = pagamentos.Novo();
  TClssESocialDAOS1210_1 leituraPgto;
  leituraPgto.ItemEvento = &lidoPgto;
  ASSERT_TRUE(leituraPgto.Localiza(QStringLiteral("IDS1210_1"), pagamento.Id));
  leituraPgto.LeRegistro();
  leituraPgto.PoeNoEvento(lidoPgto.Evento());
  // The two stored rows share operator and holder, so they are gathered back into a single plan
  // with two dependants.
  ASSERT_EQ(lidoPgto.Evento().ideBenef.infoIRComplem().planSaude().Count(), 1);
  ASSERT_TRUE(origemPgto.Evento().GeraXML());
  ASSERT_TRUE(lidoPgto.Evento().GeraXML());
  EXPECT_EQ(lidoPgto.Evento().XML(), origemPgto.Evento().XML());
}

TEST(ArvoresDoESocialEmMemoria, LimpaEPosse) {
  TClsseSocialS1200_4Item rubrica;
  rubrica.vrRubr = *TNumeroDecimal::DeTexto(u"5");
  rubrica.indApurIR = QStringLiteral("1");
  rubrica.IdPai = 9;
  // Clearing restores defaults and not blanks: indApurIR goes back to "0", the amount to zero, and
  // both keys to -1, which marks a record with no row and no parent.
  rubrica.Limpa();
  EXPECT_EQ(rubrica.indApurIR, "0");
  EXPECT_EQ(rubrica.vrRubr.TextoFixo(2, QLatin1Char('.')), "0.00");
  EXPECT_EQ(rubrica.Id, -1);
  EXPECT_EQ(rubrica.IdPai, -1);

  TClssESocialDAOS1210_4InfoPagtoExt exterior;
  exterior.InfoPgtoExt.indNIF = tpIndNIF::v3;
  exterior.InfoPgtoExt.frmTribut = 10;
  exterior.InfoPgtoExt.endExt.endCidade = QStringLiteral("Lisboa");
  // The clearing reaches the nested address too, and indNIF returns to v1, its default, instead of
  // keeping v3.
  exterior.Limpa();
  EXPECT_EQ(exterior.InfoPgtoExt.indNIF, tpIndNIF::v1);
  EXPECT_EQ(exterior.InfoPgtoExt.frmTribut, 0);
  EXPECT_TRUE(exterior.InfoPgtoExt.endExt.endCidade.isEmpty());

  // A header frees its tree, never the event item it points to.
  RegistraEventoseSocial();
  TComponenteeSocial componente;
  auto& lista = dynamic_cast<TPeriodicos&>(componente.Eventos().Periodicos()).S1210();
  auto& item = lista.Novo();
  {
    TClssESocialDAOS1210_1 cabecalho;
    cabecalho.ItemEvento = &item;
    cabecalho.Itens.Novo();
    cabecalho.infoIRComplem.planSaude.Novo();
    // Empties both the payments and the nested plans but keeps ItemEvento, so the header can be
    // filled again for the same event.
    cabecalho.Limpa();
    EXPECT_EQ(cabecalho.Itens.Count(), 0);
    EXPECT_EQ(cabecalho.infoIRComplem.planSaude.Count(), 0);
    EXPECT_EQ(cabecalho.ItemEvento, &item);
    cabecalho.Itens.Novo().Limpa();
  }
  EXPECT_EQ(lista.Count(), 1);
  // Writes through the reference after the header is destroyed, which is valid only because the
  // list, and not the header, owns the item.
  item.Evento().ideBenef.cpfBenef = QStringLiteral("1");

  // Localiza with an empty value answers false.
  TClsseSocialS1200_1 vazio;
  // Set to true beforehand so that the false checked below can come only from Localiza.
  vazio.Encontrado = true;
  EXPECT_FALSE(vazio.Localiza(QStringLiteral("CPFTRAB;PERAPUR"), QString()));
  EXPECT_FALSE(vazio.Encontrado);
}

}  // namespace
