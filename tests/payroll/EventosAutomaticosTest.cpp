#include <gtest/gtest.h>

#include "CatalogoEmMemoria.h"
#include "DialogosRoteirizados.h"
#include "EventosAutomaticosDeTeste.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "registers/CadEmpresa.h"
#include "registers/CadPerfilEmpresa.h"

namespace {

Moeda M(const char* texto) { return MoedaDeTeste(texto); }

// The shipped catalogue in memory, whose automatic events, a salary, a 13th
// salary and a vacation event count for every tax; a worker's month of
// February 2024 as a month without a header reads, given its inputs. No
// database: the store's part (the month read, its FGTS saved) is
// EventosAutomaticosNoMovimentoTest's.
class EventosAutomaticos : public ::testing::Test {
 protected:
  EventosAutomaticos() {
    int id = 9000;
    for (const TEventoAutomaticoDeTeste& e : kEventosAutomaticosDeTeste) {
      const QString f = QString::fromLatin1(e.flags);
      // The shipped event of the code gives way to this one.
      catalogo.Substitui({{"IDEVENTO", ++id},
                          {"CODIGO", e.codigo},
                          {"DESCRICAO", e.descricao},
                          {"TIPO", e.tipo},
                          {"COEFICIENTE", "V"},
                          {"INSS", f.mid(0, 1)},
                          {"IRRF", f.mid(1, 1)},
                          {"FGTS", f.mid(2, 1)},
                          {"SALFAMILIA", f.mid(3, 1)},
                          {"E13NARESCI", f.mid(4, 1)}});
    }
  }

  // The worker's month of that type index as a month without a header reads:
  // the days the month gives, nothing else from other months.
  void Prepara(int indiceTipo, const QString& categoria = QStringLiteral("01"), const QString& exposicao = QString(),
               const QString& competencia = QStringLiteral("202402")) {
    NovasEntradas();
    PoeTrabalhadoraDeTeste(ctrl.Modelo->Funcionario, 1, categoria, exposicao);
    ctrl.DefineCompetencia(competencia, indiceTipo, 0);
    ctrl.Competencia().DadosDoMes.DIASTRABALHADOS = ctrl.DiasTrabalhadosDoMes();
  }

  TClssLancamento& Adiciona(int codigo, const char* subTipo, const char* valor) {
    return AdicionaAoTipo(ctrl, codigo, subTipo, valor);
  }
  QStringList Entradas() { return EntradasDoTipo(ctrl); }

  // The month's inputs made again from the catalogue as it stands; the
  // company's profile is theirs, the program's open company left as it was,
  // so a calculation that read that one instead would show.
  void NovasEntradas() {
    entradas = catalogo.Entradas();
    ctrl.Entradas = entradas;
  }

  TDialogosRoteirizados dialogos;
  TCatalogoEmMemoria catalogo;
  std::shared_ptr<TEntradasEmMemoria> entradas;
  TClssMovtoFuncionarioCtrl ctrl;
};

TEST_F(EventosAutomaticos, RecalcularSubstituiOsAutomaticosDaVezAnterior) {
  Prepara(0);
  Adiciona(1, "N", "3000.00");
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  const QStringList primeira = Entradas();
  EXPECT_EQ(primeira, QStringList({"1|N|3000.00", "922|N|258.82", "921|N|13.20"}));
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(Entradas(), primeira);
  EXPECT_EQ(ctrl.TipoMovtoAtual()->SubTipo, "N");
  EXPECT_EQ(ctrl.TipoMovtoAtual()->CalculoNormal.TabFGTS.BaseCalculo, M("3000.00"));
  EXPECT_EQ(ctrl.TipoMovtoAtual()->CalculoNormal.TabFGTS.ValorCalculado, M("240.00"));
}

// The month follows the profile its store gives it, not the program's open
// company: a store whose company calculates nothing automatically leaves
// the entries alone while the open company would calculate them.
TEST_F(EventosAutomaticos, PerfilSemCalculosAutomaticosNaoMexeEmNada) {
  Prepara(0);
  Adiciona(1, "N", "3000.00");
  Adiciona(922, "N", "1.00");
  ASSERT_TRUE(EmpresaAtual().Perfil.CalculosAutomaticos);
  entradas->PerfilDaEmpresa.CalculosAutomaticos = false;
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "922|N|1.00"}));
}

// A month is never taxed at zero for want of its tables: refused, its
// entries as they were, the missing kinds named; the profile that turns
// the calculation off needs none.
TEST_F(EventosAutomaticos, MesSemTabelasNaoECalculado) {
  Prepara(0, "01", QString(), "202403");
  Adiciona(1, "N", "3000.00");
  Adiciona(922, "N", "1.00");
  EXPECT_FALSE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "922|N|1.00"}));
  EXPECT_EQ(ctrl.FaltaDeFaixas(), "Erro: não há tabelas de INSS, IRRF, FGTS e Salário Família para 03/2024. Repita as "
                                  "tabelas do mês anterior antes de calcular.");

  catalogo.RepeteFaixas(QDate(2024, 2, 29), QDate(2024, 3, 31), 4);
  NovasEntradas();
  EXPECT_FALSE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(ctrl.FaltaDeFaixas(), "Erro: não há tabelas de Salário Família para 03/2024. Repita as tabelas do mês "
                                  "anterior antes de calcular.");

  entradas->PerfilDaEmpresa.CalculosAutomaticos = false;
  EXPECT_EQ(ctrl.FaltaDeFaixas(), "");
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "922|N|1.00"}));
}

// A termination is taxed in three parts, each on the entries that belong
// to it: the 13th salary and the vacation apart from the month's pay.
TEST_F(EventosAutomaticos, RescisaoCalculadaEmTresPartes) {
  Prepara(4);
  Adiciona(1, "N", "3000.00");
  Adiciona(913, "D", "8000.00");
  Adiciona(946, "F", "6000.00");
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "913|D|8000.00", "946|F|6000.00", "922|N|258.82", "921|N|13.20",
                                     "929|F|598.68", "927|D|908.86", "930|D|1054.06"}));
  EXPECT_EQ(ctrl.TipoMovtoAtual()->SubTipo, "D");
  const TClssTipoMovto& r = *ctrl.TipoMovtoAtual();
  EXPECT_EQ(r.CalculoNormal.TabFGTS.BaseCalculo, M("3000.00"));
  EXPECT_EQ(r.Calculo13.TabFGTS13S.BaseCalculo, M("8000.00"));
  EXPECT_EQ(r.CalculoNormal.TabSalarioFamilia.BaseCreditos, M("3000.00"));
}

// The vacation keeps the social security it was paid with.
TEST_F(EventosAutomaticos, FeriasGuardaOINSSGravado) {
  Prepara(1);
  Adiciona(1, "F", "3000.00");
  TClssLancamento& inss = Adiciona(922, "F", "250.00");
  inss.BASECALC = M("3000.00");
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(Entradas().mid(0, 2), QStringList({"1|F|3000.00", "922|F|250.00"}));
  EXPECT_EQ(ctrl.TipoMovtoAtual()->CalculoNormal.TabINSS.ValorCalculado, M("250.00"));
  EXPECT_EQ(ctrl.TipoMovtoAtual()->CalculoNormal.TabINSS.BaseCalculo, M("3000.00"));
}

TEST_F(EventosAutomaticos, FiltroDoSubTipoRefazSoAParteDeFerias) {
  Prepara(0);
  Adiciona(1, "N", "3000.00");
  Adiciona(922, "N", "1.00");
  Adiciona(921, "F", "2.00");
  Adiciona(965, "F", "1000.00");
  ctrl.TipoMovtoAtual()->SubTipo = "F";
  EXPECT_TRUE(ctrl.CalculosAutomaticos("SODOSUBTIPO"));
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "922|N|1.00", "965|F|1000.00", "926|F|75.00", "968|F|75.00"}));
  EXPECT_EQ(ctrl.TipoMovtoAtual()->Lancamento(3).DESCRICAO, "-Previdencia Social/INSS Ferias 02/2024");

  // Any other filter text only takes type N's automatic entries away.
  EXPECT_TRUE(ctrl.CalculosAutomaticos("OUTRO"));
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "965|F|1000.00", "926|F|75.00"}));
}

// The ceiling notice goes to whoever collects it; nobody collecting, it is shown.
TEST_F(EventosAutomaticos, AvisoDoTetoVaiParaOColetor) {
  Prepara(0);
  Adiciona(1, "N", "10000.00");
  QStringList avisos;
  ctrl.DefineColetorDeAvisos([&avisos](const QString& texto) { avisos << texto; });
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(avisos.first().startsWith("Calculo INSS 7-0 ANA\rPara INSS serao usadas")) << qPrintable(avisos.first());
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());

  ctrl.DefineColetorDeAvisos(nullptr);
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  ASSERT_EQ(dialogos.Mensagens.size(), 1);
  EXPECT_EQ(dialogos.Mensagens.first(), avisos.first());
}

// The header's flag that the other employer already withheld up to the
// ceiling leaves nothing to withhold here; without other pay it means nothing.
TEST_F(EventosAutomaticos, TetoAtingidoEmOutraEmpresa) {
  Prepara(0);
  Adiciona(1, "N", "3000.00");
  TClssDadosFuncionarioNoMes& dados = ctrl.Competencia().DadosDoMes;
  dados.ATINGIUTETOINSSEMOUTRAEMPRESA = true;
  dados.VINCULOOUTRAEMPRESA2_VLRREMUNOE = M("1000.00");
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "921|N|13.20"}));
  dados.VINCULOOUTRAEMPRESA2_VLRREMUNOE = Moeda();
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "922|N|258.82", "921|N|13.20"}));
}

TEST_F(EventosAutomaticos, CategoriasDoFGTSEDoINSS) {
  struct Caso {
    const char* categoria;
    const char* exposicao;
    double acrescimo;
    QStringList entradas;
    const char* taxaFGTS;
    const char* fgts;
  };
  const Caso casos[] = {
      // Apprentices: 2 % plus the profile's extra rate, whatever the table says.
      {"07", "", 0.5, {"1|N|2000.00", "922|N|158.82"}, "2.5", "50.00"},
      // Self-employed: no FGTS; 11 % flat; special retirement exposure: none.
      {"11", "", 0.5, {"1|N|2000.00", "925|N|220.00"}, "0", "0.00"},
      {"13", "6", 0, {"1|N|2000.00"}, "0", "0.00"},
      {"13", "", 0, {"1|N|2000.00", "920|N|220.00"}, "0", "0.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.categoria);
    ctrl.Limpa();
    Prepara(0, c.categoria, c.exposicao);
    // The open company has no extra rate: the apprentice's comes from the inputs.
    ASSERT_EQ(EmpresaAtual().Perfil.FGTSAcrescimo, 0);
    entradas->PerfilDaEmpresa.FGTSAcrescimo = c.acrescimo;
    Adiciona(1, "N", "2000.00");
    EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
    EXPECT_EQ(Entradas(), c.entradas);
    const TClssCalculoTabelaAutomatica& fgts = ctrl.TipoMovtoAtual()->CalculoNormal.TabFGTS;
    EXPECT_EQ(fgts.Percentual, M(c.taxaFGTS).Decimal());
    EXPECT_EQ(fgts.ValorCalculado, M(c.fgts));
  }
}

}  // namespace
