#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>

#include "DialogosRoteirizados.h"
#include "database/Conexao.h"
#include "database/CriaBanco.h"
#include "database/ErroDeBanco.h"
#include "database/PassoDeAtualizacao.h"
#include "database/VersaoDoBanco.h"

namespace {

// An empty database of its own, connected.
struct TBancoVazio {
  QTemporaryDir pasta;
  TConexao conexao{QStringLiteral("passo-") + QUuid::createUuid().toString()};

  TBancoVazio() {
    const QString arquivo = pasta.filePath("T.FDB");
    CriaArquivoDeBanco(arquivo, "SYSDBA", "");
    conexao.DefineBanco(arquivo);
    conexao.DefineCredenciais("SYSDBA", "");
    conexao.Conecta();
  }
  int Formato(const QString& tabela) {
    return conexao.Valor("SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", {tabela}).toInt();
  }
};

TEST(ChaveDeVersao, ComparaByteAByte) {
  struct Caso {
    const char* a;
    const char* b;
    bool menor;
  };
  for (const Caso& c : {Caso{"800A20240115", "800A20240212", true},
                        {"800A20240212", "800A20240115", false},
                        {"800A20240212", "800A20240212", false},  // equal: the step does not run
                        {"700A20991231", "800A20200106", true},
                        {"800B20000101", "800A20240212", false},
                        {"800A", "800A20200106", true},  // a prefix is smaller
                        {"xxxx", "800A20200106", false},
                        {"800A20200106", "xxxx", true}})
    EXPECT_EQ(ChaveMenor(c.a, c.b), c.menor) << c.a << " < " << c.b;
  EXPECT_EQ(ChaveDeVersao("800A", QDate(2024, 2, 12)), "800A20240212");
  EXPECT_NE(ChaveDeVersao("800A", QDate(2024, 2, 12)), kVersaoIlegivel);
  for (const char* chave : {"", "   ", "xxxx", "xxxx20200101"}) EXPECT_TRUE(ChaveIlegivel(chave)) << chave;
  EXPECT_FALSE(ChaveIlegivel("700A20120101"));
}

TEST(ChaveDeVersao, LeEGravaALinhaDeVersao) {
  TBancoVazio banco;
  banco.conexao.Executa("CREATE TABLE VERSAODOBANCODADOS (VERSAOBD CHAR(4), DATA TIMESTAMP)");
  EXPECT_EQ(LeChaveDeVersao(banco.conexao), kVersaoIlegivel);  // no row
  EXPECT_EQ(GravaChaveDeVersao(banco.conexao, "800A", QDateTime(QDate(2020, 1, 1), QTime(1, 1, 1))),
            TGravacaoDeVersao::Ilegivel);
  banco.conexao.Executa("INSERT INTO VERSAODOBANCODADOS VALUES (NULL, '2020-01-01')");
  EXPECT_EQ(LeChaveDeVersao(banco.conexao), kVersaoIlegivel);  // null code
  banco.conexao.Executa("UPDATE VERSAODOBANCODADOS SET VERSAOBD = '700A', DATA = NULL");
  EXPECT_EQ(LeChaveDeVersao(banco.conexao), kVersaoIlegivel);  // no date, no key
  banco.conexao.Executa("UPDATE VERSAODOBANCODADOS SET DATA = '2012-07-30 13:14:15.1234'");
  EXPECT_EQ(LeChaveDeVersao(banco.conexao), "700A20120730");

  EXPECT_EQ(GravaChaveDeVersao(banco.conexao, "700A", QDateTime(QDate(2012, 7, 30), QTime(0, 0))),
            TGravacaoDeVersao::JaMaisNova);
  EXPECT_EQ(GravaChaveDeVersao(banco.conexao, "800A", QDateTime(QDate(2020, 1, 1), QTime(1, 1, 1))),
            TGravacaoDeVersao::Gravada);
  EXPECT_EQ(LeChaveDeVersao(banco.conexao), "800A20200101");
  EXPECT_EQ(banco.conexao.Valor("SELECT CAST(DATA AS TIME) FROM VERSAODOBANCODADOS").toTime(), QTime(1, 1, 1));
  EXPECT_EQ(GravaChaveDeVersao(banco.conexao, "800A", QDateTime(QDate(2019, 12, 31), QTime(1, 1, 1))),
            TGravacaoDeVersao::JaMaisNova);
  EXPECT_EQ(LeChaveDeVersao(banco.conexao), "800A20200101");
  EXPECT_FALSE(banco.conexao.EmTransacao());
}

TEST(PassoDeAtualizacao, CadaMudancaPodeRodarDeNovo) {
  TBancoVazio banco;
  banco.conexao.Executa("CREATE TABLE PAI (IDPAI INTEGER NOT NULL, VELHO CHAR(1), CURTO VARCHAR(10), SOBRA DATE)");
  banco.conexao.Executa("INSERT INTO PAI (IDPAI, VELHO, CURTO) VALUES (1, 'M', 'abc')");
  TPassoDeAtualizacao passo;
  passo.Data = QDate(2021, 6, 13);
  passo.Operacoes = {
      AdicionaColuna("PAI", "NOVO", "CHAR(1) DEFAULT 'x'"),
      Confirma(),
      Dados("UPDATE PAI SET NOVO = VELHO").SeExisteColuna("PAI", "VELHO"),
      RemoveColuna("PAI", "VELHO"),
      RenomeiaColuna("PAI", "SOBRA", "DATAFIM"),
      AlteraTipoDaColuna("PAI", "CURTO", "VARCHAR(50) CHARACTER SET WIN1252"),
      AdicionaChavePrimaria("PAI", "PK_PAI", "IDPAI"),
      CriaTabela("FILHO", {"IDFILHO INTEGER NOT NULL", "IDPAI INTEGER", "VALOR NUMERIC(14,2) DEFAULT 0"}),
      AdicionaChavePrimaria("FILHO", "PK_FILHO", "IDFILHO"),
      AdicionaChaveEstrangeira("FILHO", "FK_FILHO_1", "IDPAI", "PAI", "IDPAI"),
      Dados("INSERT INTO FILHO (IDFILHO, IDPAI) VALUES (?, ?)", {10, 1})
          .SeNaoHaLinhas("SELECT 1 FROM FILHO WHERE IDFILHO = ?", {10}),
      CriaTabela("VELHA", {"X INTEGER"}),
      RemoveTabela("VELHA"),
      AdicionaChaveEstrangeira("FILHO", "FK_FILHO_2", "IDPAI", "PAI", "IDPAI"),
      RemoveRestricao("FILHO", "FK_FILHO_2"),
  };
  ASSERT_TRUE(passo.Executa(banco.conexao));
  const int formatoPai = banco.Formato("PAI");
  const int formatoFilho = banco.Formato("FILHO");
  // Run again from the first change, as after a failure before the version was written.
  ASSERT_TRUE(passo.Executa(banco.conexao));
  EXPECT_EQ(banco.Formato("PAI"), formatoPai);
  EXPECT_EQ(banco.Formato("FILHO"), formatoFilho);

  EXPECT_EQ(banco.conexao.Valor("SELECT NOVO || '|' || CURTO FROM PAI").toString(), "M|abc");
  EXPECT_FALSE(ExisteColuna(banco.conexao, "PAI", "VELHO"));
  EXPECT_FALSE(ExisteColuna(banco.conexao, "PAI", "SOBRA"));
  EXPECT_TRUE(ExisteColuna(banco.conexao, "PAI", "DATAFIM"));
  EXPECT_EQ(TipoDaColuna(banco.conexao, "PAI", "CURTO"), "VARCHAR(50) CHARACTER SET WIN1252");
  EXPECT_EQ(TipoDaColuna(banco.conexao, "FILHO", "VALOR"), "NUMERIC(14,2)");
  EXPECT_EQ(TipoDaColuna(banco.conexao, "PAI", "IDPAI"), "INTEGER");
  EXPECT_EQ(TipoDaColuna(banco.conexao, "PAI", "NADA"), "");
  EXPECT_EQ(banco.conexao.Valor("SELECT COUNT(*) FROM FILHO").toInt(), 1);
  EXPECT_FALSE(ExisteTabela(banco.conexao, "VELHA"));
  EXPECT_TRUE(ExisteRestricao(banco.conexao, "FK_FILHO_1"));
  EXPECT_FALSE(ExisteRestricao(banco.conexao, "FK_FILHO_2"));
  // The foreign key cascades as every key of the schema does.
  banco.conexao.Executa("DELETE FROM PAI");
  EXPECT_EQ(banco.conexao.Valor("SELECT COUNT(*) FROM FILHO").toInt(), 0);
}

TEST(PassoDeAtualizacao, EstadoInesperadoFicaComOErroDoBanco) {
  TBancoVazio banco;
  banco.conexao.Executa("CREATE TABLE T (A INTEGER, B INTEGER)");
  for (const TOperacao& operacao : {RenomeiaColuna("T", "NENHUMA", "OUTRA"),  // neither name there
                                    RenomeiaColuna("T", "A", "B"),            // both names there
                                    AdicionaColuna("NAOEXISTE", "X", "INTEGER"),
                                    Dados("UPDATE T SET A = 1 WHERE NAOEXISTE = 1")})
    EXPECT_THROW(operacao.Executa(banco.conexao, QDate(2020, 1, 1)), EErroDeBanco);
  EXPECT_FALSE(banco.conexao.EmTransacao());
}

TEST(PassoDeAtualizacao, NomeQueNaoEhIdentificadorNuncaChegaAoBanco) {
  TBancoVazio banco;
  banco.conexao.Executa("CREATE TABLE T (A INTEGER)");
  for (const TOperacao& operacao : {AdicionaColuna("T", "B INTEGER, C", "INTEGER"),
                                    RemoveTabela("T; DROP TABLE T"), RemoveColuna("T", "A--"),
                                    AdicionaChavePrimaria("T", "PK_T", "A) USING X (A")})
    EXPECT_THROW(operacao.Executa(banco.conexao, QDate(2020, 1, 1)), EErroDeBanco);
  EXPECT_TRUE(ExisteColuna(banco.conexao, "T", "A"));
  EXPECT_FALSE(ExisteColuna(banco.conexao, "T", "B"));
}

TEST(PassoDeAtualizacao, SementeRecusadaParaOPasso) {
  TBancoVazio banco;
  banco.conexao.Executa("CREATE TABLE T (A INTEGER)");
  TPassoDeAtualizacao passo;
  passo.Data = QDate(2022, 3, 18);
  passo.Operacoes = {Semente(TSemente::EventosPadrao), Dados("INSERT INTO T VALUES (1)")};

  // Nothing registered: nothing to seed, the step goes on.
  RegistraSemente(TSemente::EventosPadrao, {});
  ASSERT_FALSE(SementeRegistrada(TSemente::EventosPadrao));
  EXPECT_TRUE(passo.Executa(banco.conexao));
  EXPECT_EQ(banco.conexao.Valor("SELECT COUNT(*) FROM T").toInt(), 1);

  QList<QDate> datas;
  RegistraSemente(TSemente::EventosPadrao, [&datas](TConexao&, const QDate& data) {
    datas << data;
    return false;
  });
  EXPECT_FALSE(passo.Executa(banco.conexao));
  RegistraSemente(TSemente::EventosPadrao, {});
  EXPECT_EQ(datas, QList<QDate>{QDate(2022, 3, 18)});
  EXPECT_EQ(banco.conexao.Valor("SELECT COUNT(*) FROM T").toInt(), 1);
  EXPECT_FALSE(SementeRegistrada(TSemente::EventosPadrao));
}

}  // namespace
