/*
 * Tests the date helpers: day serials, reading dates from text, formatting, and month arithmetic.
 * One convention runs through them: 30/12/1899 is the zero date, and a null QDate counts as that
 * same day. Reading text has two kinds of bad input, a day past the end of its month, which is
 * corrected with a message, and text that is no date at all, which throws. The scripted dialogs
 * collect the messages, so tests can also check that none was shown.
 */
#include <gtest/gtest.h>

#include "DialogosRoteirizados.h"
#include "foundation/DataZero.h"
#include "foundation/Datas.h"
#include "foundation/ErroDeConversao.h"

namespace {

// Takes day, month, year, the order of the texts under test, and turns them round for QDate.
QDate D(int dia, int mes, int ano) { return QDate(ano, mes, dia); }

TEST(DataZero, SerialContaDiasDesde30DeDezembroDe1899) {
  EXPECT_EQ(DataZero(), D(30, 12, 1899));
  EXPECT_EQ(DataParaSerial(DataZero()), 0);
  // 31/12/1899 is day 1 and 01/01/1900 is day 2, so 29/01/1900 is day 30. Days before the zero
  // date get negative serials.
  EXPECT_EQ(DataParaSerial(D(29, 1, 1900)), 30);
  EXPECT_EQ(DataParaSerial(D(1, 1, 2024)), 45292);
  EXPECT_EQ(SerialParaData(45292), D(1, 1, 2024));
  EXPECT_EQ(SerialParaData(-1), D(29, 12, 1899));
  EXPECT_EQ(DataParaSerial(QDate()), 0);
}

TEST(DataZero, DataNulaValeComoDataZero) {
  EXPECT_TRUE(EhDataZero(DataZero()));
  EXPECT_TRUE(EhDataZero(QDate()));
  // Only the one day is the zero date; its neighbour, serial 1, is an ordinary date.
  EXPECT_FALSE(EhDataZero(D(31, 12, 1899)));
  EXPECT_EQ(SemDataNula(QDate()), DataZero());
  EXPECT_EQ(DataAAAAMMDD(QDate()), "18991230");
}

TEST(TextoParaData, DiaAlemDoFimDoMesVaiParaOUltimoDiaComAviso) {
  TDialogosRoteirizados dialogos;
  EXPECT_EQ(TextoParaData("31/02/2023"), D(28, 2, 2023));
  EXPECT_EQ(dialogos.Mensagens,
            QStringList{"Erro: data ajustada de 31/02/2023 para 28/02/2023"});

  // Messages pile up in the list, so it is emptied before each new expectation.
  dialogos.Limpa();
  EXPECT_EQ(TextoParaData("31/04/2024"), D(30, 4, 2024));
  EXPECT_EQ(dialogos.Mensagens,
            QStringList{"Erro: data ajustada de 31/04/2024 para 30/04/2024"});

  // The message goes by the other route for the version reader, with the same text.
  dialogos.Limpa();
  EXPECT_EQ(ConverteTextoEmData("30/02/2024"), D(29, 2, 2024));
  EXPECT_EQ(dialogos.Mensagens,
            QStringList{"Erro: data ajustada de 30/02/2024 para 29/02/2024"});
}

TEST(TextoParaData, DataValidaPassaSemAviso) {
  TDialogosRoteirizados dialogos;
  EXPECT_EQ(TextoParaData("29/02/2024"), D(29, 2, 2024));
  EXPECT_EQ(TextoParaData("31/12/2023"), D(31, 12, 2023));
  EXPECT_EQ(TextoParaData("1/2/2024"), D(1, 2, 2024));
  EXPECT_EQ(TextoParaData("30/12/1899"), DataZero());
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
}

TEST(TextoParaData, HoraSeguidaDaDataSoFicaQuandoODiaNaoFoiAjustado) {
  TDialogosRoteirizados dialogos;
  // The expected values are in UTC, which has no daylight-saving gaps, so any time that was typed
  // can be represented.
  EXPECT_EQ(TextoParaDataHora("21/09/2019 01:01:01"),
            QDateTime(D(21, 9, 2019), QTime(1, 1, 1), Qt::UTC));
  EXPECT_EQ(TextoParaDataHora("15/03/2024 13:45"),
            QDateTime(D(15, 3, 2024), QTime(13, 45), Qt::UTC));
  // 15/10/2017 00:30 did not exist in Brazil's daylight-saving time; the text is kept.
  EXPECT_EQ(TextoParaDataHora("15/10/2017 00:30").time(), QTime(0, 30));
  // The date-only reader accepts a time after the date and drops it.
  EXPECT_EQ(TextoParaData("21/09/2019 01:01:01"), D(21, 9, 2019));
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());

  // Once the day is moved, the typed time no longer belongs to it and becomes midnight. The
  // message quotes the full text as typed but gives the new date without a time.
  EXPECT_EQ(TextoParaDataHora("31/06/2024 10:30:00"),
            QDateTime(D(30, 6, 2024), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(dialogos.Mensagens,
            QStringList{"Erro: data ajustada de 31/06/2024 10:30:00 para 30/06/2024"});
}

TEST(TextoParaData, TextoQueNaoEhDataLancaErroSemMensagem) {
  TDialogosRoteirizados dialogos;
  // Only a day that is too high is corrected: day 00 and months 00 and 13 throw. So do a two-digit
  // year, dashes as separators, an impossible hour and anything left over after the date.
  for (const char* texto : {"", "   ", "abc", "00/01/2024", "10/13/2024", "10/00/2024",
                            "10/01/24", "10-01-2024", "10/01/2024 25:00", "10/01/2024 x",
                            "xx/01/2024"}) {
    EXPECT_THROW(TextoParaData(texto), EErroDeConversao) << texto;
  }
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
}

TEST(DatasComoTexto, PartesComZerosAEsquerda) {
  const QDate d = D(5, 3, 2024);
  EXPECT_EQ(DataAAAAMMDD(d), "20240305");
  EXPECT_EQ(DataDDMMAAAA(d), "05/03/2024");
  EXPECT_EQ(Dia(d), 5);
  EXPECT_EQ(Mes(d), 3);
  EXPECT_EQ(Ano(d), 2024);
  EXPECT_EQ(DiaTexto(d), "05");
  EXPECT_EQ(MesTexto(d), "03");
  EXPECT_EQ(AnoTexto(d), "2024");
  EXPECT_EQ(MesAnoTexto(d), "03/2024");
  // The year is padded to four digits, so 987 gives "0987".
  EXPECT_EQ(AnoTexto(D(1, 1, 987)), "0987");
  EXPECT_EQ(DataDDMMAAAA(DataZero()), "30/12/1899");
}

TEST(MyFormatDateTime, CodigosDoFormatoComNomesEmPortugues) {
  const QDateTime quarta(D(5, 3, 2025), QTime(14, 7, 9, 45), Qt::UTC);
  struct Caso {
    const char* formato;
    const char* esperado;
  };
  // Codes work in either case. "mm" is the month, except after an hour code, where it means
  // minutes: "hh:mm:ss" gives 14:07:09, while "nn" is minutes in any place. An am/pm or a/p mark
  // switches the hour to twelve, so 14 becomes 02. Text is literal only inside quotes: in "dd de
  // mmmm" the bare "d" of "de" is read as the day, hence "05 5e março".
  for (const Caso& c : {
           Caso{"dd/mm/yyyy", "05/03/2025"},
           Caso{"d/m/yy", "5/3/25"},
           Caso{"DD/MM/YYYY", "05/03/2025"},
           Caso{"yyyymmdd", "20250305"},
           Caso{"mmmm", "março"},
           Caso{"mmm/yyyy", "mar/2025"},
           Caso{"MMMM \"de\" yyyy", "março de 2025"},
           Caso{"ddd", "qua"},
           Caso{"dddd", "quarta-feira"},
           Caso{"ddddd", "05/03/2025"},
           Caso{"dddddd", "quarta-feira, 5 de março de 2025"},
           Caso{"hh:mm:ss", "14:07:09"},
           Caso{"hh:nn", "14:07"},
           Caso{"h:n:s.zzz", "14:7:9.045"},
           Caso{"t", "14:07"},
           Caso{"tt", "14:07:09"},
           Caso{"c", "05/03/2025 14:07:09"},
           Caso{"hh:nn am/pm", "02:07 pm"},
           Caso{"h a/p", "2 p"},
           Caso{"'dd/mm' yyyy", "dd/mm 2025"},
           Caso{"dd de mmmm", "05 5e março"},
       }) {
    EXPECT_EQ(MyFormatDateTime(c.formato, quarta), QString::fromUtf8(c.esperado)) << c.formato;
  }
  // A plain date has no time to show, so "c" yields the date alone.
  EXPECT_EQ(MyFormatDateTime("c", D(5, 3, 2025)), "05/03/2025");
  EXPECT_EQ(MyFormatDateTime("dddd", D(2, 3, 2025)), "domingo");
  EXPECT_EQ(MyFormatDateTime("ddd", D(8, 3, 2025)), QString::fromUtf8("sáb"));
}

TEST(MyFormatDateTime, DataZeroSaiEmBranco) {
  // Each code gives way to as many blanks as it has letters and the separators stay, which leaves
  // the look of an empty date field. A null date does the same.
  EXPECT_EQ(MyFormatDateTime("dd/mm/yyyy", DataZero()), "  /  /    ");
  EXPECT_EQ(MyFormatDateTime("dd/mm/yyyy", QDate()), "  /  /    ");
  EXPECT_EQ(MyFormatDateTime("mm/yyyy", DataZero()), "  /    ");
  // Only the lower-case codes are blanked.
  EXPECT_EQ(MyFormatDateTime("DD/MM/YYYY", DataZero()), "30/12/1899");
  EXPECT_EQ(MyFormatDateTime("dd/mm/yyyy", D(31, 12, 1899)), "31/12/1899");
}

TEST(AnoBissexto, RegraDoCalendarioGregoriano) {
  // Years divisible by 100 are leap years only when 400 divides them too, which separates 2000
  // from 1900 and 2100.
  EXPECT_FALSE(AnoBissexto(1900));
  EXPECT_TRUE(AnoBissexto(2000));
  EXPECT_TRUE(AnoBissexto(2024));
  EXPECT_FALSE(AnoBissexto(2023));
  EXPECT_FALSE(AnoBissexto(2100));
}

TEST(InicioEFimDoMes, PrimeiroUltimoEProximo) {
  EXPECT_EQ(PrimeiroDiaDoMes(D(15, 2, 2024)), D(1, 2, 2024));
  EXPECT_EQ(UltimoDiaDoMes(D(15, 2, 2024)), D(29, 2, 2024));
  EXPECT_EQ(UltimoDiaDoMes(D(1, 2, 2023)), D(28, 2, 2023));
  EXPECT_EQ(UltimoDiaDoMes(D(5, 12, 2024)), D(31, 12, 2024));
  EXPECT_EQ(PrimeiroDiaDoProximoMes(D(31, 12, 2024)), D(1, 1, 2025));
  EXPECT_EQ(PrimeiroDiaDoProximoMes(D(10, 1, 2024)), D(1, 2, 2024));
  // The zero date gets no special treatment here; it is simply a day in December 1899.
  EXPECT_EQ(UltimoDiaDoMes(DataZero()), D(31, 12, 1899));
}

TEST(DataNoMes, DiaLevadoAOutroMesSemPassarDoFim) {
  TDialogosRoteirizados dialogos;
  const QString opcao = "SE_MAIOR_USA_FIM_DO_MES";
  // The day comes from the first date, month and year from the second: the 31st taken to April
  // 2024 becomes 30/04/2024. The "OUTRA" case below shows the same limit under another option, and
  // no message is given in either case.
  EXPECT_EQ(DataNoMes(opcao, D(31, 1, 2024), D(10, 4, 2024)), D(30, 4, 2024));
  EXPECT_EQ(DataNoMes(opcao, D(31, 1, 2024), D(1, 2, 2023)), D(28, 2, 2023));
  EXPECT_EQ(DataNoMes(opcao, D(15, 1, 2024), D(28, 2, 2025)), D(15, 2, 2025));
  EXPECT_EQ(DataNoMes("OUTRA", D(30, 5, 2024), D(1, 2, 2024)), D(29, 2, 2024));
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
}

// Without the rule, every calendar month touched counts, so the result is the difference in months
// plus one; an end two months before the start gives -2 + 1 = -1. With it, a month counts only if
// at least 15 of its days, both ends included, fall in the period: from 17/01 to 15/02 both months
// have 15 and give 2, while from 18/01 to 14/02 both have 14 and give 0.
TEST(NumeroDeMeses, ComESemARegraDosQuinzeDias) {
  struct Caso {
    QDate inicio;
    QDate fim;
    int quinzena;
    int todos;
  };
  for (const Caso& c : {
           Caso{D(10, 1, 2024), D(20, 3, 2024), 3, 3},
           Caso{D(20, 1, 2024), D(10, 3, 2024), 1, 3},
           Caso{D(1, 1, 2024), D(14, 1, 2024), 0, 1},
           Caso{D(1, 1, 2024), D(15, 1, 2024), 1, 1},
           Caso{D(17, 1, 2024), D(15, 2, 2024), 2, 2},
           Caso{D(18, 1, 2024), D(14, 2, 2024), 0, 2},
           Caso{D(1, 1, 2024), D(31, 12, 2024), 12, 12},
           Caso{D(17, 12, 2023), D(14, 1, 2024), 1, 2},
           Caso{D(15, 2, 2024), D(29, 2, 2024), 1, 1},
           Caso{D(16, 2, 2024), D(29, 2, 2024), 0, 1},
           // An end before the start.
           Caso{D(20, 3, 2024), D(10, 1, 2024), 0, -1},
           Caso{D(20, 3, 2024), D(10, 3, 2024), 0, 1},
       }) {
    const std::string quando =
        (DataDDMMAAAA(c.inicio) + " a " + DataDDMMAAAA(c.fim)).toStdString();
    EXPECT_EQ(NumeroDeMeses("TESTAQUINZENA", c.inicio, c.fim), c.quinzena) << quando;
    EXPECT_EQ(NumeroDeMeses("MSGTESTAQUINZENA", c.inicio, c.fim), c.quinzena) << quando;
    EXPECT_EQ(NumeroDeMeses("", c.inicio, c.fim), c.todos) << quando;
    // The option is compared with case, so in lower case it has no effect and all months count.
    EXPECT_EQ(NumeroDeMeses("testaquinzena", c.inicio, c.fim), c.todos) << quando;
  }
}

}  // namespace
