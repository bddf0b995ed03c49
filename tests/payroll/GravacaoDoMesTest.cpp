#include <gtest/gtest.h>

#include <vector>

#include "EmpresaDoMovimento.h"
#include "database/ErroDeBanco.h"
#include "database/GeradorDeID.h"
#include "foundation/Globais.h"
#include "payroll/GuardaDoMes.h"
#include "payroll/ValoresDoMovimento.h"
#include "registers/CadEmpresa.h"

namespace {

TMesDoMovimento Mes(qint32 id, const QString& competencia, const QString& tipo = "N") {
  const QDate primeiro = QDate::fromString(competencia + "01", "yyyyMMdd");
  return {id, competencia, primeiro, primeiro.addMonths(1).addDays(-1), tipo, tipo == "R" ? "N" : tipo};
}

TLancamentoDoMovimento Lancamento(const QString& descricao, const char* valor, const char* tipo = "P") {
  TLancamentoDoMovimento l;
  l.SUBTIPOMOVTO = "N";
  l.DATA = QDate(2024, 5, 31);
  l.DESCRICAO = descricao;
  l.TIPO = tipo;
  l.COEFICIENTE = "V";
  l.VALOR = *Moeda::DeTexto(QString::fromLatin1(valor));
  l.BASECALC = *Moeda::DeTexto(QStringLiteral("2.00005"));
  l.QUANTIDADE = *TNumeroDecimal::DeTexto(QStringLiteral("2.5"));
  l.TAXA = *TNumeroDecimal::DeTexto(QStringLiteral("150"));
  l.FAIXA = "2";
  l.INSS = "S";
  l.FGTS = "N";
  return l;
}

QStringList Lancamentos(TEmpresaDoMovimento& e) {
  return e.Linhas("SELECT IDMOVTO1, DESCRICAO, VALOR FROM MOVTO1 ORDER BY IDMOVTO1");
}

struct TEmpresaComAna : TEmpresaDoMovimento {
  qint32 ana = NovoTrabalhador("1", "ANA", "11111111111", QDate(2020, 1, 1));
};

}  // namespace

// Stored rows are taken again in order, whatever entry they held; only what
// is missing is inserted and only what is left over is deleted.
TEST(GravacaoDoMes, LancamentosReaproveitamAsLinhasGuardadas) {
  TEmpresaComAna e;
  e.Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DESCRICAO) "
            "VALUES (3, 1, '202405', 'N', 'VELHO A')");
  e.Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DESCRICAO) "
            "VALUES (8, 1, '202405', 'N', 'VELHO B')");
  e.Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DESCRICAO) "
            "VALUES (9, 1, '202405', 'F', 'OUTRO TIPO')");
  TDMMovimento& m = e.Modulo();
  ASSERT_TRUE(m.Lancamentos().GravaLancamentos(Mes(1, "202405"), {Lancamento("SALARIO", "1000", "S"), Lancamento("HORAS", "10.5"),
                                                    Lancamento("VALE", "-50", "D")}));
  EXPECT_EQ(Lancamentos(e), QStringList({"3|SALARIO|1000.00", "8|HORAS|10.50", "9|OUTRO TIPO|null",
                                         "10|VALE|-50.00"}));
  EXPECT_EQ(e.Valor("SELECT COMPETENCIA || TIPOMOVTO || SUBTIPOMOVTO || FAIXA || INSS || FGTS || QUANTIDADE || ' ' "
                    "|| TAXA || ' ' || BASECALC FROM MOVTO1 WHERE IDMOVTO1 = 3"),
            "202405NN2 SN2.50 150.00 2.00");

  // What was stored reads back exactly, in the browse's order.
  ASSERT_TRUE(m.Lancamentos().AbreLancamentosBrowse(1, "202405", "N"));
  const std::vector<TLancamentoDoMovimento> lidos = m.Lancamentos().LeLancamentos();
  ASSERT_EQ(lidos.size(), 3u);
  // Same day: salary, provents, then discounts.
  EXPECT_EQ(lidos[0].DESCRICAO, "SALARIO");
  EXPECT_EQ(lidos[1].IDMOVTO1, 8);
  EXPECT_EQ(lidos[1].QUANTIDADE.TextoFixo(2, '.'), "2.50");
  EXPECT_EQ(lidos[2].DESCRICAO, "VALE");
  EXPECT_EQ(lidos[2].VALOR, *Moeda::DeTexto(QStringLiteral("-50")));
  EXPECT_EQ(lidos[2].FAIXA, "2");

  ASSERT_TRUE(m.Lancamentos().GravaLancamentos(Mes(1, "202405"), {Lancamento("SO UM", "1")}));
  EXPECT_EQ(Lancamentos(e), QStringList({"3|SO UM|1.00", "9|OUTRO TIPO|null"}));
  ASSERT_TRUE(m.Lancamentos().GravaLancamentos(Mes(1, "202405"), {}));
  EXPECT_EQ(Lancamentos(e), QStringList({"9|OUTRO TIPO|null"}));
  // An empty band reads as "1".
  e.Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO) VALUES (20, 1, '202405', 'N')");
  m.Lancamentos().AbreLancamentosBrowse(1, "202405", "N");
  EXPECT_EQ(m.Lancamentos().LeLancamentos().at(0).FAIXA, "1");
}

// Texts are stored as typed; a memo longer than the column keeps its first
// 2048 characters.
TEST(GravacaoDoMes, TextosGuardadosComoDigitados) {
  TEmpresaComAna e;
  TLancamentoDoMovimento l = Lancamento("O'BRIEN; \"AÇÃO\" -- ", "1");
  l.COMOCALCULOU = QString(2000, 'a') + QString(100, 'b');
  ASSERT_TRUE(e.Modulo().Lancamentos().GravaLancamentos(Mes(1, "202405"), {l}));
  EXPECT_EQ(e.Linhas("SELECT DESCRICAO FROM MOVTO1"), QStringList{"O'BRIEN; \"AÇÃO\" --"});
  EXPECT_EQ(e.Valor("SELECT COMOCALCULOU FROM MOVTO1"), QString(2000, 'a') + QString(48, 'b'));
}

// A save refused halfway leaves header and entries exactly as they were.
TEST(GravacaoDoMes, MesRecusadoNoMeioFicaComoEstava) {
  TEmpresaComAna e;
  TDMMovimento& m = e.Modulo();
  ASSERT_TRUE(m.Lancamentos().GravaLancamentos(Mes(1, "202405"), {Lancamento("A", "1"), Lancamento("B", "2")}));
  const QStringList antes = Lancamentos(e);
  const QString geraid = e.Valor("SELECT ID FROM GERAID WHERE TABELA = 'MOVTO1'");

  // The third entry holds a character the WIN1252 column cannot keep.
  EXPECT_FALSE(m.Lancamentos().GravaLancamentos(Mes(1, "202405"),
                                  {Lancamento("X", "10"), Lancamento("Y", "20"), Lancamento("Z \u4E2D", "30")}));
  EXPECT_EQ(Lancamentos(e), antes);
  // The datasets show what the database holds.
  m.Lancamentos().AbreLancamentosBrowse(1, "202405", "N");
  EXPECT_EQ(m.Tabelas().TabelaMovBrowse().Quantidade(), 2);

  // A whole month as one: the header written first goes back with the entries.
  ASSERT_GT(m.Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202405")), 0);
  const QString cabecalho = e.Valor("SELECT SALARIO FROM MOVTO2");
  // The body answers true: the save refuses for the part that failed.
  EXPECT_FALSE(GravaOMes(m, TMesDoMovimento(), [&] {
    TDadosDoMesDoMovimento dados;
    dados.SALARIO = Moeda::DeInteiro(3000);
    EXPECT_TRUE(m.Cabecalho().GravaDadosDoMes(dados));
    EXPECT_FALSE(m.Lancamentos().GravaLancamentos(Mes(1, "202405"), {Lancamento("X", "10"), Lancamento("Z \u4E2D", "30")}));
    // Once a part failed, the rest of the month refuses too.
    EXPECT_FALSE(m.Cabecalho().GravaDadosDoMes(dados));
    return true;
  }));
  EXPECT_EQ(e.Valor("SELECT SALARIO FROM MOVTO2"), cabecalho);
  EXPECT_EQ(Lancamentos(e), antes);
  EXPECT_TRUE(m.Tabelas().TabelaMovto2().Valor("SALARIO").isNull());

  EXPECT_TRUE(GravaOMes(m, TMesDoMovimento(), [&] {
    TDadosDoMesDoMovimento dados;
    dados.SALARIO = Moeda::DeInteiro(3000);
    EXPECT_TRUE(m.Cabecalho().GravaDadosDoMes(dados));
    EXPECT_TRUE(m.Lancamentos().GravaLancamentos(Mes(1, "202405"), {Lancamento("X", "10")}));
    return true;
  }));
  EXPECT_EQ(e.Valor("SELECT SALARIO FROM MOVTO2"), "3000.00");
  EXPECT_EQ(Lancamentos(e).size(), 1);
  EXPECT_NE(e.Valor("SELECT ID FROM GERAID WHERE TABELA = 'MOVTO1'"), QString());
  (void)geraid;
}

// The one save of a month: its rows and what the caller writes besides on the
// company connection (the worker's data, here through a statement the direct
// connection cannot run for it) are kept by one commit, or go back together
// when the body refuses.
TEST(GravacaoDoMes, OMesEOQueOChamadorGravaFicamOuSaemJuntos) {
  TEmpresaComAna e;
  TDMMovimento& m = e.Modulo();
  const TMesDoMovimento maio = Mes(e.ana, "202405");
  const auto grava = [&](const char* nome, bool aceita) {
    return GravaOMes(m, maio, [&] {
      TDadosDoMesDoMovimento dados;
      dados.SALARIO = Moeda::DeInteiro(3000);
      if (m.Cabecalho().LocalizaOuCriaCabecalho(maio) <= 0 || !m.Cabecalho().GravaDadosDoMes(dados) ||
          !m.Lancamentos().GravaLancamentos(maio, {Lancamento("SALARIO", "3000", "S")}))
        return false;
      m.Conexao().Executa("UPDATE TRABALHADOR SET NOME = ? WHERE IDFUNCIONARIO = ? RETURNING NOME", {nome, e.ana});
      return aceita;
    });
  };
  const QString estado = "SELECT TRIM(NOME) || ';' || (SELECT COUNT(*) FROM MOVTO2) || ';' || (SELECT COUNT(*) FROM "
                         "MOVTO1) FROM TRABALHADOR";
  EXPECT_FALSE(grava("ANA RECUSADA", false));
  EXPECT_EQ(e.Valor(estado), "ANA;0;0");
  EXPECT_TRUE(grava("ANA MARIA", true));
  EXPECT_EQ(e.Valor(estado), "ANA MARIA;1;1");
}

// A database error of the body: the screens' save tells it and answers
// false; the batch's lets it reach the caller, untold, once the month and
// what the body wrote besides went back.
TEST(GravacaoDoMes, ErroDoCorpoAvisadoOuPropagadoDepoisDeDesfeito) {
  TEmpresaComAna e;
  TDMMovimento& m = e.Modulo();
  const TMesDoMovimento maio = Mes(e.ana, "202405");
  const auto corpo = [&] {
    if (m.Cabecalho().LocalizaOuCriaCabecalho(maio) <= 0) return false;
    m.Conexao().Executa("UPDATE TRABALHADOR SET NOME = 'ANA MARIA' WHERE IDFUNCIONARIO = ? RETURNING NOME", {e.ana});
    m.Conexao().Executa("UPDATE TABELA_QUE_NAO_EXISTE SET X = 1");
    return true;
  };
  const QString estado = "SELECT TRIM(NOME) || ';' || (SELECT COUNT(*) FROM MOVTO2) FROM TRABALHADOR";
  EXPECT_FALSE(GravaOMes(m, maio, corpo));
  EXPECT_EQ(e.Base.Dialogos.Mensagens.size(), 1);
  EXPECT_EQ(e.Valor(estado), "ANA;0");
  e.Base.Dialogos.Mensagens.clear();
  EXPECT_THROW(GravaOMes(m, maio, corpo, TErroNoCorpo::Propaga), EErroDeBanco);
  EXPECT_TRUE(e.Base.Dialogos.Mensagens.isEmpty()) << qPrintable(e.Base.Dialogos.Mensagens.join('\n'));
  EXPECT_EQ(e.Valor(estado), "ANA;0");
  // The month is free and whole for the next save.
  EXPECT_TRUE(GravaOMes(m, maio, [&] { return m.Cabecalho().LocalizaOuCriaCabecalho(maio) > 0; }));
  EXPECT_EQ(e.Valor(estado), "ANA;1");
}

// A batch: each month under a savepoint of its own, the transaction
// committed every two months, the keys reserved a block at a time and what is
// left of them given back. A month that fails goes back alone; the datasets
// are left alone.
TEST(GravacaoDoMes, LoteGravaCadaMesSobSeuSavepoint) {
  TEmpresaDoMovimento e;
  const qint32 ana = e.NovoTrabalhador("1", "ANA", "11111111111", QDate(2020, 1, 1));
  const qint32 bia = e.NovoTrabalhador("2", "BIA", "22222222222", QDate(2020, 1, 1));
  const qint32 caio = e.NovoTrabalhador("3", "CAIO", "33333333333", QDate(2020, 1, 1));
  TDMMovimento& m = e.Modulo();
  const int linhasDoBrowse = m.Tabelas().TabelaMovBrowse().Quantidade();
  {
    TGravacaoEmLote lote(m, 2);
    EXPECT_TRUE(m.EmLote());
    for (const qint32 id : {ana, bia, caio}) {
      const bool confirmado = GravaOMes(m, Mes(id, "202405"), [&] {
        EXPECT_GT(m.Cabecalho().LocalizaOuCriaCabecalho(Mes(id, "202405")), 0);
        const QString nome = id == bia ? QStringLiteral("Z \u4E2D") : QStringLiteral("VALE");
        const bool gravou = m.Lancamentos().GravaLancamentos(Mes(id, "202405"), {Lancamento("SALARIO", "1000", "S"),
                                                                    Lancamento(nome, "20", "D")});
        EXPECT_EQ(gravou, id != bia);
        return true;
      });
      EXPECT_EQ(confirmado, id != bia);
      // Two months confirmed: the batch committed them.
      if (id == caio) {
        EXPECT_EQ(lote.Transacoes(), 1);
      }
    }
    EXPECT_EQ(lote.MesesConfirmados(), 2);
    EXPECT_EQ(e.Linhas("SELECT IDFUNCIONARIO, COUNT(*) FROM MOVTO1 GROUP BY 1"),
              QStringList({QString::number(ana) + "|2", QString::number(caio) + "|2"}));
    EXPECT_EQ(m.Tabelas().TabelaMovBrowse().Quantidade(), linhasDoBrowse);
  }
  EXPECT_FALSE(m.EmLote());
  // Bia's header (2) and entries (3 and 4) went back with her month; their
  // keys stay taken. The rest of the reservation came back.
  EXPECT_EQ(e.Linhas("SELECT IDMOVTO2, IDFUNCIONARIO FROM MOVTO2 ORDER BY 1"),
            QStringList({"1|" + QString::number(ana), "3|" + QString::number(caio)}));
  EXPECT_EQ(e.Linhas("SELECT IDMOVTO1 FROM MOVTO1 ORDER BY 1"), QStringList({"1", "2", "5", "6"}));
  EXPECT_EQ(e.Linhas("SELECT TRIM(TABELA), ID FROM GERAID WHERE TABELA LIKE 'MOVTO%' ORDER BY 1"),
            QStringList({"MOVTO1|6", "MOVTO2|3"}));
}

// With the lock at 31/05/2024 May is closed and June open, whether the lock
// is in the open company's record or was written by another station.
TEST(GravacaoDoMes, MesFechadoNaoGravaNada) {
  TEmpresaComAna e;
  EmpresaAtual().BloqueiaAlteracoes = QDate(2024, 5, 31);
  e.Executa("UPDATE CADEMP SET BLOQUEIAALTERACOES = '2024-04-30'");
  TDMMovimento& m = e.Modulo();
  EXPECT_FALSE(m.Lancamentos().GravaLancamentos(Mes(1, "202405"), {Lancamento("A", "1")}));
  EXPECT_EQ(m.Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202405")), -1);
  TFeriasDoMovimento ferias;
  ferias.AQUISITIVO_INI = QDate(2023, 1, 1);
  EXPECT_FALSE(m.FeriasAfastamentos().GravaFerias(Mes(1, "202405", "F"), ferias));
  EXPECT_EQ(e.Base.Dialogos.Mensagens.count(TDMMovimento::kFolhaFechada), 3);
  EXPECT_EQ(e.Valor("SELECT (SELECT COUNT(*) FROM MOVTO1) + (SELECT COUNT(*) FROM MOVTO2) + "
                    "(SELECT COUNT(*) FROM MOVTO3) FROM RDB$DATABASE"),
            "0");

  EXPECT_TRUE(m.Lancamentos().GravaLancamentos(Mes(1, "202406"), {Lancamento("A", "1")}));
  EXPECT_GT(m.Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202406")), 0);
  EXPECT_EQ(e.Linhas("SELECT COMPETENCIA FROM MOVTO1"), QStringList{"202406"});

  EmpresaAtual().BloqueiaAlteracoes = QDate();
  e.Executa("UPDATE CADEMP SET BLOQUEIAALTERACOES = '2024-06-30'");
  EXPECT_FALSE(m.Lancamentos().GravaLancamentos(Mes(1, "202406"), {}));
  EXPECT_EQ(e.Linhas("SELECT COMPETENCIA FROM MOVTO1"), QStringList{"202406"});
}

// A level-4 user saves no part of a month and is told why.
TEST(GravacaoDoMes, NivelQuatroNaoGravaOMes) {
  TEmpresaComAna e;
  NivelDoUsuario = 4;
  EXPECT_FALSE(e.Modulo().Lancamentos().GravaLancamentos(Mes(1, "202405"), {Lancamento("A", "1")}));
  EXPECT_EQ(e.Modulo().Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202405")), -1);
  NivelDoUsuario = 0;
  EXPECT_TRUE(e.Base.Dialogos.Mensagens.contains("Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!"));
  EXPECT_TRUE(e.Linhas("SELECT 1 FROM MOVTO1 UNION ALL SELECT 1 FROM MOVTO2").isEmpty());
}

// The header: found (the lowest id when there are two), created once, read
// only when it has a salary.
TEST(GravacaoDoMes, CabecalhoLocalizadoCriadoELido) {
  TEmpresaComAna e;
  TDMMovimento& m = e.Modulo();
  EXPECT_EQ(m.Cabecalho().LocalizaCabecalho(1, "202405"), -1);
  const qint32 id = m.Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202405"));
  ASSERT_GT(id, 0);
  EXPECT_EQ(m.Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202405")), id);
  EXPECT_EQ(e.Linhas("SELECT IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, TRIM(DIGITADOR) FROM MOVTO2"),
            QStringList{QString::number(id) + "|1|202405|TESTE"});

  TDadosDoMesDoMovimento dados;
  dados.FILHOS = 7;
  EXPECT_FALSE(m.Cabecalho().LeDadosDoMes(dados));  // SALARIO still empty: nothing read
  EXPECT_EQ(dados.FILHOS, 7);

  dados.CARGAHORA = 220;
  dados.SALARIO = *Moeda::DeTexto(QStringLiteral("2500.555"));
  dados.ATINGIUTETOINSSEMOUTRAEMPRESA = true;
  dados.VINCULOOUTRAEMPRESA1_VLRREMUNOE = Moeda::DeInteiro(100);
  dados.IDITINERARIO1 = 3;
  dados.IDITINERARIO2 = 0;
  ASSERT_TRUE(m.Cabecalho().GravaDadosDoMes(dados));
  EXPECT_EQ(e.Valor("SELECT SALARIO || ' ' || ATINGIUTETOINSSEMOUTRAEMPRESA || ' ' || IDITINERARIO1 || ' ' || "
                    "COALESCE(IDITINERARIO2, 'null') FROM MOVTO2"),
            "2500.56 S 3 null");
  TDadosDoMesDoMovimento lidos;
  m.Cabecalho().AbreCabecalho(1, "202405");
  ASSERT_TRUE(m.Cabecalho().LeDadosDoMes(lidos));
  EXPECT_EQ(lidos.SALARIO, *Moeda::DeTexto(QStringLiteral("2500.56")));
  EXPECT_EQ(lidos.FILHOS, 7);
  EXPECT_EQ(lidos.IDITINERARIO2, -1);
  EXPECT_TRUE(lidos.ATINGIUTETOINSSEMOUTRAEMPRESA);

  // A second header of one month is refused by the database itself.
  e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (99, 1, '202406')");
  EXPECT_ANY_THROW(e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (98, 1, '202406')"));
  EXPECT_EQ(m.Cabecalho().LocalizaCabecalho(1, "202406"), 99);
  // An empty competence looks for "188912" and finds nothing.
  e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) VALUES (97, 1, '')");
  EXPECT_FALSE(m.Cabecalho().AbreCabecalho(1, ""));
  e.Executa("UPDATE MOVTO2 SET COMPETENCIA = '188912' WHERE IDMOVTO2 = 97");
  EXPECT_TRUE(m.Cabecalho().AbreCabecalho(1, ""));
}

// FGTS by type: each part of a termination writes only its own columns (the
// normal part the balance and the indemnified notice, the 13th's part its
// 13th, proportional and indemnified; the vacation part none) and never
// clears another part's; without a header nothing is written.
TEST(GravacaoDoMes, FGTSDoTipoPelasColunasDoTipo) {
  TEmpresaComAna e;
  TDMMovimento& m = e.Modulo();
  TFGTSDoTipoDoMovimento r;
  r.Codigo = TTipoMovimento::Rescisao;
  r.SubTipo = "F";
  r.TabFGTS = {Moeda::DeInteiro(1000), Moeda::DeInteiro(80), *TNumeroDecimal::DeTexto(QStringLiteral("8"))};
  r.TabFGTSIden = {Moeda::DeInteiro(500), Moeda::DeInteiro(40), *TNumeroDecimal::DeTexto(QStringLiteral("8"))};

  m.Cabecalho().AbreCabecalho(1, "202405");
  EXPECT_FALSE(m.Cabecalho().GravaFGTSDoTipo(r));
  EXPECT_TRUE(e.Base.Dialogos.Mensagens.contains(
      "Erro: Cabecalho nao encontrado. Nao pude gravar o FGTS funcionário! "));
  EXPECT_TRUE(e.Linhas("SELECT 1 FROM MOVTO2").isEmpty());

  ASSERT_GT(m.Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202405", "R")), 0);
  e.Executa("UPDATE MOVTO2 SET FGTSRESCBAS = 7, FGTS13SBAS = 6");
  m.Cabecalho().AbreCabecalho(1, "202405");
  const QString colunas = QStringLiteral(
      "SELECT COALESCE(FGTSRESCBAS, 'null') || ' ' || COALESCE(FGTSRESCVLR, 'null') || ' ' || COALESCE(FGTSIDENBAS, 'null')"
      " || ' ' || COALESCE(FGTSIDENVLR, 'null') || ' ' || COALESCE(FGTS13SBAS, 'null') || ' ' || COALESCE(FGTS13SVLR, 'null')"
      " || ' ' || COALESCE(FGTS13SIDENBAS, 'null') || ' ' || COALESCE(FGTS13SIDENVLR, 'null') FROM MOVTO2");
  ASSERT_TRUE(m.Cabecalho().GravaFGTSDoTipo(r));
  EXPECT_EQ(e.Valor(colunas), "7.00 null null null 6.00 null null null") << "a parte das férias não tem FGTS";
  r.SubTipo = "N";
  r.TabFGTS13S = {Moeda::DeInteiro(300), Moeda::DeInteiro(24), *TNumeroDecimal::DeTexto(QStringLiteral("8"))};
  ASSERT_TRUE(m.Cabecalho().GravaFGTSDoTipo(r));
  EXPECT_EQ(e.Valor(colunas), "1000.00 80.00 500.00 40.00 6.00 null null null");
  TFGTSDoTipoDoMovimento d;
  d.Codigo = TTipoMovimento::Rescisao;
  d.SubTipo = "D";
  d.TabFGTS13S = {Moeda::DeInteiro(300), Moeda::DeInteiro(24), *TNumeroDecimal::DeTexto(QStringLiteral("8"))};
  d.TabFGTS13SIden = {Moeda::DeInteiro(100), Moeda::DeInteiro(8), *TNumeroDecimal::DeTexto(QStringLiteral("8"))};
  ASSERT_TRUE(m.Cabecalho().GravaFGTSDoTipo(d));
  EXPECT_EQ(e.Valor(colunas), "1000.00 80.00 500.00 40.00 300.00 24.00 100.00 8.00");

  TFGTSDoTipoDoMovimento n;
  n.Codigo = TTipoMovimento::Normal;
  n.TabFGTS = {Moeda::DeInteiro(2000), Moeda::DeInteiro(160), *TNumeroDecimal::DeTexto(QStringLiteral("8"))};
  n.BaseLiquidaINSS = Moeda::DeInteiro(2100);
  ASSERT_TRUE(m.Cabecalho().GravaFGTSDoTipo(n));
  TFGTSDoTipoDoMovimento lido;
  lido.Codigo = TTipoMovimento::Rescisao;
  lido.TabFGTS.BaseCalculo = Moeda::DeInteiro(1);
  m.Cabecalho().AbreCabecalho(1, "202405");
  m.Cabecalho().LeFGTSDoTipo(lido);
  EXPECT_EQ(lido.TabFGTS.BaseCalculo, Moeda::DeInteiro(1000));
  EXPECT_EQ(lido.TabFGTS13S.ValorCalculado, Moeda::DeInteiro(24));
  EXPECT_EQ(e.Valor("SELECT REMUNERACAO || ' ' || FGTSNORBAS || ' ' || FGTSNORTAX FROM MOVTO2"), "2100.00 2000.00 8.00");
  // A type without FGTS columns reads zeros.
  TFGTSDoTipoDoMovimento m2;
  m2.Codigo = TTipoMovimento::Adiantamento;
  m2.TabFGTS.ValorCalculado = Moeda::DeInteiro(5);
  m.Cabecalho().LeFGTSDoTipo(m2);
  EXPECT_TRUE(m2.TabFGTS.ValorCalculado.EhZero());
}

// The vacation row of a month: written with what is filled, read back with its
// days, and deleted when the acquisition start is cleared.
TEST(GravacaoDoMes, FeriasEAfastamentoDoMes) {
  TEmpresaComAna e;
  TDMMovimento& m = e.Modulo();
  m.FeriasAfastamentos().AbreFeriasAfastamento(1, "F", QDate(2024, 5, 31));
  TFeriasDoMovimento f;
  f.AQUISITIVO_INI = QDate(2023, 1, 1);
  f.AQUISITIVO_FIM = QDate(2023, 12, 31);
  f.AFASTAMENTO_INI = QDate(2024, 5, 20);
  f.AFASTAMENTO_FIM = QDate(2024, 6, 18);
  f.DIASDIREITO = 30;
  ASSERT_TRUE(m.FeriasAfastamentos().GravaFerias(Mes(1, "202405", "F"), f));
  EXPECT_EQ(e.Linhas("SELECT TIPOMOVTO, DATA, AQUISITIVO_INI, COALESCE(RETORNO, 'null'), DIASDIREITO FROM MOVTO3"),
            QStringList{"F|31/05/2024|01/01/2023|null|30"});

  TFeriasAfastamentosDoMes lidas;
  m.FeriasAfastamentos().AbreFeriasAfastamento(1, "F", QDate(2024, 5, 31));
  m.FeriasAfastamentos().LeFeriasAfastamentos({QDate(2024, 5, 1), QDate(2024, 5, 31)}, lidas);
  EXPECT_TRUE(lidas.TemFerias);
  EXPECT_EQ(lidas.Ferias.DiasGozo, 30);
  m.FeriasAfastamentos().LeFeriasAfastamentos({QDate(2024, 7, 1), QDate(2024, 7, 31)}, lidas);
  EXPECT_FALSE(lidas.TemFerias);

  f.AQUISITIVO_INI = QDate();
  ASSERT_TRUE(m.FeriasAfastamentos().GravaFerias(Mes(1, "202405", "F"), f));
  EXPECT_TRUE(e.Linhas("SELECT 1 FROM MOVTO3").isEmpty());

  m.FeriasAfastamentos().AbreFeriasAfastamento(1, "A", QDate(2024, 5, 31));
  TAfastamentoDoMovimento a;
  a.AFASTAMENTO_INI = QDate(2024, 5, 2);
  a.SEFIP_CODMOTAFAST = "P1";
  ASSERT_TRUE(m.FeriasAfastamentos().GravaAfastamento(Mes(1, "202405", "A"), a));
  m.FeriasAfastamentos().AbreFeriasAfastamento(1, "", QDate(2024, 5, 31));
  m.FeriasAfastamentos().LeFeriasAfastamentos({QDate(2024, 5, 1), QDate(2024, 5, 31)}, lidas);
  EXPECT_EQ(lidas.Afastamento.AFASTAMENTO_INI, QDate(2024, 5, 2));
  EXPECT_EQ(lidas.Afastamento.SEFIP_CODMOTAFAST, "P1");
}

// A payment: a new row takes its key, the fields and the eSocial status.
TEST(GravacaoDoMes, PagamentoNovoEGravado) {
  TEmpresaComAna e;
  TDMMovimento& m = e.Modulo();
  TPagamentoDoMovimento p;
  ASSERT_TRUE(m.Pagamentos().NovoPagamento(p));
  EXPECT_GT(p.IDMOVTO4, 0);
  p.IDFUNCIONARIO = 1;
  p.CPFBENEF = "11111111111";
  p.INFOPGTO_DTPGTO = QDate(2024, 6, 5);
  p.DETPGTOFL_PERREF = "2024-05";
  p.DETPGTOFL_VRLIQ = *Moeda::DeTexto(QStringLiteral("1234.56"));
  p.ESOCIALDATASTATUS = QDateTime(QDate(2024, 6, 5), QTime(10, 0));
  ASSERT_TRUE(m.Pagamentos().GravaPagamento(p));
  EXPECT_EQ(e.Linhas("SELECT IDMOVTO4, CPFBENEF, INFOPGTO_DTPGTO, DETPGTOFL_PERREF, DETPGTOFL_VRLIQ, ESOCIALSTATUS, "
                     "ESOCIALDATASTATUS FROM MOVTO4"),
            QStringList{QString::number(p.IDMOVTO4) + "|11111111111|05/06/2024|2024-05|1234.56|1|05/06/2024"});
}

namespace {

// A worker's month saved while another station holds it: the save waits,
// then is refused naming the worker, and writes nothing; once the month is
// free the same save goes through.
TEST(GravacaoDoMes, MesQueOutroGravaEhRecusadoSemNadaGravar) {
  TEmpresaComAna e;
  TDMMovimento& m = e.Modulo();
  TConexao outra(QStringLiteral("outra-estacao"));
  outra.DefineBanco(e.Conexao.Banco());
  outra.DefineCredenciais("SYSDBA", "");
  outra.Conecta();
  {
    TGuardaDoMes guarda(outra, QDate(2024, 5, 1));
    ASSERT_TRUE(guarda.Tomada());
    bool correu = false;
    EXPECT_FALSE(GravaOMes(m, Mes(1, "202405"), [&] {
      correu = true;
      return m.Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202405")) > 0;
    }));
    EXPECT_FALSE(correu);
    EXPECT_TRUE(e.Base.Dialogos.Mensagens.contains("Outro usuário está gravando o mês de 1 ANA"))
        << e.Base.Dialogos.Mensagens.join('\n').toStdString();
  }
  EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM MOVTO2"), "0");
  EXPECT_TRUE(GravaOMes(m, Mes(1, "202405"), [&] { return m.Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202405")) > 0; }));
  EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM MOVTO2"), "1");
}

}  // namespace

// The competence of a month's row, read at once when it is six digits, as the
// date parser reads it otherwise.
TEST(GravacaoDoMes, UltimoDiaDaCompetenciaComoOFormatoLe) {
  using ValoresDoMovimento::UltimoDiaDaCompetencia;
  const struct {
    QVariant competencia;
    QDate dia;
  } casos[] = {
      {QStringLiteral("202402"), QDate(2024, 2, 29)},  {QStringLiteral("202302"), QDate(2023, 2, 28)},
      {QStringLiteral(" 202412 "), QDate(2024, 12, 31)}, {202401, QDate(2024, 1, 31)},
      {QStringLiteral("000101"), QDate(1, 1, 31)},      {QStringLiteral("202400"), QDate()},
      {QStringLiteral("202413"), QDate()},             {QStringLiteral("000012"), QDate()},
      {QStringLiteral("2024-2"), QDate()},             {QStringLiteral("20242"), QDate()},
      {QStringLiteral("2024021"), QDate()},            {QString(), QDate()},
      {QVariant(), QDate()},
  };
  for (const auto& c : casos) {
    const QDate primeiro = QDate::fromString(c.competencia.toString().trimmed() + QStringLiteral("01"),
                                             QStringLiteral("yyyyMMdd"));
    const QDate peloFormato = primeiro.isValid() ? QDate(primeiro.year(), primeiro.month(), primeiro.daysInMonth()) : QDate();
    EXPECT_EQ(UltimoDiaDaCompetencia(c.competencia), c.dia) << c.competencia.toString().toStdString();
    EXPECT_EQ(peloFormato, c.dia) << c.competencia.toString().toStdString();
  }
}

namespace {

// The header's row without what tells two headers apart (key, worker, clock).
QString CabecalhoSemChave(TEmpresaDoMovimento& e, qint32 idFuncionario) {
  TConsulta q = e.Conexao.Executa("SELECT * FROM MOVTO2 WHERE IDFUNCIONARIO = ?", {idFuncionario});
  QStringList campos;
  if (!q.next()) return QString();
  for (int i = 0; i < q.record().count(); ++i) {
    const QString nome = q.record().fieldName(i);
    if (nome == "IDMOVTO2" || nome == "IDFUNCIONARIO" || nome == "DIGITACAO" || nome == "ALTERACAO") continue;
    campos << nome + '=' + (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString().trimmed());
  }
  return campos.join(' ');
}

TFGTSDoTipoDoMovimento FGTS(TTipoMovimento tipo, const QString& subTipo, int base, int remuneracao) {
  TFGTSDoTipoDoMovimento f;
  f.Codigo = tipo;
  f.SubTipo = subTipo;
  const TNumeroDecimal oito = *TNumeroDecimal::DeTexto(QStringLiteral("8"));
  f.TabFGTS = {Moeda::DeInteiro(base), Moeda::DeInteiro(base / 10), oito};
  f.TabFGTS13S = {Moeda::DeInteiro(base + 1), Moeda::DeInteiro(base / 10 + 1), oito};
  f.TabFGTSIden = {Moeda::DeInteiro(base + 2), Moeda::DeInteiro(base / 10 + 2), oito};
  f.TabFGTS13SIden = {Moeda::DeInteiro(base + 3), Moeda::DeInteiro(base / 10 + 3), oito};
  f.BaseLiquidaINSS = Moeda::DeInteiro(remuneracao);
  return f;
}

}  // namespace

// The header a calculation leaves, written in one statement, is the row the
// steps write (made, its data written, then each part's FGTS in turn): for a
// new header and one the month had, whatever parts were calculated, a later
// part winning the column two parts share.
TEST(GravacaoDoMes, CabecalhoCalculadoNumComandoIgualAoGravadoEmPassos) {
  struct TCaso {
    const char* nome;
    std::vector<TFGTSDoTipoDoMovimento> partes;
  };
  const std::vector<TCaso> casos{
      {"nenhuma parte", {}},
      {"normal", {FGTS(TTipoMovimento::Normal, "N", 2000, 2100)}},
      {"normal e pró-labore dividem a remuneração",
       {FGTS(TTipoMovimento::Normal, "N", 2000, 2100), FGTS(TTipoMovimento::ProLabore, "P", 900, 950)}},
      {"rescisão em partes",
       {FGTS(TTipoMovimento::Rescisao, "N", 1000, 0), FGTS(TTipoMovimento::Rescisao, "F", 700, 0),
        FGTS(TTipoMovimento::Rescisao, "D", 300, 0)}},
  };
  TDadosDoMesDoMovimento dados;
  dados.CARGAHORA = 220;
  dados.DIASTRABALHADOS = 30;
  dados.FILHOS = 2;
  dados.SALARIO = *Moeda::DeTexto(QStringLiteral("2500.555"));
  dados.SALMEDIO = Moeda::DeInteiro(2400);
  dados.ATINGIUTETOINSSEMOUTRAEMPRESA = true;
  dados.VINCULOOUTRAEMPRESA2_NRINSC = "12345678000195";
  dados.VINCULOOUTRAEMPRESA2_VLRREMUNOE = Moeda::DeInteiro(300);
  dados.IDITINERARIO1 = 3;
  dados.INFOAGNOCIVOGRAUEXP = "1";
  for (const bool existente : {false, true}) {
    for (const TCaso& caso : casos) {
      SCOPED_TRACE(std::string(caso.nome) + (existente ? ", cabeçalho existente" : ", cabeçalho novo"));
      TEmpresaDoMovimento e;
      const qint32 emPassos = e.NovoTrabalhador("1", "ANA", "11111111111", QDate(2020, 1, 1));
      const qint32 numComando = e.NovoTrabalhador("2", "BIA", "22222222222", QDate(2020, 1, 1));
      TDMMovimento& m = e.Modulo();
      if (existente)
        for (const qint32 id : {emPassos, numComando})
          e.Executa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, SALARIO, FGTS13SBAS, REMUNERACAO) "
                    "VALUES (?, ?, '202405', 1, 7, 5)",
                    {100 + id, id});
      ASSERT_TRUE(GravaOMes(m, Mes(emPassos, "202405"), [&] {
        bool ok = m.Cabecalho().LocalizaOuCriaCabecalho(Mes(emPassos, "202405")) > 0 &&
                  m.Cabecalho().GravaDadosDoMes(dados);
        for (const TFGTSDoTipoDoMovimento& parte : caso.partes) ok = ok && m.Cabecalho().GravaFGTSDoTipo(parte);
        return ok;
      }));
      qint32 id = -1;
      ASSERT_TRUE(GravaOMes(m, Mes(numComando, "202405"), [&] {
        id = m.Cabecalho().GravaMesCalculado(Mes(numComando, "202405"), dados, caso.partes);
        return id > 0;
      }));
      EXPECT_EQ(id, existente ? 100 + numComando : e.Valor("SELECT MAX(IDMOVTO2) FROM MOVTO2").toInt());
      const QString esperado = CabecalhoSemChave(e, emPassos);
      ASSERT_FALSE(esperado.isEmpty());
      EXPECT_EQ(CabecalhoSemChave(e, numComando), esperado);
      EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM MOVTO2 WHERE ALTERACAO IS NULL"), "0");
    }
  }
}

// A closed month's header is refused with the message, and nothing is written.
TEST(GravacaoDoMes, CabecalhoCalculadoDeMesFechadoNaoGravaNada) {
  TEmpresaComAna e;
  e.Executa("UPDATE CADEMP SET BLOQUEIAALTERACOES = '2024-05-31'");
  TDMMovimento& m = e.Modulo();
  EXPECT_EQ(m.Cabecalho().GravaMesCalculado(Mes(1, "202405"), TDadosDoMesDoMovimento(),
                                            {FGTS(TTipoMovimento::Normal, "N", 2000, 2100)}),
            -1);
  EXPECT_EQ(e.Base.Dialogos.Mensagens.count(TDMMovimento::kFolhaFechada), 1);
  EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM MOVTO2"), "0");
}

// A batch keeps its reservation of keys from one commit to the next: its
// months take keys that follow one another, a key another program takes
// meanwhile comes after the reservation and is never one of them, and what
// is left at the end goes back only while nobody moved the counter.
TEST(GravacaoDoMes, LoteGuardaAReservaEntreOsBlocosSemDarSuasChavesAOutro) {
  for (const bool outroPrograma : {false, true}) {
    SCOPED_TRACE(outroPrograma ? "outro programa toma uma chave" : "sozinho");
    TEmpresaDoMovimento e;
    std::vector<qint32> ids;
    for (int i = 1; i <= 4; ++i)
      ids.push_back(e.NovoTrabalhador(QString::number(i), "T" + QString::number(i), QString(11, QChar('0' + i)),
                                      QDate(2020, 1, 1)));
    TDMMovimento& m = e.Modulo();
    TConexao outra("outro-programa");
    outra.DefineBanco(e.Conexao.Banco());
    outra.DefineCredenciais("SYSDBA", "");
    outra.Conecta();
    qint64 chaveDoOutro = -1;
    {
      TGravacaoEmLote lote(m, 1);
      lote.AnunciaMeses(static_cast<int>(ids.size()));
      for (const qint32 id : ids) {
        ASSERT_TRUE(GravaOMes(m, Mes(id, "202405"), [&] {
          return m.Cabecalho().LocalizaOuCriaCabecalho(Mes(id, "202405")) > 0 &&
                 m.Lancamentos().GravaLancamentos(Mes(id, "202405"),
                                                  {Lancamento("SALARIO", "1000", "S"), Lancamento("VALE", "20", "D")});
        }));
        if (outroPrograma && id == ids[1]) chaveDoOutro = Incrementa(outra, "MOVTO1", "IDMOVTO1");
      }
      EXPECT_EQ(lote.Transacoes(), 4);
    }
    EXPECT_EQ(e.Linhas("SELECT IDMOVTO1 FROM MOVTO1 ORDER BY 1"),
              QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    if (outroPrograma) {
      EXPECT_GT(chaveDoOutro, 8);
      // The counter stands on the other's key: nothing of the reservation came back.
      EXPECT_EQ(e.Valor("SELECT ID FROM GERAID WHERE TABELA = 'MOVTO1'"), QString::number(chaveDoOutro));
      EXPECT_GT(Incrementa(outra, "MOVTO1", "IDMOVTO1"), chaveDoOutro);
    } else {
      EXPECT_EQ(e.Linhas("SELECT TRIM(TABELA), ID FROM GERAID WHERE TABELA LIKE 'MOVTO%' ORDER BY 1"),
                QStringList({"MOVTO1|8", "MOVTO2|4"}));
    }
  }
}

// The header is read by its columns, not whole: every month figure and
// every FGTS area a save writes comes back, read again after the save and
// when the header is found anew.
TEST(GravacaoDoMes, CabecalhoLidoDevolveCadaColunaGravada) {
  TEmpresaComAna e;
  TDMMovimento& m = e.Modulo();
  ASSERT_GT(m.Cabecalho().LocalizaOuCriaCabecalho(Mes(1, "202405")), 0);
  TDadosDoMesDoMovimento d;
  d.CARGAHORA = 220;
  d.CARGADIA = 8;
  d.DIASTRABALHADOS = 27;
  d.FILHOS = 3;
  d.DEPENDENTES = 4;
  d.SALARIO = *Moeda::DeTexto(QStringLiteral("2500.56"));
  d.SALMEDIO = *Moeda::DeTexto(QStringLiteral("2400.10"));
  d.ATINGIUTETOINSSEMOUTRAEMPRESA = true;
  d.VINCULOOUTRAEMPRESA1_TPINSC = "1";
  d.VINCULOOUTRAEMPRESA1_NRINSC = "11222333000181";
  d.VINCULOOUTRAEMPRESA1_CODCATEG = "101";
  d.VINCULOOUTRAEMPRESA1_VLRREMUNOE = Moeda::DeInteiro(700);
  d.VINCULOOUTRAEMPRESA2_TPINSC = "2";
  d.VINCULOOUTRAEMPRESA2_NRINSC = "12345678901";
  d.VINCULOOUTRAEMPRESA2_CODCATEG = "103";
  d.VINCULOOUTRAEMPRESA2_VLRREMUNOE = Moeda::DeInteiro(300);
  d.NUMVALETRANSPORTE1 = 44;
  d.FALTAS = 2;
  d.IDITINERARIO1 = 5;
  d.IDITINERARIO2 = 6;
  d.INFOAGNOCIVOGRAUEXP = "3";
  ASSERT_TRUE(m.Cabecalho().GravaDadosDoMes(d));
  // Each FGTS column a value of its own: base n, value n + 1, rate n + 2.
  e.Executa("UPDATE MOVTO2 SET FGTSNORBAS = 10, FGTSNORVLR = 11, FGTSNORTAX = 12, FGTSFERBAS = 20, FGTSFERVLR = 21, "
            "FGTSFERTAX = 22, FGTS13SBAS = 30, FGTS13SVLR = 31, FGTS13STAX = 32, FGTSRESCBAS = 40, FGTSRESCVLR = 41, "
            "FGTSRESCTAX = 42, FGTSIDENBAS = 50, FGTSIDENVLR = 51, FGTSIDENTAX = 52, FGTS13SIDENBAS = 60, "
            "FGTS13SIDENVLR = 61, FGTS13SIDENTAX = 62, FGTSAFASTBAS = 70, FGTSAFASTVLR = 71, FGTSAFASTTAX = 72");

  const auto confereArea = [](const TAreaFGTSDoMovimento& area, int n, const char* qual) {
    EXPECT_EQ(area.BaseCalculo, Moeda::DeInteiro(n)) << qual;
    EXPECT_EQ(area.ValorCalculado, Moeda::DeInteiro(n + 1)) << qual;
    EXPECT_EQ(area.Percentual, *TNumeroDecimal::DeTexto(QString::number(n + 2))) << qual;
  };
  for (const bool achadoDeNovo : {false, true}) {
    SCOPED_TRACE(achadoDeNovo ? "achado de novo" : "relido depois da gravação");
    if (achadoDeNovo) {
      ASSERT_TRUE(m.Cabecalho().AbreCabecalho(1, "202405"));
    }
    TDadosDoMesDoMovimento l;
    ASSERT_TRUE(m.Cabecalho().LeDadosDoMes(l));
    EXPECT_EQ(std::vector<int>({l.CARGAHORA, l.CARGADIA, l.DIASTRABALHADOS, l.FILHOS, l.DEPENDENTES,
                                l.NUMVALETRANSPORTE1, l.FALTAS, l.IDITINERARIO1, l.IDITINERARIO2}),
              std::vector<int>({220, 8, 27, 3, 4, 44, 2, 5, 6}));
    EXPECT_EQ(std::vector<Moeda>({l.SALARIO, l.SALMEDIO, l.VINCULOOUTRAEMPRESA1_VLRREMUNOE,
                                  l.VINCULOOUTRAEMPRESA2_VLRREMUNOE}),
              std::vector<Moeda>({d.SALARIO, d.SALMEDIO, Moeda::DeInteiro(700), Moeda::DeInteiro(300)}));
    EXPECT_TRUE(l.ATINGIUTETOINSSEMOUTRAEMPRESA);
    EXPECT_EQ(QStringList({l.VINCULOOUTRAEMPRESA1_TPINSC, l.VINCULOOUTRAEMPRESA1_NRINSC,
                           l.VINCULOOUTRAEMPRESA1_CODCATEG, l.VINCULOOUTRAEMPRESA2_TPINSC,
                           l.VINCULOOUTRAEMPRESA2_NRINSC, l.VINCULOOUTRAEMPRESA2_CODCATEG,
                           l.INFOAGNOCIVOGRAUEXP.trimmed()}),
              QStringList({"1", "11222333000181", "101", "2", "12345678901", "103", "3"}));

    const struct {
      TTipoMovimento tipo;
      int normal;
    } tipos[] = {{TTipoMovimento::Normal, 10},
                 {TTipoMovimento::Ferias, 20},
                 {TTipoMovimento::DecimoTerceiro, 30},
                 {TTipoMovimento::Afastamento, 70},
                 {TTipoMovimento::Rescisao, 40}};
    for (const auto& t : tipos) {
      TFGTSDoTipoDoMovimento f;
      f.Codigo = t.tipo;
      m.Cabecalho().LeFGTSDoTipo(f);
      confereArea(f.TabFGTS, t.normal, "a área do tipo");
      if (t.tipo != TTipoMovimento::Rescisao) continue;
      confereArea(f.TabFGTS13S, 30, "13º da rescisão");
      confereArea(f.TabFGTSIden, 50, "aviso indenizado");
      confereArea(f.TabFGTS13SIden, 60, "13º indenizado");
    }
  }
}
