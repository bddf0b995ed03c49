#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "FaixasCopiadas.h"
#include "EmpresaDoMovimento.h"
#include "EntradasEmMemoria.h"
#include "EventosAutomaticosDeTeste.h"
#include "database/ErroDeBanco.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/FeriasNoMes.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "registers/CadEmpresa.h"
#include "payroll/uDMMovimento.h"

namespace {

Moeda M(const char* texto) { return MoedaDeTeste(texto); }

// The automatic events of a month read from the movement store and saved
// there (the calculation's own figures are EventosAutomaticosTest's, in
// memory): a company whose catalogue has the automatic events and a salary, a
// 13th salary and a vacation event that count for every tax; a worker's month
// of February 2024 read and its header made, so the FGTS can be written.
class EventosAutomaticosNoMovimento : public ::testing::Test {
 protected:
  EventosAutomaticosNoMovimento() {
    LigaAoMovimento(ctrl, DMMovimento());
    EXPECT_TRUE(DMPrincipal().AbreTabelas());
    int id = 9000;
    for (const TEventoAutomaticoDeTeste& e : kEventosAutomaticosDeTeste) {
      const QString f = QString::fromLatin1(e.flags);
      // The shipped event of the code gives way to this one.
      empresa.Base.Consulta("DELETE FROM EVENTOS WHERE CODIGO = ?", {e.codigo});
      empresa.Base.Consulta(
          "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, COEFICIENTE, INSS, IRRF, FGTS, SALFAMILIA, "
          "E13NARESCI) VALUES (?, ?, ?, ?, 'V', ?, ?, ?, ?, ?)",
          {++id, e.codigo, e.descricao, e.tipo, f.mid(0, 1), f.mid(1, 1), f.mid(2, 1), f.mid(3, 1), f.mid(4, 1)});
    }
  }

  // The worker's month of that type index read and its header made.
  void Prepara(int indiceTipo, const QString& categoria = QStringLiteral("01"), const QString& exposicao = QString(),
               const QString& competencia = QStringLiteral("202402")) {
    const qint32 id = empresa.NovoTrabalhador("7", "ANA", "11111111111", QDate(2020, 1, 1), QDate(), categoria);
    PoeTrabalhadoraDeTeste(ctrl.Modelo->Funcionario, id, categoria, exposicao);
    ctrl.DefineCompetencia(competencia, indiceTipo, 0);
    ASSERT_TRUE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
    ASSERT_TRUE(TArmazemDoMes(ctrl).PreparaCabecalhoDoMes());
  }

  TClssLancamento& Adiciona(int codigo, const char* subTipo, const char* valor) {
    return AdicionaAoTipo(ctrl, codigo, subTipo, valor);
  }
  QStringList Entradas() { return EntradasDoTipo(ctrl); }

  TEmpresaDoMovimento empresa;
  TClssMovtoFuncionarioCtrl ctrl;
};

// The month header's pay and FGTS columns, "null" where nothing was written,
// and when the header was last changed.
QString FGTSDoCabecalho(TEmpresaDoMovimento& empresa) {
  QStringList colunas;
  for (const char* c : {"REMUNERACAO", "FGTSNORBAS", "FGTSNORVLR", "FGTSNORTAX", "FGTSRESCBAS", "FGTSRESCVLR",
                        "FGTSIDENBAS", "FGTSIDENVLR", "FGTS13SBAS", "FGTS13SVLR", "FGTS13SIDENBAS", "FGTS13SIDENVLR"})
    colunas << QStringLiteral("COALESCE(%1, 'null')").arg(QString::fromLatin1(c));
  return empresa.Valor("SELECT " + colunas.join(" || ' ' || ") + " FROM MOVTO2");
}
QString AlteracaoDoCabecalho(TEmpresaDoMovimento& empresa) {
  return empresa.Valor("SELECT COALESCE(CAST(ALTERACAO AS VARCHAR(30)), 'null') FROM MOVTO2");
}

// A month of one type, its entries, and the header's columns (as
// FGTSDoCabecalho gives them) once it is saved.
struct TFGTSDoMes {
  const char* nome;
  int indiceTipo;
  std::vector<std::tuple<int, const char*, const char*>> lancamentos;
  const char* cabecalho;
};

class FGTSNaGravacaoDoMes : public EventosAutomaticosNoMovimento, public ::testing::WithParamInterface<TFGTSDoMes> {
 protected:
  // The notice and the 13th indemnified of a termination, which have FGTS
  // areas of their own.
  FGTSNaGravacaoDoMes() {
    for (const auto& [codigo, descricao, e13] : {std::tuple{912, "AVISO PREVIO INDENIZADO", "N"},
                                                 std::tuple{914, "13 INDENIZADO", "S"}}) {
      empresa.Base.Consulta("DELETE FROM EVENTOS WHERE CODIGO = ?", {codigo});
      empresa.Base.Consulta(
          "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, COEFICIENTE, INSS, IRRF, FGTS, SALFAMILIA, "
          "E13NARESCI) VALUES (?, ?, ?, 'P', 'V', 'N', 'N', 'S', 'N', ?)",
          {9100 + codigo, codigo, descricao, e13});
    }
  }

  // The month's save: its header, what `antes` does in it, its entries, and
  // what `depois` says of the whole.
  bool Grava(const std::function<bool()>& antes, const std::function<bool()>& depois) {
    return GravaOMes(DMMovimento(), TArmazemDoMes(ctrl).MesDoMovimento(), [&] {
      return TArmazemDoMes(ctrl).PreparaCabecalhoDoMes() && antes() && TArmazemDoMes(ctrl).GravaLancamentos() &&
             depois();
    });
  }
};

// The calculation writes nothing: the month's FGTS waits in the month until
// its save writes it in the header with the entries, in the save's
// transaction, so a save that goes back leaves the header as it was. A
// termination writes each part's areas: the balance and the notice from its
// normal part, the 13th and the 13th indemnified from its 13th's part; the
// normal month its pay and its one area. The figures are the ones the
// calculation holds (EventosAutomaticosTest), as the calculation used to
// write them itself.
TEST_P(FGTSNaGravacaoDoMes, CalculoNaoGravaEAGravacaoGravaOFGTS) {
  const TFGTSDoMes& caso = GetParam();
  Prepara(caso.indiceTipo);
  for (const auto& [codigo, subTipo, valor] : caso.lancamentos) Adiciona(codigo, subTipo, valor);
  const QString antes = FGTSDoCabecalho(empresa);
  const QString alterado = AlteracaoDoCabecalho(empresa);
  const QString entradas = empresa.Valor("SELECT COUNT(*) FROM MOVTO1");

  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(FGTSDoCabecalho(empresa), antes);
  EXPECT_EQ(AlteracaoDoCabecalho(empresa), alterado);
  EXPECT_EQ(empresa.Valor("SELECT COUNT(*) FROM MOVTO1"), entradas);

  // All or nothing: the FGTS goes back with the rest of the save.
  const auto sim = [] { return true; };
  EXPECT_FALSE(Grava(sim, [] { return false; }));
  EXPECT_EQ(FGTSDoCabecalho(empresa), antes);
  EXPECT_EQ(empresa.Valor("SELECT COUNT(*) FROM MOVTO1"), entradas);

  // The screens and the batch calculate inside the save that writes it.
  EXPECT_TRUE(Grava([&] { return ctrl.CalculosAutomaticos(""); }, sim));
  EXPECT_EQ(FGTSDoCabecalho(empresa), QString::fromLatin1(caso.cabecalho));
}

INSTANTIATE_TEST_SUITE_P(
    TiposDoMes, FGTSNaGravacaoDoMes,
    ::testing::Values(
        TFGTSDoMes{"Normal", 0, {{1, "N", "3000.00"}},
                   "3000.00 3000.00 240.00 8.00 null null null null null null null null"},
        TFGTSDoMes{"Rescisao",
                   4,
                   {{1, "N", "3000.00"}, {912, "N", "1000.00"}, {913, "D", "8000.00"}, {914, "D", "500.00"},
                    {946, "F", "6000.00"}},
                   "null null null null 3000.00 240.00 1000.00 80.00 8000.00 640.00 500.00 40.00"}),
    [](const ::testing::TestParamInfo<TFGTSDoMes>& caso) { return std::string(caso.param.nome); });

// A month's pay gives way to the vacation enjoyed in it: nobody saying which
// vacations were calculated, the month is refused with its entries as they
// were, never taxed as if there were none; its days are not counted either.
TEST_F(EventosAutomaticosNoMovimento, MesSemAsFeriasQueOTocamERecusado) {
  Prepara(0);
  Adiciona(1, "N", "3000.00");
  Adiciona(922, "N", "1.00");
  ctrl.Entradas.reset();
  EXPECT_FALSE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(ctrl.RecusaDoCalculo(), kSemEntradas);
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "922|N|1.00"}));
  try {
    TFeriasNoMes(ctrl).DiasDeFeriasDeOutrasCompetencias();
    ADD_FAILURE() << "os dias de férias foram contados sem as férias calculadas";
  } catch (const EErroDeBanco& e) {
    EXPECT_EQ(e.Texto(), kSemEntradas);
  }
  // Nor does it take its catalogue and bands from the module it was read from.
  EXPECT_THROW(ctrl.FaltaDeFaixas(), EErroDeBanco);

  // The same month given its inputs: no vacation calculated, the month's own
  // figures; one from January running into February, its days there.
  auto entradas = std::make_shared<TEntradasEmMemoria>();
  ctrl.Entradas = entradas;
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(ctrl.RecusaDoCalculo(), "");
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "922|N|258.82", "921|N|13.20"}));
  TFeriasCalculada janeiro;
  janeiro.Competencia = QStringLiteral("202401");
  janeiro.Ferias.DiasGozo = 20;
  janeiro.Ferias.AFASTAMENTO_INI = QDate(2024, 1, 22);
  janeiro.Ferias.AFASTAMENTO_FIM = QDate(2024, 2, 10);
  entradas->Ferias.push_back(janeiro);
  EXPECT_EQ(TFeriasNoMes(ctrl).DiasDeFeriasDeOutrasCompetencias(), 10);
}

// A vacation running into March is taxed there with March's pay at other
// employers: nobody saying what it is, the vacation is refused instead of
// taxed as if the worker had no other employer.
TEST_F(EventosAutomaticosNoMovimento, FeriasSemAsOutrasEmpresasDoMesSeguinteSaoRecusadas) {
  Prepara(1);
  const TCopiaDeFaixas marco = CopiaDeFaixas(QDate(2024, 2, 29), QDate(2024, 3, 31), 100000);
  empresa.Base.Consulta(marco.sql, marco.parametros);
  TClssFeriasItem& ferias = ctrl.Competencia().DadosDoMes.Ferias;
  ferias.DiasGozo = 20;
  ferias.AFASTAMENTO_INI = QDate(2024, 2, 20);
  ferias.AFASTAMENTO_FIM = QDate(2024, 3, 10);
  Adiciona(1, "F", "3000.00");
  ctrl.Entradas.reset();
  EXPECT_FALSE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(ctrl.RecusaDoCalculo(), kSemEntradas);

  // Given March's pay elsewhere, the ceiling reached there leaves March's
  // share without social security here.
  auto entradas = std::make_shared<TEntradasEmMemoria>();
  ctrl.Entradas = entradas;
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(ctrl.RecusaDoCalculo(), "");
  const Moeda semOutras = ctrl.TipoMovtoAtual()->CalculoNormal.TabINSS.ValorCalculado;
  EXPECT_GT(semOutras, Moeda());
  entradas->PorCompetencia[QStringLiteral("202403")] = {M("1000.00"), true};
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_GT(ctrl.TipoMovtoAtual()->CalculoNormal.TabINSS.ValorCalculado, Moeda());
  EXPECT_LT(ctrl.TipoMovtoAtual()->CalculoNormal.TabINSS.ValorCalculado, semOutras);
}

// The store's profile is the open company's as its row is read: a profile
// changed in the register reaches the next calculation once the company is
// read again; the same row read into another record leaves it alone.
TEST_F(EventosAutomaticosNoMovimento, PerfilDoMovimentoEODaEmpresaLida) {
  DMPrincipal().ConnectionPrincipal().Executa(
      "INSERT INTO PERFIS (IDPERFIL, CODIGO, DESCRICAO, CALCAUTOMATICOS, FGTSACRESCIMO) "
      "VALUES (801, 801, 'SEM CALCULOS', 'N', 0.5)");
  DMPrincipal().TabelaCadPerfisEmpresa().Reler();
  empresa.Executa("UPDATE CADEMP SET PERFIL = 801");
  ASSERT_TRUE(DMDaEmpresa().AbreConfigEmpresa());
  TClssCadEmpresa aParte;
  aParte.LeConfiguracao();
  EXPECT_FALSE(aParte.Perfil.CalculosAutomaticos);
  EXPECT_TRUE(DMMovimento().PerfilDaEmpresa().CalculosAutomaticos);

  EmpresaAtual().LeConfiguracao();
  EXPECT_FALSE(DMMovimento().PerfilDaEmpresa().CalculosAutomaticos);
  EXPECT_EQ(DMMovimento().PerfilDaEmpresa().FGTSAcrescimo, 0.5);
  Prepara(0);
  Adiciona(1, "N", "3000.00");
  Adiciona(922, "N", "1.00");
  EXPECT_TRUE(ctrl.CalculosAutomaticos(""));
  EXPECT_EQ(Entradas(), QStringList({"1|N|3000.00", "922|N|1.00"}));
}

}  // namespace
