#include <gtest/gtest.h>

#include "LancamentosDeTeste.h"
#include "foundation/ErroDeConversao.h"
#include "payroll/FormulasDoLancamento.h"
#include "payroll/MacrosDaFormula.h"
#include "payroll/prExpr.h"

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A worker of January 2024 admitted on 15/03/2019, whose type N holds
// salary 1000.00, provents 200.00 and discounts 50.00.
class FormulasDoLancamento : public TComLancamentos {
 protected:
  FormulasDoLancamento() {
    TClssAcumuladoresBasesParaFormulas& a = ctrl.Acumuladores;
    a.Admissao = QDate(2019, 3, 15);
    a.DataInicial = QDate(2024, 1, 1);
    a.DataFinal = QDate(2024, 1, 31);
    a.DiasTrabalhados = 22;
    a.SalMensal = M("3000");
    a.SalMinimo = M("1412");
    a.SalMedio = M("2500.5");
    a.QuantDomingos = 4;
    a.QuantFeriados = 1;
    a.ValorItinerario1 = M("4.4");
    a.ValorItinerario2 = M("5");
    a.NumFilhos = 2;
    a.NumDependentes = 3;
    Entra("S", M("1000.00"));
    Entra("P", M("200.00"));
    Entra("D", M("50.00"));
  }

  // An entry of a by-value event with these formulas.
  std::unique_ptr<TClssLancamento> ComFormula(const QString& formula, const QString& inicial = QString()) {
    GravaEvento({.codigo = ++m_codigo, .coeficiente = "V", .formula = formula, .formulaInicial = inicial});
    return Prepara(m_codigo);
  }

  static QString ErroDoAvaliador(const QString& texto) {
    try {
      BuildExpression(texto)->ReadFloat();
    } catch (const EExpression& erro) {
      return erro.Mensagem();
    }
    return QString();
  }

 private:
  int m_codigo = 400;
};

// Every payroll name becomes literal text of the month before the evaluator
// sees it; the memo gets that text, and the case of the macros does not matter.
TEST_F(FormulasDoLancamento, MacrosViramTextoDoMes) {
  struct Caso {
    const char* formula;
    const char* avaliado;
    double valor;
  };
  const Caso casos[] = {
      {"_diastrabalhados", "22", 22},
      {"_Sal_Mensal/30*_DIASTRABALHADOS", "3000.00/30*22", 2200},
      {"_SAL_MINIMO+_SAL_MEDIO", "1412.00+2500.50", 3912.5},
      {"_TOT_SALARIO+_TOT_PROV-_TOT_DESC", "1000.00+200.00-50.00", 1150},
      // The net is one value: a tenth of it, not of the discounts.
      {"_LIQUIDO", "(1000.00+200.00-50.00)", 1150},
      {"_LIQUIDO*0.1", "(1000.00+200.00-50.00)*0.1", 115},
      {"_DIASUTEIS", "26", 26},
      {"_QUANTDOMINGOS+_QUANTFERIADOS", "4+1", 5},
      {"_VALORITINERARIO1*2+_VALORITINERARIO2", "4.40*2+5.00", 13.8},
      {"_NUMDEPENDENTES", "3", 3},
      {"_QUANTIDADE*_TAXA", "1.500000*50.000000", 75},
      {"_SE(_NUMFILHOS > 1, 10, 20)", "IF(2 > 1, 10, 20)", 10},
      {"_maior(1, 2) + _MENOR(3, 4) + _INTEIRO(2.7)", "Max(1, 2) + Min(3, 4) + Trunc(2.7)", 7},
      {"_ANOSNAEMPRESA", "4.00", 4},
      {"{100}+{101}", "0.00+0.00", 0},
      {"  2 + 3  ", "2 + 3", 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formula);
    auto l = Prepara(810);
    l->QUANTIDADE = N("1.5");
    l->TAXA = N("50");
    l->COMOCALCULOU.clear();
    EXPECT_DOUBLE_EQ(TFormulasDoLancamento(ctrl).AvaliaFormula(*l, QString::fromLatin1(c.formula)), c.valor);
    EXPECT_EQ(l->COMOCALCULOU, QString::fromLatin1(c.avaliado) + CRLF);
    EXPECT_EQ(l->QUANTIDADE, N("1.5"));
    EXPECT_EQ(l->TAXA, N("50"));
  }
}

// Whole years of 365.25 days up to the termination, when it came first, or
// up to the period's end.
TEST_F(FormulasDoLancamento, AnosNaEmpresa) {
  struct Caso {
    QDate admissao, demissao;
    const char* avaliado;
  };
  const Caso casos[] = {{{2019, 3, 15}, {}, "4.00"},
                        {{2019, 3, 15}, {2023, 3, 14}, "3.00"},
                        {{2019, 3, 15}, {2024, 6, 30}, "4.00"},
                        {{2020, 1, 31}, {}, "4.00"},  // 1461 days: four years of 365.25
                        {{2020, 2, 1}, {}, "3.00"},
                        {{2024, 1, 2}, {}, "0.00"}};
  for (const Caso& c : casos) {
    ctrl.Acumuladores.Admissao = c.admissao;
    ctrl.Acumuladores.Demissao = c.demissao;
    auto l = Prepara(810);
    l->COMOCALCULOU.clear();
    TFormulasDoLancamento(ctrl).AvaliaFormula(*l, "_ANOSNAEMPRESA");
    EXPECT_EQ(l->COMOCALCULOU, QString::fromLatin1(c.avaliado) + CRLF) << c.admissao.toString().toStdString();
  }
}

// Months between two dates of the month by the shared counter, from the
// start to the end; a date outside the call is refused, since the evaluator
// would read it as two divisions.
TEST_F(FormulasDoLancamento, NumMesesContaDoInicioAoFim) {
  ctrl.DefineCompetencia("202411", 0, 0);
  ctrl.Acumuladores.DataInicial = QDate(2024, 11, 1);
  ctrl.Acumuladores.DataFinal = QDate(2024, 11, 30);
  struct Caso {
    QDate admissao;
    const char* formula;
    const char* avaliado;
  };
  const Caso casos[] = {
      {{2024, 3, 15}, "_NUMMESES(_ADMISSAO,_DATAFINAL,'13SALARIO')", "9"},
      {{2024, 3, 15}, "_nummeses(_admissao, _datafinal, '13salario') * 10", "9 * 10"},
      {{2024, 3, 15}, "_NUMMESES(_ADMISSAO,_DATAFINAL,13SALARIO)", "9"},
      // Fewer than 15 days of the first month do not count.
      {{2024, 3, 18}, "_NUMMESES(_ADMISSAO,_DATAFINAL,'TESTAQUINZENA')", "8"},
      {{2024, 3, 15},
       "_NUMMESES(_DATAINICIAL,_DATAFINAL,'13SALARIO')+_NUMMESES(_ADMISSAO,_DATAFINAL,'13SALARIO')", "1+9"},
      {{2024, 3, 15}, "_SE(_NUMMESES(_ADMISSAO,_DATAFINAL,'13SALARIO') > 6, 1, 0)", "IF(9 > 6, 1, 0)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formula);
    ctrl.Acumuladores.Admissao = c.admissao;
    auto l = Prepara(810);
    l->COMOCALCULOU.clear();
    TFormulasDoLancamento(ctrl).AvaliaFormula(*l, QString::fromLatin1(c.formula));
    EXPECT_EQ(l->COMOCALCULOU, QString::fromLatin1(c.avaliado) + CRLF);
  }
}

// "{code}" is the sum of that event's entries in the current type, wherever
// it stands in the text.
TEST_F(FormulasDoLancamento, CodigoEntreChavesSomaOsLancamentosDoTipo) {
  GravaEvento({.codigo = 100, .coeficiente = "V"});
  GravaEvento({.codigo = 101, .coeficiente = "V"});
  Entra("P", M("10.00"), 100);
  Entra("P", M("5.505"), 100);
  Entra("P", M("2.00"), 101);
  // Another type's entries are not this type's.
  auto deOutroTipo = Prepara(101);
  deOutroTipo->VALOR = M("1000");
  ctrl.Competencia().MovtoD.AdicionaLancamento(std::move(deOutroTipo));
  struct Caso {
    const char* texto;
    const char* substituido;
  };
  const Caso casos[] = {{"{100}", "15.51"},
                        {"{100}*2+{101}", "15.51*2+{101}"},
                        {"1+{101}", "1+2.00"},
                        {"{ 101 }/2", "2.00/2"},
                        {"{999}", "0.00"},
                        {"sem chaves", "sem chaves"}};
  for (const Caso& c : casos)
    EXPECT_EQ(TFormulasDoLancamento(ctrl).SomaEventoDaFormula(QString::fromLatin1(c.texto)), QString::fromLatin1(c.substituido)) << c.texto;
}

TEST(FimDoParentese, PosicaoDoQueFechaOPrimeiro) {
  struct Caso {
    const char* texto;
    int posicao;
  };
  const Caso casos[] = {{"(a)", 3},     {"x(a(b)c)d)", 8}, {"_NUMMESES(1,2,'X')+3", 18},
                        {"((", 3},      {"", 1},           {")(a)", 4},
                        {"sem nada", 9}};
  for (const Caso& c : casos)
    EXPECT_EQ(TFormulasDoLancamento::FimDoParentese(QString::fromLatin1(c.texto)), c.posicao) << c.texto;
}

// A list is cut at ";" (runs and the blanks between them are one cut);
// BASECALC ends with the last value, at the ten-thousandth, halves to even;
// a target sends a value to the quantity or the rate.
TEST_F(FormulasDoLancamento, ListaDeFormulasEAlvos) {
  struct Caso {
    const char* lista;
    const char* basecalc;
    const char* quantidade;
    const char* taxa;
    QStringList memo;
  };
  const Caso casos[] = {
      {"_QUANTIDADE := _DIASTRABALHADOS", "22", "22", "50", {"22"}},
      {"_quantidade:=3; _QUANTIDADE * 2", "6", "3", "50", {"3", "3.000000 * 2"}},
      {"_TAXA := _TAXA * 2", "100", "1.5", "100", {"50.000000 * 2"}},
      {"1;;2", "2", "1.5", "50", {"1", "2"}},
      {"1 ; ; 2", "2", "1.5", "50", {"1", "2"}},
      {"7;", "7", "1.5", "50", {"7"}},
      {"10/3", "3.3333", "1.5", "50", {"10/3"}},
      {"0.00015", "0.0002", "1.5", "50", {"0.00015"}},
      {"0.00025", "0.0002", "1.5", "50", {"0.00025"}},
      {"0.00005", "0", "1.5", "50", {"0.00005"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    auto l = ComFormula(QString::fromLatin1(c.lista));
    l->QUANTIDADE = N("1.5");
    l->TAXA = N("50");
    ASSERT_TRUE(TFormulasDoLancamento(ctrl).CalculaFormulaValor(*l));
    EXPECT_EQ(l->BASECALC, M(c.basecalc));
    EXPECT_EQ(l->QUANTIDADE, N(c.quantidade));
    EXPECT_EQ(l->TAXA, N(c.taxa));
    EXPECT_EQ(l->COMOCALCULOU, c.memo.join(CRLF) + CRLF);
  }
}

// The initial list is its own; an empty list (or an unknown name) changes nothing.
TEST_F(FormulasDoLancamento, ListaInicialEListaVazia) {
  auto l = ComFormula("1", "_QUANTIDADE := 8");
  ASSERT_TRUE(TFormulasDoLancamento(ctrl).CalculaFormulasIniciais(*l));
  EXPECT_EQ(l->QUANTIDADE, N("8"));
  EXPECT_EQ(l->BASECALC, M("8"));

  for (const char* lista : {"", "   "}) {
    auto vazia = ComFormula(QString::fromLatin1(lista));
    vazia->BASECALC = M("3");
    vazia->COMOCALCULOU = "antes";
    EXPECT_FALSE(TFormulasDoLancamento(ctrl).CalculaFormulaValor(*vazia));
    EXPECT_FALSE(TFormulasDoLancamento(ctrl).CalculaFormulasIniciais(*vazia));
    EXPECT_EQ(vazia->BASECALC, M("3"));
    EXPECT_EQ(vazia->COMOCALCULOU, "antes");
  }
  EXPECT_FALSE(TFormulasDoLancamento(ctrl).CalculaFormulas(*l, "OUTRA"));
}

// Errors reach the caller unchanged; the entry keeps what the formulas
// before the failing one gave it.
TEST_F(FormulasDoLancamento, ErrosChegamAoChamador) {
  enum class Tipo { Avaliador, Conversao };
  struct Caso {
    const char* lista;
    Tipo tipo;
    QString mensagem;
    bool sintaxe;
  };
  const Caso casos[] = {
      {"_QUANTIDADE := 5; 1+", Tipo::Avaliador, ErroDoAvaliador("1+"), false},
      {"_QUANTIDADE := 5; _QUANTIDADE :=", Tipo::Avaliador, "Unexpected end of factor", false},
      {"_QUANTIDADE := 5; _ADMISSAO + 1", Tipo::Avaliador, kDataForaDeNumMeses, false},
      {"_QUANTIDADE := 5; _DATAFINAL", Tipo::Avaliador, kDataForaDeNumMeses, false},
      {"_QUANTIDADE := 5; _NUMMESES(_ADMISSAO, _DEMISSAO, 'X') + _DATAINICIAL", Tipo::Avaliador,
       kDataForaDeNumMeses, false},
      {"_QUANTIDADE := 5; _ZZZ", Tipo::Avaliador, ErroDoAvaliador("_ZZZ"), false},
      {"_QUANTIDADE := 5; 1 + {100", Tipo::Conversao, "'' não é um inteiro válido", true},
      {"_QUANTIDADE := 5; 1 + }100{", Tipo::Conversao, "'' não é um inteiro válido", true},
      {"_QUANTIDADE := 5; {abc}", Tipo::Conversao, "'ABC' não é um inteiro válido", false},
      {"_QUANTIDADE := 5; _NUMMESES(31/02/2024x, _DATAFINAL, '13SALARIO')", Tipo::Conversao,
       "'31/02/2024X' não é uma data válida", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    ASSERT_FALSE(c.mensagem.isEmpty());
    auto l = ComFormula(QString::fromUtf8(c.lista));
    l->COMOCALCULOU.clear();
    dialogos.Limpa();
    QString mensagem;
    try {
      ctrl.CalculaLancamento(*l);
      ADD_FAILURE() << "no error";
    } catch (const EExpression& erro) {
      EXPECT_EQ(c.tipo, Tipo::Avaliador);
      mensagem = erro.Mensagem();
    } catch (const EErroDeConversao& erro) {
      EXPECT_EQ(c.tipo, Tipo::Conversao);
      mensagem = erro.Texto();
    }
    EXPECT_EQ(mensagem, c.mensagem);
    EXPECT_EQ(dialogos.Mensagens,
              c.sintaxe ? QStringList{"Erro de Sintaxe Na Formula!"} : QStringList{});
    EXPECT_EQ(l->QUANTIDADE, N("5"));
    EXPECT_EQ(l->BASECALC, M("5"));
    EXPECT_TRUE(l->COMOCALCULOU.endsWith("Com Formula\r5" + CRLF)) << qPrintable(l->COMOCALCULOU);
  }
}

}  // namespace
