/*
 * Checks the lists and counts that a month's payroll movement is worked from: which rows are let
 * in, in what order, and what the joined columns hold when the other side is absent. Each test
 * builds its own TEmpresaDoMovimento and fills it with workers and, where needed, raw SQL rows. It
 * then opens a browse through Modulo() and reads a column back with Coluna, or calls a count or
 * list directly. Browse tables are reached by reference, so one taken before an opening shows what
 * the latest opening loaded. Rows have to be written before the opening that is meant to see them.
 */
#include <gtest/gtest.h>

#include "EmpresaDoMovimento.h"
#include "datamodules/uDMEmpresa.h"
#include "payroll/TrabalhadoresDaCompetencia.h"

namespace {

// Walks the table from its first row, wherever the cursor was, and leaves it past the last one.
// The values keep the table's order, so comparing the list also checks the sorting. An empty table
// gives an empty list, and a null value becomes an empty string.
QStringList Coluna(TTabela& t, const char* coluna) {
  QStringList valores;
  if (t.Vazia()) return valores;
  for (t.Primeiro(); !t.Fim(); t.Proximo()) valores << t.Valor(coluna).toString();
  return valores;
}

// Both ends belong to the period: payments dated 01/03 and 31/03 are expected inside it, one dated
// 01/04 is not.
const TPeriodo kMarco{QDate(2024, 3, 1), QDate(2024, 3, 31)};

}  // namespace

// "DEMITIDOS" lists those dismissed inside the period; any other mode those
// working at some day of it.
TEST(BrowsesDoMovimento, FuncionariosDoPeriodoPeloModo) {
  TEmpresaDoMovimento e;
  e.NovoTrabalhador("1", "ANA", "1", QDate(2020, 1, 1));
  // BETO leaves on 15/03, inside the period, so he counts as dismissed in it and also as working
  // on some of its days. CAIO leaves the day before it starts and DORA arrives the day after it
  // ends, so neither is expected in any mode.
  e.NovoTrabalhador("2", "BETO", "2", QDate(2020, 1, 1), QDate(2024, 3, 15));
  e.NovoTrabalhador("3", "CAIO", "3", QDate(2020, 1, 1), QDate(2024, 2, 29));
  e.NovoTrabalhador("4", "DORA", "4", QDate(2024, 4, 1));
  // 30/12/1899 is day zero of the OLE and Delphi date count. As a dismissal date it has to read as
  // no dismissal, or EVA would seem long gone and drop out of the working list.
  e.NovoTrabalhador("5", "EVA", "5", QDate(2020, 1, 1), QDate(1899, 12, 30));
  TDMMovimento& m = e.Modulo();
  TTabela& b = m.Tabelas().TabelaFuncionariosBrowse();
  ASSERT_TRUE(m.Funcionarios().AbreFuncionariosBrowse("DEMITIDOS", kMarco));
  EXPECT_EQ(Coluna(b, "NOME"), QStringList{"BETO"});
  for (const char* modo : {"", "NAO DEMITIDOS", "(Vazio)"}) {
    ASSERT_TRUE(m.Funcionarios().AbreFuncionariosBrowse(modo, kMarco));
    EXPECT_EQ(Coluna(b, "NOME"), QStringList({"ANA", "BETO", "EVA"})) << modo;
  }
  // Nobody here is dismissed in May 2024, and an opening that finds no row answers false.
  EXPECT_FALSE(m.Funcionarios().AbreFuncionariosBrowse("DEMITIDOS", {QDate(2024, 5, 1), QDate(2024, 5, 31)}));
}

// A code range becomes the codes from the first to the last in the browse's
// order; a last code that is not there runs to the end.
TEST(BrowsesDoMovimento, ListaCodigosFuncionariosDoPrimeiroAoUltimo) {
  TEmpresaDoMovimento e;
  // The names are built from the codes (10 gives "NOME 910", 13 gives "NOME 913"), so ordering by
  // name or by code puts the workers in the same sequence.
  for (const char* codigo : {"10", "11", "12", "13"})
    e.NovoTrabalhador(codigo, QStringLiteral("NOME %1").arg(QString::fromLatin1(codigo).rightJustified(3, '9')),
                      codigo, QDate(2020, 1, 1));
  TDMMovimento& m = e.Modulo();
  ASSERT_TRUE(m.Funcionarios().AbreFuncionariosBrowse("", kMarco));
  // The leftover item shows that the list is replaced, not added to.
  QStringList lista{"sobra"};
  m.Funcionarios().ListaCodigosFuncionarios("11", "12", lista);
  EXPECT_EQ(lista, QStringList({"11", "12"}));
  m.Funcionarios().ListaCodigosFuncionarios("11", "99", lista);
  EXPECT_EQ(lista, QStringList({"11", "12", "13"}));
  // After a change of order the range is still found, and equal first and last codes give that
  // single code.
  m.Funcionarios().OrdenaFuncionariosBrowse("NOME");
  m.Funcionarios().ListaCodigosFuncionarios("12", "12", lista);
  EXPECT_EQ(lista, QStringList{"12"});
}

// The vouchers browse keeps the employees' FGTS categories and the period;
// the health-plan browse shows every row of the worker's month, with or
// without its operator and dependant, in saved order.
TEST(BrowsesDoMovimento, ValeTransporteEPlanoDeSaude) {
  TEmpresaDoMovimento e;
  e.NovoTrabalhador("1", "ANA", "1", QDate(2020, 1, 1), QDate(), "01");
  e.NovoTrabalhador("2", "BETO", "2", QDate(2020, 1, 1), QDate(), "05");
  // CAIO has the same category as DORA, so only his dismissal on 01/02/2024, before the period,
  // keeps him out of the vouchers. BETO is working all month and is left out by his category
  // alone.
  e.NovoTrabalhador("3", "CAIO", "3", QDate(2020, 1, 1), QDate(2024, 2, 1), "07");
  e.NovoTrabalhador("4", "DORA", "4", QDate(2020, 1, 1), QDate(), "07");
  for (int id = 1; id <= 4; ++id)
    e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (?, ?, '202403')", {id, id});
  TDMMovimento& m = e.Modulo();
  ASSERT_TRUE(m.AbreValeTransporteBrowse("202403", kMarco));
  EXPECT_EQ(Coluna(m.Tabelas().TabelaValeTransporteBrowse(), "NOME"), QStringList({"ANA", "DORA"}));
  ASSERT_TRUE(m.AbreInformacoesMensaisBrowse("202403"));
  // The information grid takes all four headers of the month, including those of the two workers
  // the vouchers browse rejects.
  EXPECT_EQ(m.Tabelas().TabelaInformacoesMensaisBrowse().Quantidade(), 4);

  e.Executa("INSERT INTO PARTICIPANTES (IDPARTICIPANTE, NOME, TIPOPARTICIPANTE) VALUES (901, 'OPERADORA', '30')");
  e.Executa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP) VALUES (1, 1, 'BIA')");
  e.Executa("INSERT INTO MOVTO5PLANOSAUDE (IDMOVTO5PLANOSAUDE, IDFUNCIONARIO, COMPETENCIA, IDPARTICIPANTE, IDFILHO) "
            "VALUES (1, 1, '202403', 901, 1)");
  // Row 2 has an operator and no dependant, row 3 a dependant and no operator. Each would vanish
  // if the browse demanded a match on both sides; instead the missing name comes back empty.
  e.Executa("INSERT INTO MOVTO5PLANOSAUDE (IDMOVTO5PLANOSAUDE, IDFUNCIONARIO, COMPETENCIA, IDPARTICIPANTE) "
            "VALUES (2, 1, '202403', 901)");
  e.Executa("INSERT INTO MOVTO5PLANOSAUDE (IDMOVTO5PLANOSAUDE, IDFUNCIONARIO, COMPETENCIA, IDFILHO) "
            "VALUES (3, 1, '202403', 1)");
  ASSERT_TRUE(m.AbrePlanoSaudeBrowse(1, "202403"));
  EXPECT_EQ(Coluna(m.Tabelas().TabelaMovto5PlanSaudeBrowse(), "OPERADORANOME"), QStringList({"OPERADORA", "OPERADORA", ""}));
  EXPECT_EQ(Coluna(m.Tabelas().TabelaMovto5PlanSaudeBrowse(), "NMDEP"), QStringList({"BIA", "", "BIA"}));
}

// Payments of the period with the competence of their header, empty when
// the header is gone.
TEST(BrowsesDoMovimento, PagamentosDoPeriodo) {
  TEmpresaDoMovimento e;
  e.NovoTrabalhador("1", "ANA", "11111111111", QDate(2020, 1, 1));
  e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (1, 1, '202402')");
  // Payment 2 points to header 9, which does not exist, and payment 3 falls one day after the
  // period. Only the first element names its type; the others are converted to it.
  for (const auto& [id, cabecalho, data] : {std::tuple{1, 1, "2024-03-05"}, {2, 9, "2024-03-31"},
                                            {3, 1, "2024-04-01"}, {4, 1, "2024-03-01"}})
    e.Executa("INSERT INTO MOVTO4 (IDMOVTO4, IDMOVTO2, IDFUNCIONARIO, CPFBENEF, INFOPGTO_DTPGTO) "
              "VALUES (?, ?, 1, '11111111111', ?)",
              {id, cabecalho, data});
  TDMMovimento& m = e.Modulo();
  ASSERT_TRUE(m.Pagamentos().AbrePagamentosBrowse(kMarco));
  TTabela& b = m.Tabelas().TabelaMovto4Browse();
  // The order is by payment date, not by id: 01/03, 05/03, 31/03.
  EXPECT_EQ(Coluna(b, "IDMOVTO4"), QStringList({"4", "1", "2"}));
  // The competence is the header's (202402) although the payments fall in March. Payment 2 stays
  // in the list with an empty one, and still has its worker's name.
  EXPECT_EQ(Coluna(b, "COMPETENCIA"), QStringList({"202402", "202402", ""}));
  EXPECT_EQ(Coluna(b, "NOME"), QStringList({"ANA", "ANA", "ANA"}));
}

// The family allowance counts a child up to the month of his 14th birthday,
// that month included; income tax counts the dependants born by the date.
TEST(BrowsesDoMovimento, FilhosEDependentesContados) {
  TEmpresaDoMovimento e;
  e.NovoTrabalhador("1", "ANA", "1", QDate(2020, 1, 1));
  // A query table of the test's own, so the counts are first tried on rows that do not come from
  // the company module.
  TTabela filhos(e.Conexao, "TabelaPesquisaCadFilhos", "SELECT * FROM FILHOS WHERE IDFUNCIONARIO = 1", "FILHOS",
                 "IDFILHO");
  // One child per case: birth date, the family allowance and income tax flags as stored, the month
  // counted, and the two expected counts.
  struct TCaso {
    const char* nascimento;
    const char* sf;
    const char* irrf;
    const char* competencia;
    int filhos;
    int dependentes;
  };
  // A child born on 10/05/2010 turns 14 in May 2024, so he counts in 202405 and no longer in
  // 202406; one born on 30/04/2010 is already out in May. A birth on 31/05/2024 counts for May,
  // one on 01/06/2024 does not. The flag is accepted in lower case ("s"), while "x" and empty are
  // a no. The dependant of 24 shows that the income tax count does not apply the limit of 14.
  for (const TCaso& caso : {TCaso{"2010-05-10", "S", "N", "202405", 1, 0}, {"2010-05-10", "S", "N", "202406", 0, 0},
                            {"2010-05-01", "S", "N", "202405", 1, 0}, {"2010-04-30", "S", "N", "202405", 0, 0},
                            {"2024-06-01", "S", "S", "202405", 0, 0}, {"2024-05-31", "S", "S", "202405", 1, 1},
                            {"2000-01-01", "N", "S", "202405", 0, 1}, {"2015-01-01", "s", "x", "202405", 1, 0},
                            {"2015-01-01", "", "", "202405", 0, 0}}) {
    e.Executa("DELETE FROM FILHOS");
    e.Executa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, DTNASCTO, DEPSF, DEPIRRF) VALUES (1, 1, ?, ?, ?)",
              {caso.nascimento, caso.sf, caso.irrf});
    // The rows were changed by SQL behind the table's back; closing and opening it again makes it
    // read the new child.
    filhos.Fecha();
    filhos.Abre();
    const QDate primeiro = QDate::fromString(QString::fromLatin1(caso.competencia) + "01", "yyyyMMdd");
    // Going to the first day of the next month and back one day gives the month's last day
    // whatever its length: 01/05 to 01/06 to 31/05.
    const TPeriodo periodo{primeiro, primeiro.addMonths(1).addDays(-1)};
    EXPECT_EQ(e.Modulo().Funcionarios().ContaFilhosSalarioFamilia(filhos, periodo), caso.filhos)
        << caso.nascimento << " " << caso.competencia;
    EXPECT_EQ(e.Modulo().Funcionarios().ContaDependentesIRRF(filhos, periodo.DataFinal), caso.dependentes)
        << caso.nascimento << " " << caso.competencia;
  }
  // Over the company module's dependants of the worker.
  e.Executa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, DTNASCTO, DEPSF, DEPIRRF) VALUES (2, 1, '2012-01-01', 'S', 'S')");
  TTabela& daEmpresa = DMDaEmpresa().TabelaCadFilhos();
  daEmpresa.DefineParametros({1});
  AbreRegistro(daEmpresa, DMDaEmpresa().TabelaPesquisaCadFilhos());
  // The two are the last case's child, whose empty flags keep him out, and the one just inserted.
  // Each count below must therefore be 1, not 2.
  ASSERT_EQ(DMDaEmpresa().TabelaPesquisaCadFilhos().Quantidade(), 2);
  EXPECT_EQ(e.Modulo().Funcionarios().ContaFilhosSalarioFamilia(DMDaEmpresa().TabelaPesquisaCadFilhos(),
                                                                 {QDate(2024, 5, 1), QDate(2024, 5, 31)}),
            1);
  EXPECT_EQ(e.Modulo().Funcionarios().ContaDependentesIRRF(DMDaEmpresa().TabelaPesquisaCadFilhos(), QDate(2024, 5, 31)),
            1);
}

// The workers of a competence, a header of nobody left out with its message.
TEST(BrowsesDoMovimento, TrabalhadoresDaCompetencia) {
  TEmpresaDoMovimento e;
  // BETO is made first and gets id 1, ANA gets id 2. The expected list starts with ANA, so it does
  // not follow the ids.
  e.NovoTrabalhador("2", "BETO", "2", QDate(2020, 1, 1));
  e.NovoTrabalhador("1", "ANA", "1", QDate(2020, 1, 1));
  e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (1, 1, '202405')");
  e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (2, 2, '202405')");
  e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (4, NULL, '202405')");
  e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (5, 2, '202404')");
  QStringList nomes, avisos;
  // Receives the warnings in place of a dialogue, so the test can tell what was reported from what
  // was shown on screen.
  const auto anota = [&avisos](const QString& aviso) { avisos << aviso; };
  for (const TTrabalhadorDaCompetencia& t : ListaTrabalhadoresDaCompetencia(e.Conexao, "202405", anota))
    nomes << QStringLiteral("%1:%2:%3").arg(t.IDFUNCIONARIO).arg(t.CODIGO, t.NOME);
  EXPECT_EQ(nomes, QStringList({"2:1:ANA", "1:2:BETO"}));
  // The list shows nothing itself: the caller tells what it was told.
  EXPECT_EQ(avisos, QStringList{"Atenção: trabalhador nao identificado e não vai ser incluído!"});
  EXPECT_TRUE(e.Base.Dialogos.Mensagens.isEmpty());
  // An empty competence gives no workers, rather than those of all months.
  EXPECT_TRUE(ListaTrabalhadoresDaCompetencia(e.Conexao, "", anota).empty());
}

// The generation's opening reads the month's entries, headers, absences,
// workers, payments and health plans, never the information and vouchers
// grids.
TEST(BrowsesDoMovimento, OsDaGeracaoDeixamAsGradesDoMesFechadas) {
  TEmpresaDoMovimento e;
  e.NovoTrabalhador("1", "ANA", "1", QDate(2020, 1, 1), QDate(), "01");
  e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (1, 1, '202403')");
  TDMMovimento& m = e.Modulo();
  // Closed beforehand, so that finding them inactive afterwards says something about this opening
  // and not about an earlier one.
  m.Tabelas().TabelaValeTransporteBrowse().Fecha();
  m.Tabelas().TabelaInformacoesMensaisBrowse().Fecha();
  ASSERT_TRUE(m.AbreBrowsesDaGeracao("202403", kMarco));
  EXPECT_FALSE(m.Tabelas().TabelaValeTransporteBrowse().Ativa());
  EXPECT_FALSE(m.Tabelas().TabelaInformacoesMensaisBrowse().Ativa());
  for (TTabela* aberta : {&m.Tabelas().TabelaMovBrowse(), &m.Tabelas().TabelaFuncionariosBrowse(), &m.Tabelas().TabelaMovto5PlanSaudeBrowse()})
    EXPECT_TRUE(aberta->Ativa()) << qPrintable(aberta->Nome());
  EXPECT_EQ(Coluna(m.Tabelas().TabelaFuncionariosBrowse(), "NOME"), QStringList{"ANA"});

  // The screens' opening still gives them.
  ASSERT_TRUE(m.AbreBrowses("202403", kMarco));
  EXPECT_EQ(Coluna(m.Tabelas().TabelaValeTransporteBrowse(), "NOME"), QStringList{"ANA"});
  EXPECT_EQ(m.Tabelas().TabelaInformacoesMensaisBrowse().Quantidade(), 1);
}
