/*
 * Pins the company's date, text and lookup helpers to exact results, so that a change in a
 * rounding rule or a table shows up as a failing case. Most tests walk a small table of inputs and
 * expected values and print the input when a row fails. The work date DataAtual and the history
 * filter are global state, so the tests that touch them put them back before they end. Messages
 * the helpers show are captured by a TDialogosRoteirizados, and the lookup test runs on a
 * temporary database.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "DialogosRoteirizados.h"
#include "datamodules/ConsultasDaEmpresa.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Globais.h"

namespace {

// Dates are written as day/month/year. Text that does not fit the pattern gives an invalid QDate,
// not an error, so a typo in a table would quietly test the no-date path.
QDate D(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), "dd/MM/yyyy"); }

// Shared by both year-counting tests; in the IdadeEmAnos table inicio holds the birth date.
struct TCasoDeAnos {
  const char* inicio;
  const char* referencia;
  int anos;
};

// The reference day itself counts as worked, so a year is complete on the eve of the anniversary:
// 10/05/2000 to 09/05/2010 gives 10, while one day less gives 9.
TEST(AnosCompletos, ContaOAnoCompletoNaVesperaDoAniversario) {
  const TCasoDeAnos casos[] = {
      {"10/05/2000", "09/05/2010", 10}, {"10/05/2000", "08/05/2010", 9}, {"15/06/2020", "31/12/2020", 1},
      {"10/05/2000", "10/05/2010", 10}, {"29/02/2000", "28/02/2001", 1}, {"29/02/2000", "27/02/2001", 0},
      {"10/05/2010", "01/01/2000", 0},  // a reference before the start is the start
      {"31/12/2010", "01/01/2000", 1},  // ... and the last day of a year completes it
      {"01/03/2020", "28/02/2023", 3},  // the day after 28/02/2023 is the anniversary
  };
  for (const auto& c : casos)
    EXPECT_EQ(AnosCompletos(D(c.inicio), D(c.referencia)), c.anos) << c.inicio << " a " << c.referencia;
}

TEST(AnosCompletos, SemReferenciaUsaADataDeTrabalho) {
  // DataAtual is global, so it is saved here and restored at the end; otherwise later tests would
  // count from 2024. The checks are EXPECT, which do not leave the test, so the restoring line is
  // reached even when one fails.
  const QDate guardada = DataAtual;
  DataAtual = D("15/03/2024");
  // With the eve rule, 15/03/2024 reaches as far as 16/03/2024: a start on 17/03/2000 is still at
  // 23 years, a start on 16/03/2000 has completed 24.
  EXPECT_EQ(AnosCompletos(D("17/03/2000"), QDate()), 23);
  // 30/12/1899 stands for "no date" and falls back to the work date just like a null QDate.
  EXPECT_EQ(AnosCompletos(D("17/03/2000"), D("30/12/1899")), 23);
  EXPECT_EQ(AnosCompletos(D("16/03/2000"), QDate()), 24);
  DataAtual = guardada;
}

// Here the year completes on the birthday itself. Someone born on 29/02/2000 is still 22 on
// 28/02/2023 and turns 23 on 01/03/2023, since that year has no 29 February.
TEST(IdadeEmAnos, OAniversarioCompletaOAnoENaoAVespera) {
  const TCasoDeAnos casos[] = {
      // {nascimento, referência, idade}
      {"01/03/2000", "29/02/2024", 23}, {"01/03/2000", "01/03/2024", 24}, {"10/05/2010", "09/05/2024", 13},
      {"10/05/2010", "10/05/2024", 14}, {"29/02/2000", "28/02/2023", 22}, {"29/02/2000", "01/03/2023", 23},
      {"10/05/2010", "31/12/2010", 0},
  };
  // IdadeEmAnos takes the reference first and the birth date second, the reverse of AnosCompletos.
  // Both are QDate, so the compiler will not catch a swap.
  for (const auto& c : casos)
    EXPECT_EQ(IdadeEmAnos(D(c.referencia), D(c.inicio)), c.anos) << c.inicio << " em " << c.referencia;
  // The register's rule differs on the eve of the birthday.
  EXPECT_EQ(AnosCompletos(D("10/05/2010"), D("09/05/2024")), 14);

  const QDate guardada = DataAtual;
  DataAtual = D("10/05/2024");
  EXPECT_EQ(IdadeEmAnos(QDate(), D("10/05/2010")), 14);
  EXPECT_EQ(IdadeEmAnos(D("30/12/1899"), D("11/05/2010")), 13);
  DataAtual = guardada;
}

// For 13SALARIO a partial month at either end counts once it has 15 days, both ends included. From
// 16/01 to 15/02 January has 16 days and February 15, giving 2; from 20/03 to 10/04 the parts have
// 12 and 10 days, giving 0, because the days of the two months are not added together.
TEST(ContaMesesAvos, QuinzeDiasDeUmMesParcialFazemUmAvo) {
  struct {
    const char* modo;
    const char* inicio;
    const char* fim;
    int avos;
  } const casos[] = {
      {"13SALARIO", "01/03/2023", "30/06/2023", 4}, {"13SALARIO", "16/01/2023", "15/02/2023", 2},
      {"13SALARIO", "20/03/2023", "10/04/2023", 0}, {"13SALARIO", "01/03/2023", "31/03/2023", 1},
      {"13SALARIO", "17/03/2023", "31/12/2023", 10},  // first month of 15 days counts
      {"13SALARIO", "18/03/2023", "31/12/2023", 9},   // 14 days do not
      {"13SALARIO", "01/01/2023", "15/03/2023", 3},   // last month of 15 days counts
      {"13SALARIO", "01/01/2023", "14/03/2023", 2},
      {"TESTAQUINZENA", "01/03/2023", "30/06/2023", 4},
      {"13SALARIO", "10/05/2023", "01/03/2023", 0},   // an end before the start
      {"", "20/03/2023", "10/04/2023", 2},             // any other mode counts calendar months
  };
  for (const auto& c : casos)
    EXPECT_EQ(ContaMesesAvos(c.modo, D(c.inicio), D(c.fim)), c.avos) << c.modo << " " << c.inicio << " a " << c.fim;
}

TEST(ContaMesesAvos, ComMSGContaIgualEMostraComoContou) {
  TDialogosRoteirizados dialogos;
  EXPECT_EQ(ContaMesesAvos("MSG13SALARIO", D("01/03/2023"), D("30/06/2023")), 4);
  ASSERT_EQ(dialogos.Mensagens.size(), 5);
  // The five messages follow the count for 01/03 to 30/06: 4 calendar months, then the 2 whole
  // months between (April and May), then the first and last months with 31 and 30 days. Both reach
  // 15 days, so 2 becomes 4. The total of 122 is 31 + 30 + 31 + 30.
  EXPECT_EQ(dialogos.Mensagens[0], "Teste:2.0-Data inicio e fim 01/03/2023 a 30/06/2023: Meses entre as datas 4");
  EXPECT_EQ(dialogos.Mensagens[1],
            "Teste:2.1-Data inicio e fim 01/03/2023 a 30/06/2023: Datas inicio e fim aux 01/04/2023 a 31/05/2023: "
            "Meses entre as datas 2");
  EXPECT_EQ(dialogos.Mensagens[2],
            "Teste:2.2-Data inicio e fim 01/03/2023 a 30/06/2023: Dias primeiro mes 31: Datas inicio e fim aux "
            "01/04/2023 a 31/05/2023");
  EXPECT_EQ(dialogos.Mensagens[3],
            "Teste:2.3- Dias Total 122: Dias primeiro mes 31: Meses entre as datas 2: Dias calc ultm mes 30:");
  EXPECT_EQ(dialogos.Mensagens[4],
            "Teste:2.4- Dias Total 122: Dias primeiro mes 31: Meses entre as datas 4: Dias calc ultm mes 30:");

  // Emptied so that the next size counts only the second call's messages.
  dialogos.Limpa();
  EXPECT_EQ(ContaMesesAvos("MSG13SALARIO", D("20/03/2023"), D("10/04/2023")), 0);
  EXPECT_EQ(dialogos.Mensagens.size(), 3);  // no whole month between: no 2.1 and 2.2
  // The mode without the MSG prefix gives the same result but adds no message, so the size stays
  // at 3.
  EXPECT_EQ(ContaMesesAvos("13SALARIO", D("20/03/2023"), D("10/04/2023")), 0);
  EXPECT_EQ(dialogos.Mensagens.size(), 3);
}

// Both ends of the range are counted: September 2024 starts on a Sunday, and 1, 8, 15, 22 and 29
// make 5. The next vesting date is the same day a year later, whether that is 365 or 366 days
// away, and 29/02 falls back to 28/02.
TEST(DatasDaFolha, DomingosEProximoAquisitivo) {
  EXPECT_EQ(ContaDomingos(D("01/02/2024"), D("29/02/2024")), 4);
  EXPECT_EQ(ContaDomingos(D("01/09/2024"), D("30/09/2024")), 5);
  EXPECT_EQ(ContaDomingos(D("02/09/2024"), D("03/09/2024")), 0);  // three days from a Monday
  const std::pair<const char*, const char*> aquisitivos[] = {{"29/02/2024", "28/02/2025"},
                                                             {"15/06/2023", "15/06/2024"},
                                                             {"10/01/2023", "10/01/2024"},
                                                             {"10/01/2024", "10/01/2025"},
                                                             {"01/03/2023", "01/03/2024"}};
  for (const auto& [de, para] : aquisitivos) EXPECT_EQ(CalcProxAquisitivoFerias(D(de)), D(para)) << de;
  EXPECT_EQ(AjustaDiaDePagamento("PRORROGA", D("05/05/2024")), D("05/05/2024"));
  EXPECT_EQ(AjustaDiaDePagamento("ANTECIPA", D("04/05/2024")), D("04/05/2024"));
}

// The code is right-aligned in 7 characters with a hyphen before the last digit. A hyphen or
// blanks already present are dropped first, a single digit gets no hyphen, and a longer code is
// cut to its first 7 characters.
TEST(TextosDaEmpresa, CodigoComDigitoEPrimeiraParte) {
  EXPECT_EQ(FormataCodigoComDigito("1234"), "  123-4");
  EXPECT_EQ(FormataCodigoComDigito("5"), "      5");
  EXPECT_EQ(FormataCodigoComDigito(" 123-4 "), "  123-4");
  EXPECT_EQ(FormataCodigoComDigito("12345678"), "1234567");
  // The text ends at the first separator, whether a period, blank, comma, slash or hyphen. Without
  // one the last character is dropped, so CENTRO gives CENTR and X gives an empty text.
  const std::pair<const char*, const char*> partes[] = {
      {"AV. PAULISTA", "AV"}, {"RUA DAS FLORES", "RUA"}, {"CENTRO", "CENTR"}, {"R,X", "R"},
      {"TRAV/1", "TRAV"},     {"AL-2", "AL"},            {"", ""},           {"X", ""}};
  for (const auto& [texto, parte] : partes) EXPECT_EQ(PrimeiraParteDoTexto(texto), parte) << texto;
}

// The two lists are matched by position. Outros is the sixth key but there are only five values,
// so it translates to an empty text. Matching is case-sensitive, and with a repeated key the first
// one wins.
TEST(TextosDaEmpresa, TraduzCodigoOlhaSoAsChavesQueTemValor) {
  const QStringList civis{"Solteiro", "Casado", "Viuvo", "Divorciado", "Desquitado", "Outros"};
  const QStringList esocial{"1", "2", "5", "3", "4"};
  EXPECT_EQ(TraduzCodigo("Viuvo", civis, esocial), "5");
  EXPECT_EQ(TraduzCodigo("Outros", civis, esocial), "");
  EXPECT_EQ(TraduzCodigo("casado", civis, esocial), "");
  EXPECT_EQ(TraduzCodigo("1", {"1", "1"}, {"A", "B"}), "A");
}

// The second argument chooses the table and must match in case. The same code can mean different
// things in each, as salary type 5 does, and a code the table lacks gives an empty text. The final
// semicolons, periods and blanks belong to the expected texts.
TEST(TextosDaEmpresa, DescricoesDasTabelas) {
  EXPECT_EQ(DescrEstCivil("5", "ESOCIAL"), "Viúvo;");
  EXPECT_EQ(DescrEstCivil("6", "ESOCIAL"), "");
  EXPECT_EQ(DescrEstCivil("1", "RAIS"), "");
  EXPECT_EQ(DescrGrauInstrucao("13", "ESOCIAL"), "");
  EXPECT_EQ(DescrGrauInstrucao("13", "RAIS"), "Pos-Doutorado ");
  EXPECT_EQ(DescrGrauInstrucao("12", "ESOCIAL"), "Doutorado completo.");
  EXPECT_EQ(DescrRacaCor("1", "ESOCIAL"), "Branca;");
  EXPECT_EQ(DescrRacaCor("1", "RAIS"), "Indígena");
  EXPECT_EQ(DescrRacaCor("0", "ESOCIAL"), "");
  EXPECT_EQ(DescrTipoSalario("5", "ESOCIAL"), "Por Mês;");
  EXPECT_EQ(DescrTipoSalario("5", "RAIS"), "Horario");
  EXPECT_EQ(DescrTipoSalario("5", "esocial"), "");
}

// The mask depends on the length, 14 digits for CNPJ and 11 for CPF. Wrong check digits bring a
// message but the masked text is still returned, so callers cannot tell validity from the result.
// Empty input stays empty without a message.
TEST(TextosDaEmpresa, MascaraDeCpfCnpjAvisaQuandoInvalido) {
  TDialogosRoteirizados dialogos;
  EXPECT_EQ(ValidaMascaraCpfCnpj("11222333000181"), "11.222.333/0001-81");
  EXPECT_EQ(ValidaMascaraCpfCnpj("52998224725"), "529.982.247-25");
  EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << dialogos.Mensagens.join("\n").toStdString();
  EXPECT_EQ(ValidaMascaraCpfCnpj("11222333000182"), "11.222.333/0001-82");
  EXPECT_EQ(dialogos.Mensagens, QStringList{"Erro: CNPJ Inválido!"});
  dialogos.Limpa();
  EXPECT_EQ(ValidaMascaraCpfCnpj("52998224726"), "529.982.247-26");
  EXPECT_EQ(dialogos.Mensagens, QStringList{"Erro: CPF Inválido!"});
  dialogos.Limpa();
  EXPECT_EQ(ValidaMascaraCpfCnpj(""), "");
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
}

TEST(FiltraHistFuncionario, FiltraOSegundoHistoricoSoParaAOcorrencia2) {
  QStringList filtros;
  // Records which data set is filtered and with what, in call order. Occurrence 2 goes to set 2,
  // the others to set 1, and the return value is the occurrence passed in.
  RegistraFiltroDoHistorico([&](int conjunto, const QString& filtro) {
    filtros << QString::number(conjunto) + ":" + filtro;
  });
  EXPECT_EQ(FiltraHistFuncionario(2), 2);
  EXPECT_EQ(FiltraHistFuncionario(3), 3);
  EXPECT_EQ(FiltraHistFuncionario(1), 1);
  EXPECT_EQ(filtros, (QStringList{"2:OCORRENCIA=2", "1:OCORRENCIA=3", "1:OCORRENCIA=1"}));
  // The registered function holds a reference to the local filtros, so it must be removed before
  // the test ends.
  RegistraFiltroDoHistorico(nullptr);
  EXPECT_EQ(FiltraHistFuncionario(2), 2);  // no report module yet: nothing to filter
}

TEST(ConsultasDaEmpresa, NomesComApostrofoSaoProcuradosComoValores) {
  TBaseTemporaria base;
  TConexao& principal = DMPrincipal().ConnectionPrincipal();
  principal.Executa("INSERT INTO CIDADES (IDCIDADE, CODCIDADE, NOME, UF) VALUES (900001, '0012345', 'D''AVILA', 'SP')");
  principal.Executa("INSERT INTO SINDICATOS (IDSINDICATO, CPF_CNPJ) VALUES (77, '11.222.333/0001-81')");
  // The apostrophe is part of the name looked up, and so is the text of the next case, which
  // therefore matches no city.
  EXPECT_EQ(CodigoDoMunicipio("D'AVILA"), "0012345");
  EXPECT_EQ(CodigoDoMunicipio("D'AVILA' OR ''='"), "");
  // The stored code is '0012345'; the number 12345 and the text "12345" both find it despite the
  // leading zeros. A null text gives one blank, while an unknown code gives an empty text.
  EXPECT_EQ(AchaNomeMunicipio(12345), "D'AVILA");
  EXPECT_EQ(AchaNomeMunicipio(QString("12345")), "D'AVILA");
  EXPECT_EQ(AchaNomeMunicipio(QString()), " ");
  EXPECT_EQ(AchaNomeMunicipio(54321), "");
  EXPECT_EQ(CnpjDoSindicato(77), "11.222.333/0001-81");
  EXPECT_EQ(CnpjDoSindicato(78), "");
}

}  // namespace
