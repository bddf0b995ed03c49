/*
 * Runs the whole termination calculation on an in-memory catalogue and checks which entries come
 * out, with what quantity, memo and log. Calcula takes a request made of notice type, cause and
 * dates, fills the controller's model, derives the notice days, termination date and days worked,
 * and then lets TCalculoDaRescisao add its entries to MovtoR. Tests read the result from the
 * returned "code:quantity" list, from Lancamento, from the counts kept in Rescisao and from the
 * log in linhas. The controller lives through a whole test, so every Calcula clears the previous
 * entries and log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CatalogoEmMemoria.h"
#include "DialogosRoteirizados.h"
#include "payroll/CalculoDaRescisao.h"
#include "payroll/DatasDaRescisao.h"
#include "payroll/MovtoFuncionarioCtrl.h"

namespace {

QDate D(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), "dd/MM/yyyy"); }

// The codes whose shipped formulas are replaced by the fixture. A code left out of here would keep
// its shipped formula, and its entry would no longer be worth its quantity.
const int kEventosDaRescisao[] = {912, 913, 914, 944, 945, 946, 947, 948, 949, 950, 951, 952, 953};

// Each termination event is worth its quantity, so an entry shows what it
// was given and one given nothing is not added. The shipped catalogue in
// memory: no database.
class CalculoDaRescisao : public ::testing::Test {
 protected:
  CalculoDaRescisao() {
    // The shipped events of these codes give way to ones worth their quantity.
    for (const int codigo : kEventosDaRescisao)
      catalogo.Substitui({{"IDEVENTO", 8000 + codigo},
                          {"CODIGO", codigo},
                          {"DESCRICAO", QStringLiteral("EVENTO ") + QString::number(codigo)},
                          {"TIPO", "P"},
                          {"COEFICIENTE", "V"},
                          {"QUANTIDADE", 0},
                          {"FORMULA", "_QUANTIDADE"}});
  }

  // Dates are dd/MM/yyyy texts. In these tests type "4" gives no notice days, while "2" gives days
  // that are paid or discounted depending on the cause.
  struct TPedido {
    const char* tipoAviso;
    const char* causa;
    const char* admissao;
    const char* aviso;
    const char* aquisitivo = nullptr;  // the admission when none
  };

  // The entry screen's way: notice days, termination date, days worked, then
  // the entries. Answers "code:quantity" of each entry added.
  QStringList Calcula(const TPedido& p) {
    // Taken again at each run, so after any event the test has removed from the catalogue.
    ctrl.Entradas = catalogo.Entradas();
    // The competence is the month of the notice: 20/11/2024 gives "202411". It is defined before
    // anything is written to Competencia().
    ctrl.DefineCompetencia(D(p.aviso).toString("yyyyMM"), 4, 0);
    // Without this, a second Calcula in the same test would add its entries to those of the first.
    ctrl.Competencia().MovtoR.Limpa();
    TClssCadFuncionarios& f = ctrl.Modelo->Funcionario;
    f.Admissao = D(p.admissao);
    f.AquisitivoFerias = D(p.aquisitivo ? p.aquisitivo : p.admissao);
    f.Rescisao.TipoAviso = p.tipoAviso;
    f.Rescisao.CodCausDesligHomologNet = p.causa;
    f.Rescisao.AvisoPrevio = D(p.aviso);
    ctrl.Competencia().DadosDoMes.SALARIO = Moeda::DeInteiro(3000);
    // The order matters. The helper sets only the notice date; the notice days and then the
    // termination date are worked out from it, and the days worked need that date. With type "4"
    // and notice on 20/11/2024: 0 days, termination on 20/11, 20 days worked.
    CalculaDiasDeAviso(ctrl.Modelo->Funcionario.Rescisao, f.Admissao);
    AjustaDataDeDesligamento(ctrl.Modelo->Funcionario.Rescisao);
    ctrl.Competencia().DadosDoMes.DIASTRABALHADOS = DiasTrabalhadosNaRescisao(ctrl.Modelo->Funcionario.Rescisao, ctrl.Modelo->Funcionario.Admissao);
    linhas.clear();
    TCalculoDaRescisao(ctrl).Calcula(linhas);
    QStringList lancados;
    for (const auto& l : ctrl.Competencia().MovtoR.Lancamentos)
      lancados << QString::number(l->Evento.Codigo()) + ":" + l->QUANTIDADE.TextoGeral(QLatin1Char('.'));
    return lancados;
  }

  // Finds the entry number `ordem`, from 0, among those of one code. The countdown moves only on a
  // matching code, because the && stops before it otherwise. Null means there is no such entry.
  // The pointer belongs to MovtoR, so it must not be kept across another Calcula.
  const TClssLancamento* Lancamento(int codigo, int ordem = 0) {
    for (const auto& l : ctrl.Competencia().MovtoR.Lancamentos)
      if (l->Evento.Codigo() == codigo && ordem-- == 0) return l.get();
    return nullptr;
  }

  // Members are destroyed in reverse order, so the controller goes before the catalogue and the
  // dialogues it works with.
  TDialogosRoteirizados dialogos;
  TCatalogoEmMemoria catalogo;
  TClssMovtoFuncionarioCtrl ctrl;
  QStringList linhas;
};

TEST_F(CalculoDaRescisao, SemAvisoProporcionaisESaldoDeSalario) {
  // March has 17 days of service and November 20, so March to November make 9 avos of the 13th.
  // Vacation counts from day 15 to day 14: 8 full months up to 14/11, and the 6 days left are too
  // few for another. The last entry is the 20 days of November.
  EXPECT_EQ(Calcula({"4", "SJ2", "15/03/2024", "20/11/2024"}), QStringList({"913:9", "947:8", "949:20"}));
  const TClssRescisao& r = ctrl.Modelo->Funcionario.Rescisao;
  EXPECT_EQ(r.AvisoPrevioDias, 0);
  EXPECT_EQ(r.DataDesligamento, D("20/11/2024"));
  EXPECT_EQ(r.Avos13Proporcional, 9);
  EXPECT_EQ(r.AvosFeriasProporcionais, 8);
  EXPECT_EQ(r.Avos13Indenizado, 0);
  EXPECT_TRUE(r.Linhas.isEmpty());  // every line went with its entry
  for (const auto& l : ctrl.Competencia().MovtoR.Lancamentos) EXPECT_EQ(l->DATA, D("20/11/2024"));
  // The subtype separates the 13th ("D"), the vacation ("F") and the rest ("N").
  EXPECT_EQ(Lancamento(913)->SUBTIPOMOVTO, "D");
  EXPECT_EQ(Lancamento(947)->SUBTIPOMOVTO, "F");
  EXPECT_EQ(Lancamento(949)->SUBTIPOMOVTO, "N");

  // The count's lines come before the entry's memo, and each memo logged is
  // followed by a line holding a blank.
  const QString memo13 = Lancamento(913)->COMOCALCULOU;
  EXPECT_TRUE(memo13.startsWith(
      "13° SALARIO\r13° Proporcional de 15/03/2024 a 20/11/2024 - 9 avo(s)\rCalculos para EVENTO 913"))
      << qPrintable(memo13);
  const qsizetype i = linhas.indexOf(memo13);
  ASSERT_GE(i, 0);
  EXPECT_EQ(linhas.value(i + 1), " ");
  EXPECT_TRUE(Lancamento(947)->COMOCALCULOU.contains("Ferias Proporcionais de 15/03/2024 a 14/11/2024 - 8 avo(s)"));
  // Entries that came to nothing are left out but still logged.
  for (const int codigo : {952, 948, 951, 953}) {
    // These entries have no count lines ahead of their memo, so the logged text begins with the
    // title itself, unlike that of 913.
    const QString titulo = QStringLiteral("Calculos para EVENTO %1").arg(codigo);
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.startsWith(titulo); }))
        << codigo;
  }
}

TEST_F(CalculoDaRescisao, AvisoIndenizadoProjetaDiasEAvos) {
  const QStringList lancados = Calcula({"2", "SJ2", "01/03/2019", "01/03/2024"});
  // 30 days plus 3 for each of the 5 full years make 45, and 45 days after 01/03 is 15/04/2024.
  EXPECT_TRUE(lancados.contains("912:45")) << qPrintable(lancados.join(' '));
  // January and February only: a single day worked in March earns nothing here, and March is
  // counted by the notice in 914 together with the 15 days of April.
  EXPECT_TRUE(lancados.contains("913:2"));
  EXPECT_TRUE(lancados.contains("914:2"));  // 01/03 (one day worked) to 15/04/2024
  EXPECT_TRUE(lancados.contains("945:2"));
  EXPECT_EQ(ctrl.Modelo->Funcionario.Rescisao.FimAvisoPrevio, D("15/04/2024"));
  EXPECT_EQ(Lancamento(912)->SUBTIPOMOVTO, "N");
  EXPECT_EQ(Lancamento(914)->SUBTIPOMOVTO, "D");

  // 25 years would give 30 + 75 = 105 days; the notice stops at 90.
  Calcula({"2", "SJ2", "01/03/1999", "01/03/2024"});
  ASSERT_NE(Lancamento(912), nullptr);
  EXPECT_EQ(Lancamento(912)->QUANTIDADE, TNumeroDecimal::DeInteiro(90));
}

TEST_F(CalculoDaRescisao, PedidoDeDemissaoDescontaOAvisoSemIndenizar) {
  const QStringList lancados = Calcula({"2", "SJ1", "01/03/2019", "01/03/2024"});
  // The dates are those of the 45-day case, but what a resigning worker is charged stays at 30
  // days.
  EXPECT_TRUE(lancados.contains("950:30")) << qPrintable(lancados.join(' '));
  for (const int codigo : {912, 914, 945}) EXPECT_EQ(Lancamento(codigo), nullptr) << codigo;
}

// Only a period whose concession time is over is paid double.
TEST_F(CalculoDaRescisao, PeriodosVencidosEDobra) {
  // A period is due once its last day is reached: 01/01/2020 closes on 31/12/2020, the very day of
  // termination. Double pay needs twelve months more. The period ending on 31/03/2023 can be
  // enjoyed until 31/03/2024, so a termination on 01/02/2024 pays it once and one on 01/04/2024
  // also brings event 944.
  struct {
    const char* aquisitivo;
    const char* aviso;
    QStringList periodos946;
    QStringList periodos944;
  } const casos[] = {
      {"10/03/2022", "20/05/2024", {"10/03/2022 a 09/03/2023", "10/03/2023 a 09/03/2024"}, {"10/03/2022 a 09/03/2023"}},
      {"15/06/2020", "31/12/2020", {}, {}},
      {"01/01/2020", "31/12/2020", {"01/01/2020 a 31/12/2020"}, {}},
      {"01/04/2022", "01/02/2024", {"01/04/2022 a 31/03/2023"}, {}},
      {"01/04/2022", "01/04/2024", {"01/04/2022 a 31/03/2023", "01/04/2023 a 31/03/2024"}, {"01/04/2022 a 31/03/2023"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.aquisitivo) + " " + c.aviso);
    Calcula({"4", "SJ2", "01/01/2015", c.aviso, c.aquisitivo});
    QStringList periodos946, periodos944;
    for (const auto& l : ctrl.Competencia().MovtoR.Lancamentos) {
      // "dd/MM/yyyy a dd/MM/yyyy" is 23 characters long, so this cuts the period off the end of
      // the description.
      if (l->Evento.Codigo() == 946) periodos946 << l->DESCRICAO.right(23);
      if (l->Evento.Codigo() == 944) periodos944 << l->DESCRICAO.right(23);
    }
    EXPECT_EQ(periodos946, c.periodos946);
    EXPECT_EQ(periodos944, c.periodos944);
  }
  // The proportional vacation counts from the day after the last period.
  Calcula({"4", "SJ2", "01/01/2015", "20/05/2024", "10/03/2022"});
  // The last due period ends on 09/03/2024. Two full months follow, and the 11 days from 10/05 to
  // 20/05 earn nothing.
  EXPECT_TRUE(Lancamento(947)->COMOCALCULOU.contains("Ferias Proporcionais de 10/03/2024 a 09/05/2024 - 2 avo(s)"));
}

TEST_F(CalculoDaRescisao, JustaCausaSemProporcionaisNemAviso) {
  const QStringList justa = Calcula({"2", "JC2", "01/03/2019", "20/03/2024"});
  for (const int codigo : {913, 947, 912, 914, 945}) EXPECT_EQ(Lancamento(codigo), nullptr) << codigo;
  EXPECT_TRUE(justa.contains("949:20")) << qPrintable(justa.join(' '));
  // Each due period has an entry of its own with quantity 1, so this holds however many are due.
  EXPECT_TRUE(justa.contains("946:1"));  // due periods stay due
  EXPECT_EQ(linhas.value(0), "Despedida por justa causa: 13º e férias proporcionais não são devidos");

  const QStringList semJusta = Calcula({"2", "SJ2", "01/03/2019", "20/03/2024"});
  EXPECT_NE(Lancamento(913), nullptr);
  EXPECT_NE(Lancamento(947), nullptr);
  // The same dates with another cause: the warning depends on the cause alone and does not linger
  // from the previous run.
  EXPECT_FALSE(linhas.join('\n').contains("justa causa"));

  // Here the entries are made and the first log line asks for the halves to be checked; the test
  // looks only at their presence, not at their quantities.
  const QStringList reciproca = Calcula({"2", "CR0", "01/03/2019", "20/03/2024"});
  for (const int codigo : {913, 947, 912, 914, 945}) EXPECT_NE(Lancamento(codigo), nullptr) << codigo;
  EXPECT_EQ(linhas.value(0), "Culpa recíproca: conferir metade do aviso prévio, do 13º e das férias proporcionais");
}

// A missing event leaves its entry out, and the lines of its count do not
// turn up in the next entry's memo.
TEST_F(CalculoDaRescisao, EventoAusenteDeixaOLancamentoDeFora) {
  catalogo.Remove(913);
  catalogo.Remove(946);
  const QStringList lancados = Calcula({"2", "SJ2", "01/03/2019", "01/03/2024"});
  EXPECT_EQ(Lancamento(913), nullptr);
  EXPECT_EQ(Lancamento(946), nullptr);
  // The missing events are passed over silently, with no message that would interrupt the
  // calculation.
  EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << qPrintable(dialogos.Mensagens.join('\n'));
  ASSERT_NE(Lancamento(914), nullptr) << qPrintable(lancados.join(' '));
  // Had the lines counted for 913 been left waiting, this memo would begin with "13° SALARIO".
  EXPECT_TRUE(Lancamento(914)->COMOCALCULOU.startsWith("13° INDENIZADO\r")) << qPrintable(Lancamento(914)->COMOCALCULOU);
}

}  // namespace
