#include <gtest/gtest.h>

#include "CatalogoEmMemoria.h"
#include "DialogosRoteirizados.h"
#include "foundation/RespostaDoUsuario.h"
#include "payroll/CalculoDeFerias.h"
#include "payroll/MovtoFuncionarioCtrl.h"

namespace {

QDate D(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), "dd/MM/yyyy"); }

// An event worth its formula, as a row with only these columns holds it.
TCatalogoEmMemoria::TLinha Evento(int codigo, const QString& descricao, int quantidade, const QString& formula) {
  return {{"IDEVENTO", 8000 + codigo}, {"CODIGO", codigo},         {"DESCRICAO", descricao}, {"TIPO", "P"},
          {"COEFICIENTE", "V"},        {"QUANTIDADE", quantidade}, {"FORMULA", formula}};
}

// The enjoyed days priced by the monthly salary; the other vacation events
// worth their quantity. The shipped catalogue in memory: no database.
class CalculoDeFerias : public ::testing::Test {
 protected:
  CalculoDeFerias() {
    // The shipped vacation events give way to these.
    catalogo.Substitui(Evento(809, "FERIAS", 0, "_SAL_MENSAL/30*_QUANTIDADE"));
    for (const int codigo : {811, 940, 905, 906, 907})
      catalogo.Substitui(Evento(codigo, QStringLiteral("EVENTO ") + QString::number(codigo), 0, "_QUANTIDADE"));
    catalogo.Substitui(Evento(941, "EVENTO 941", 5, "_QUANTIDADE"));
  }

  // A vacation of 30 days from `inicio`, in its month, of the acquisition
  // period started on `aquisitivo` (the worker's register holds the same).
  void Calcula(const char* aquisitivo, const char* inicio, int abono = 0) {
    ctrl.Entradas = catalogo.Entradas();
    ctrl.DefineCompetencia(D(inicio).toString("yyyyMM"), 1, 0);
    ctrl.Competencia().MovtoF.Limpa();
    ctrl.Modelo->Funcionario.Admissao = D("01/02/2020");
    ctrl.Modelo->Funcionario.AquisitivoFerias = D(aquisitivo);
    TClssDadosFuncionarioNoMes& mes = ctrl.Competencia().DadosDoMes;
    mes.SALARIO = Moeda::DeInteiro(3000);
    TClssFeriasItem& f = mes.Ferias;
    f.AQUISITIVO_INI = D(aquisitivo);
    f.AQUISITIVO_FIM = D(aquisitivo).addYears(1).addDays(-1);
    f.AFASTAMENTO_INI = D(inicio);
    f.AFASTAMENTO_FIM = D(inicio).addDays(29);
    f.DiasGozo = 30;
    f.DIASABONOPECUN = abono;
    linhas.clear();
    TCalculoDeFerias(ctrl, resposta).Calcula(linhas);
  }

  const TClssLancamento* Lancamento(int codigo) {
    for (const auto& l : ctrl.Competencia().MovtoF.Lancamentos)
      if (l->Evento.Codigo() == codigo) return l.get();
    return nullptr;
  }

  TDialogosRoteirizados dialogos;
  TCatalogoEmMemoria catalogo;
  TClssMovtoFuncionarioCtrl ctrl;
  QStringList linhas;
  // As the vacation panel asks: the clerk answers when the question comes.
  std::function<bool(const QString&)> resposta = RespostaDoUsuario(QStringLiteral("N"));
};

TEST_F(CalculoDeFerias, DiasGozadosDoPeriodoVencido) {
  Calcula("01/02/2023", "01/03/2024", 10);
  const TClssLancamento* ferias = Lancamento(809);
  ASSERT_NE(ferias, nullptr);
  EXPECT_EQ(ferias->QUANTIDADE, TNumeroDecimal::DeInteiro(30));
  EXPECT_EQ(ferias->VALOR, Moeda::DeInteiro(3000));
  EXPECT_TRUE(ferias->DESCRICAO.endsWith(" Aquis.01/02/2023 a 31/01/2024")) << qPrintable(ferias->DESCRICAO);
  EXPECT_EQ(ferias->SUBTIPOMOVTO, "F");
  EXPECT_EQ(ferias->DATA, D("01/03/2024"));
  EXPECT_EQ(Lancamento(811), nullptr);
  EXPECT_TRUE(dialogos.Perguntas.isEmpty());

  ASSERT_NE(Lancamento(940), nullptr);
  EXPECT_EQ(Lancamento(940)->QUANTIDADE, TNumeroDecimal::DeInteiro(10));
  ASSERT_NE(Lancamento(941), nullptr);
  EXPECT_EQ(Lancamento(941)->QUANTIDADE, TNumeroDecimal::DeInteiro(5));  // its event's own
  // Logged only what its formulas gave a base: 905 to 907 gave none.
  EXPECT_EQ(linhas, QStringList({ferias->COMOCALCULOU, " ", Lancamento(940)->COMOCALCULOU, " ",
                                 Lancamento(941)->COMOCALCULOU, " "}));
}

// Double pay is due only for a vacation started after the twelve months that
// follow the acquisition period.
TEST_F(CalculoDeFerias, DobraSoDepoisDoPeriodoConcessivo) {
  Calcula("01/02/2022", "15/01/2024");
  EXPECT_EQ(Lancamento(811), nullptr);
  Calcula("01/02/2022", "01/02/2024");
  const TClssLancamento* dobra = Lancamento(811);
  ASSERT_NE(dobra, nullptr);
  EXPECT_TRUE(dobra->DESCRICAO.endsWith(" 01/02/2022 a 31/01/2023")) << qPrintable(dobra->DESCRICAO);
  EXPECT_EQ(dobra->QUANTIDADE, TNumeroDecimal::DeInteiro(1));
}

// A period still open at the month's end is named, with its months up to
// the enjoyment (01/06/2023 to 29/02/2024: 9), before the question is asked.
TEST_F(CalculoDeFerias, PeriodoAindaAbertoPergunta) {
  dialogos.Responde("N", "Calcula férias a vencer ainda?");
  Calcula("01/06/2023", "01/03/2024");
  EXPECT_EQ(dialogos.Mensagens.value(0),
            "Atenção: o período aquisitivo de 01/06/2023 a 31/05/2024 está incompleto: tem 9 de 12 meses até o "
            "início das férias (01/03/2024).");
  EXPECT_TRUE(dialogos.Mostrou("Atencao: início aquisitivo de férias no cadastro do funcionário 01/06/2023"));
  EXPECT_EQ(dialogos.Perguntas, QStringList({"Calcula férias a vencer ainda?"}));
  ASSERT_NE(Lancamento(809), nullptr);
  EXPECT_EQ(ctrl.Competencia().DadosDoMes.Ferias.DataReferencia, D("30/03/2024"));

  dialogos.Responde("S", "Calcula férias a vencer ainda?");
  Calcula("01/06/2023", "01/03/2024");
  EXPECT_EQ(ctrl.Competencia().DadosDoMes.Ferias.DataReferencia, D("31/05/2024"));
}

// A road that decided its answer before it started (a batch, a tool's
// option) still tells the clerk, but asks nothing and takes that answer.
TEST_F(CalculoDeFerias, PeriodoAindaAbertoTomaARespostaDecididaAntesSemPerguntar) {
  const struct {
    bool calculaAVencer;
    const char* referencia;
  } casos[] = {{false, "30/03/2024"}, {true, "31/05/2024"}};
  for (const auto& caso : casos) {
    dialogos.Perguntas.clear();
    QStringList recebidas;
    resposta = [&](const QString& pergunta) {
      recebidas << pergunta;
      return caso.calculaAVencer;
    };
    Calcula("01/06/2023", "01/03/2024");
    EXPECT_TRUE(dialogos.Perguntas.isEmpty()) << caso.referencia;
    EXPECT_EQ(recebidas, QStringList({kPerguntaDasFeriasAVencer}));
    EXPECT_TRUE(dialogos.Mostrou("Atencao: início aquisitivo de férias no cadastro do funcionário 01/06/2023"));
    ASSERT_NE(Lancamento(809), nullptr);
    EXPECT_EQ(ctrl.Competencia().DadosDoMes.Ferias.DataReferencia, D(caso.referencia));
  }
}

}  // namespace
