#include <gtest/gtest.h>

#include "CadastroPrincipalAberto.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Globais.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/SalarioMinimo.h"
#include "EntradasEmMemoria.h"

namespace {

Moeda M(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }

TEST(ControladorDaFolha, DefineCompetenciaEscolheTipoEPeriodo) {
  struct Caso {
    const char* anoMes;
    int indice;
    const char* tipo;
    const char* subTipo;
    QDate inicio, fim;
    int domingos;
  };
  for (const Caso& c : {
           Caso{"202312", 3, "D", "D", {2023, 12, 1}, {2023, 12, 20}, 3},
           Caso{"202312", 0, "N", "N", {2023, 12, 1}, {2023, 12, 31}, 5},
           Caso{"202401", 4, "R", "N", {2024, 1, 1}, {2024, 1, 31}, 4},
           Caso{"202311", 3, "D", "D", {2023, 11, 1}, {2023, 11, 30}, 4},  // the 20th is December's only
           Caso{"202402", 1, "F", "F", {2024, 2, 1}, {2024, 2, 29}, 4},
           Caso{"202402", 2, "G", "G", {2024, 2, 1}, {2024, 2, 29}, 4},
           Caso{"202402", 5, "P", "P", {2024, 2, 1}, {2024, 2, 29}, 4},
           Caso{"202402", 6, "A", "A", {2024, 2, 1}, {2024, 2, 29}, 4},
           Caso{"202402", 7, "T", "T", {2024, 2, 1}, {2024, 2, 29}, 4},
           Caso{"202402", 8, "M", "M", {2024, 2, 1}, {2024, 2, 29}, 4},
           Caso{"202402", 9, "N", "N", {2024, 2, 1}, {2024, 2, 29}, 4},
           Caso{"202402", -1, "N", "N", {2024, 2, 1}, {2024, 2, 29}, 4},
           Caso{"188005", 0, "N", "N", {1889, 5, 1}, {1889, 5, 31}, 4},
       }) {
    SCOPED_TRACE(std::string(c.anoMes) + " " + std::to_string(c.indice));
    TClssMovtoFuncionarioCtrl ctrl;
    ctrl.Entradas = std::make_shared<TEntradasEmMemoria>();
    ctrl.Competencia().MovtoR.SubTipo = "D";
    ctrl.DefineCompetencia(QString::fromLatin1(c.anoMes), c.indice, 2);
    const TClssCompetencia& competencia = ctrl.Competencia();
    EXPECT_EQ(TextoDoTipo(ctrl.Competencia().TipoAtual()), c.tipo);
    ASSERT_NE(ctrl.TipoMovtoAtual(), nullptr);
    EXPECT_EQ(TextoDoTipo(ctrl.TipoMovtoAtual()->Codigo), c.tipo);
    EXPECT_EQ(ctrl.TipoMovtoAtual()->SubTipo, c.subTipo);
    EXPECT_EQ(competencia.DataInicial, c.inicio);
    EXPECT_EQ(competencia.DataFinal, c.fim);
    EXPECT_EQ(competencia.FimEfetivo, c.fim);
    EXPECT_EQ(competencia.Domingos, c.domingos);
    EXPECT_EQ(competencia.Feriados, 2);
  }
}

// A text that is no month fails with the date conversion's error, and the
// controller keeps its type choice as the caller sees it.
TEST(ControladorDaFolha, CompetenciaQueNaoEDataPassaOErroDeConversao) {
  for (const char* texto : {"202413", "202400", "", "2024", "000000", "abcdef", "2024-1"}) {
    TClssMovtoFuncionarioCtrl ctrl;
    ctrl.Entradas = std::make_shared<TEntradasEmMemoria>();
    try {
      ctrl.DefineCompetencia(QString::fromLatin1(texto), 0, 0);
      ADD_FAILURE() << texto << " was taken";
    } catch (const EErroDeConversao& erro) {
      EXPECT_TRUE(erro.Texto().contains(QStringLiteral("não é uma data válida"))) << qPrintable(erro.Texto());
    }
  }
}

TEST(ControladorDaFolha, SalarioMinimoDaCompetenciaValeParaOPrograma) {
  struct Caso {
    const char* anoMes;
    const char* salario;
  };
  for (const Caso& c : {Caso{"201212", "678.00"}, Caso{"189001", "678.00"}, Caso{"201301", "678.00"},
                        Caso{"201401", "724.00"}, Caso{"201912", "998.00"}, Caso{"202001", "1039.00"},
                        Caso{"202002", "1045.00"}, Caso{"202003", "1045.00"}, Caso{"202012", "1045.00"},
                        Caso{"202101", "1100.00"}, Caso{"202201", "1212.00"}, Caso{"202304", "1302.00"},
                        Caso{"202305", "1320.00"}, Caso{"202401", "1412.00"}, Caso{"202412", "1412.00"},
                        Caso{"202501", "1518.00"}, Caso{"202512", "1518.00"}, Caso{"202601", "1621.00"},
                        Caso{"202612", "1621.00"}}) {
    TClssMovtoFuncionarioCtrl ctrl;
    ctrl.Entradas = std::make_shared<TEntradasEmMemoria>();
    ctrl.DefineCompetencia(QString::fromLatin1(c.anoMes), 0, 0);
    EXPECT_EQ(SalarioMinimoAtual, M(c.salario)) << c.anoMes;
  }
  // One value for every controller: the last competence defined wins.
  TClssMovtoFuncionarioCtrl primeiro, segundo;
  primeiro.DefineCompetencia("202401", 0, 0);
  segundo.DefineCompetencia("202305", 0, 0);
  EXPECT_EQ(SalarioMinimoAtual, M("1320"));
  primeiro.AtualizaAcumuladores();
  EXPECT_EQ(primeiro.Acumuladores.SalMinimo, M("1320"));
  EXPECT_EQ(SalarioMinimoEm(QDate()), M("678"));
}

using ControladorComCadastro = TComCadastroPrincipal;

TEST_F(ControladorComCadastro, AcumuladoresTomamOMesEOsTotaisDoTipoAtual) {
  TClssMovtoFuncionarioCtrl ctrl;
  ctrl.Entradas = std::make_shared<TEntradasEmMemoria>();
  ctrl.DefineCompetencia("202403", 4, 1);
  TClssCompetencia& competencia = ctrl.Competencia();
  TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  dados.CARGAHORA = 220;
  dados.CARGADIA = 30;
  dados.DIASTRABALHADOS = 10;
  dados.FILHOS = 2;
  dados.DEPENDENTES = 3;
  dados.SALARIO = M("2200.00");
  dados.SALMEDIO = M("2100.50");
  dados.VINCULOOUTRAEMPRESA1_VLRREMUNOE = M("1000");
  dados.VINCULOOUTRAEMPRESA2_VLRREMUNOE = M("500.5");
  dados.Itinerario1.Valor = M("4.40");
  dados.Itinerario2.Valor = M("5");
  auto entra = [](TClssTipoMovto& tipo, const char* natureza, const char* valor) {
    TClssLancamento& l = tipo.AdicionaLancamento();
    l.TIPO = natureza;
    l.VALOR = M(valor);
  };
  // Values set after the entry was added: only the totalling sees them.
  entra(competencia.MovtoR, "S", "733.33");
  entra(competencia.MovtoR, "P", "100");
  entra(competencia.MovtoR, "D", "-80.25");
  entra(competencia.MovtoN, "S", "5000");

  ctrl.AtualizaAcumuladores();
  const TClssAcumuladoresBasesParaFormulas& a = ctrl.Acumuladores;
  EXPECT_EQ(a.CargaHora, 220);
  EXPECT_EQ(a.CargaDia, 30);
  EXPECT_EQ(a.DiasTrabalhados, 10);
  EXPECT_EQ(a.NumFilhos, 2);
  EXPECT_EQ(a.NumDependentes, 3);
  EXPECT_EQ(a.SalMensal, M("2200"));
  EXPECT_EQ(a.SalMedio, M("2100.50"));
  EXPECT_EQ(a.ValorOutraEmpresa1, M("1000"));
  EXPECT_EQ(a.ValorOutraEmpresa2, M("500.50"));
  EXPECT_EQ(a.ValorItinerario1, M("4.40"));
  EXPECT_EQ(a.ValorItinerario2, M("5"));
  EXPECT_EQ(a.DataInicial, QDate(2024, 3, 1));
  EXPECT_EQ(a.DataFinal, QDate(2024, 3, 31));
  EXPECT_EQ(a.QuantDomingos, 5);
  EXPECT_EQ(a.QuantFeriados, 1);
  EXPECT_EQ(a.SalMinimo, M("1412"));
  EXPECT_EQ(a.TotSalario, M("733.33"));
  EXPECT_EQ(a.TotProv, M("100"));
  EXPECT_EQ(a.TotDesc, M("80.25"));
  EXPECT_EQ(a.Liquido, M("753.08"));
  EXPECT_EQ(competencia.MovtoN.CalculoNormal.Liquido, M("5000"));

  ctrl.Limpa();
  EXPECT_EQ(ctrl.Competencia().TipoAtual(), TTipoMovimento::Normal);
  EXPECT_EQ(ctrl.Acumuladores.SalMensal, Moeda());
  EXPECT_EQ(ctrl.Competencia().LeAnoMes(), "188912");
  EXPECT_FALSE(ctrl.MovimentoLido());
}

// The entry takes the event's definition: the rate of an event by hours, the
// quantity of one by value, its flags; its own amounts start from zero. An
// unknown code leaves the entry as it was.
TEST_F(ControladorComCadastro, CarregaEventoCopiaADefinicaoDoEvento) {
  base.Consulta(
      "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, COEFICIENTE, QUANTIDADE, VALORCOEFI, PEDEQUANTI, "
      "IRRF, INSS, FGTS, RAIS, CODFPAS, FERIAS, FERIASTERC, SALFAMILIA, E13NARESCI) VALUES "
      "(9001, 151, 'HORAS EXTRAS # H', 'P', 'H', 50.5, 12.34, 'S', 'S', 'S', 'N', 'S', 'N', 'N', 'S', 'N', 'S')");
  base.Consulta(
      "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, COEFICIENTE, QUANTIDADE) VALUES "
      "(9002, 152, 'VALE', 'D', 'V', 3)");
  TClssMovtoFuncionarioCtrl ctrl;
  ctrl.Entradas = std::make_shared<TEntradasEmMemoria>();
  TClssLancamento lancamento;
  lancamento.VALOR = M("99");
  lancamento.BASECALC = M("98");
  lancamento.FAIXA = "1";
  lancamento.COMOCALCULOU = "antes";
  lancamento.Evento.SetCodigo(151);
  ASSERT_TRUE(ctrl.CarregaEvento(lancamento));
  EXPECT_EQ(lancamento.Evento.Id, 9001);
  EXPECT_EQ(lancamento.Evento.Codigo(), 151);
  EXPECT_EQ(lancamento.DESCRICAO, "HORAS EXTRAS # H");
  EXPECT_EQ(lancamento.TIPO, "P");
  EXPECT_EQ(lancamento.COEFICIENTE, "H");
  EXPECT_EQ(lancamento.TAXA, TNumeroDecimal::DeTexto(u"50.5").value());
  EXPECT_TRUE(lancamento.QUANTIDADE.EhZero());
  EXPECT_EQ(lancamento.VALORCOEFICIENTE, M("12.34"));
  EXPECT_TRUE(lancamento.PedeQuantidade);
  EXPECT_EQ(lancamento.IRRF + lancamento.INSS + lancamento.FGTS + lancamento.RAIS + lancamento.CODFPAS +
                lancamento.FERIASTERC + lancamento.SALFAMILIA + lancamento.E13NARESCI,
            "SSNSNSNS");
  EXPECT_EQ(lancamento.VALOR, Moeda());
  EXPECT_EQ(lancamento.BASECALC, Moeda());
  EXPECT_TRUE(lancamento.FAIXA.isEmpty() && lancamento.COMOCALCULOU.isEmpty());

  lancamento.Evento.SetCodigo(152);
  ASSERT_TRUE(ctrl.CarregaEvento(lancamento));
  EXPECT_EQ(lancamento.QUANTIDADE, TNumeroDecimal::DeInteiro(3));
  EXPECT_TRUE(lancamento.TAXA.EhZero());
  EXPECT_EQ(lancamento.TIPO, "D");

  lancamento.VALOR = M("7");
  lancamento.Evento.SetCodigo(999);
  EXPECT_FALSE(ctrl.CarregaEvento(lancamento));
  EXPECT_EQ(lancamento.DESCRICAO, "VALE");
  EXPECT_EQ(lancamento.VALOR, M("7"));
}

// A run reads the event catalogue once, from the register as it stands, and
// moves none of the register's cursors: an event changed during the run shows
// from the next one on.
TEST_F(ControladorComCadastro, ExecucaoLeOCatalogoUmaVezSemMoverOCadastro) {
  base.Consulta("INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, COEFICIENTE) VALUES (9003, 153, 'ANTES', 'P', 'V')");
  TTabela& eventos = DMPrincipal().TabelaCadEventos();
  TTabelaDePesquisa& pesquisa = DMPrincipal().TabelaPesquisaCadEventos();
  eventos.Reler();
  eventos.Primeiro();
  pesquisa.Ultimo();
  const QVariant naEdicao = eventos.Valor("IDEVENTO"), naPesquisa = pesquisa.Valor("IDEVENTO");
  TClssMovtoFuncionarioCtrl ctrl;
  ctrl.Entradas = std::make_shared<TEntradasEmMemoria>();
  TClssLancamento lancamento;
  {
    TExecucaoDaFolha execucao(ValoresDaFolhaDe(ctrl));
    ASSERT_TRUE(ctrl.CarregaEvento(lancamento, 153));
    EXPECT_EQ(lancamento.DESCRICAO, "ANTES");
    base.Consulta("UPDATE EVENTOS SET DESCRICAO = 'DEPOIS' WHERE CODIGO = 153");
    ASSERT_TRUE(ctrl.CarregaEvento(lancamento, 153));
    EXPECT_EQ(lancamento.DESCRICAO, "ANTES");
    EXPECT_EQ(lancamento.Evento.Id, 9003);
  }
  EXPECT_EQ(eventos.Valor("IDEVENTO"), naEdicao);
  EXPECT_EQ(pesquisa.Valor("IDEVENTO"), naPesquisa);
  ASSERT_TRUE(ctrl.CarregaEvento(lancamento, 153));
  EXPECT_EQ(lancamento.DESCRICAO, "DEPOIS");
  // A new entry has no event and looks nothing up.
  EXPECT_EQ(TClssLancamento().Evento.Codigo(), 0);
  EXPECT_EQ(TClssLancamento().Evento.Id, -1);
}

// The workers of a batch are given the same values: inside the batch's run
// the second worker sees the catalogue as the first one's reading left it
// (one reading for all), and the run after it reads the register again.
TEST_F(ControladorComCadastro, ControladoresDeUmLoteLeemOCatalogoUmaVez) {
  base.Consulta("INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, COEFICIENTE) VALUES (9003, 153, 'ANTES', 'P', 'V')");
  auto valores = std::make_shared<TValoresDaFolha>(DMPrincipal().Registros());
  TClssMovtoFuncionarioCtrl primeiro, segundo;
  for (TClssMovtoFuncionarioCtrl* ctrl : {&primeiro, &segundo}) {
    auto entradas = std::make_shared<TEntradasEmMemoria>();
    entradas->Folha = valores;
    ctrl->Entradas = entradas;
  }
  TClssLancamento lancamento;
  {
    TExecucaoDaFolha lote(*valores);
    ASSERT_TRUE(primeiro.CarregaEvento(lancamento, 153));
    EXPECT_EQ(lancamento.DESCRICAO, "ANTES");
    base.Consulta("UPDATE EVENTOS SET DESCRICAO = 'DEPOIS' WHERE CODIGO = 153");
    ASSERT_TRUE(segundo.CarregaEvento(lancamento, 153));
    EXPECT_EQ(lancamento.DESCRICAO, "ANTES");
  }
  ASSERT_TRUE(segundo.CarregaEvento(lancamento, 153));
  EXPECT_EQ(lancamento.DESCRICAO, "DEPOIS");
}

// The catalogue and the bands given in memory: a controller finds its events
// and its month's tables with no database behind them, and a month the bands
// do not cover lacks every table.
TEST(ControladorDaFolha, CatalogoEFaixasEmMemoriaSemBanco) {
  TClssCadEventos evento;
  evento.LeDaLinha([](const QString& coluna) -> QVariant {
    if (coluna == QLatin1String("IDEVENTO")) return 9153;
    if (coluna == QLatin1String("CODIGO")) return 153;
    if (coluna == QLatin1String("DESCRICAO")) return QStringLiteral("EM MEMORIA");
    if (coluna == QLatin1String("TIPO")) return QStringLiteral("D");
    return {};
  });
  std::vector<TFaixaDeImposto> faixas;
  for (const char* tipo : {"1", "2", "3", "4"}) {
    TFaixaDeImposto faixa;
    faixa.Tipo = QString::fromLatin1(tipo);
    faixa.Data = QDate(2024, 1, 31);
    faixas.push_back(faixa);
  }
  auto entradas = std::make_shared<TEntradasEmMemoria>();
  entradas->Folha = std::make_shared<TValoresDaFolha>(TEventosDaFolha({evento}), faixas);
  TClssMovtoFuncionarioCtrl ctrl;
  ctrl.Entradas = entradas;
  TClssLancamento lancamento;
  ASSERT_TRUE(ctrl.CarregaEvento(lancamento, 153));
  EXPECT_EQ(lancamento.DESCRICAO, "EM MEMORIA");
  EXPECT_EQ(lancamento.TIPO, "D");
  EXPECT_EQ(lancamento.Evento.Id, 9153);
  EXPECT_FALSE(ctrl.CarregaEvento(lancamento, 154));
  TExecucaoDaFolha execucao(ValoresDaFolhaDe(ctrl));
  EXPECT_EQ(FaixasQueFaltam(execucao.Faixas(QDate(2024, 1, 31))), QStringList());
  EXPECT_EQ(FaixasQueFaltam(execucao.Faixas(QDate(2024, 2, 29))),
            QStringList({"INSS", "IRRF", "FGTS", "Salário Família"}));
}

}  // namespace
