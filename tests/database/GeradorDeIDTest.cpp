#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>

#include "BaseTemporaria.h"
#include "ProcessoFilho.h"
#include "database/Conexao.h"
#include "database/CriaBanco.h"
#include "database/ErroDeBanco.h"
#include "database/GeradorDeID.h"
#include <memory>
#include <vector>

namespace {

QStringList Linhas(TConexao& c, const QString& sql) {
  TConsulta q = c.Executa(sql);
  QStringList linhas;
  while (q.next()) linhas << q.value(0).toString();
  return linhas;
}

QString Contadores(TConexao& c) {
  return Linhas(c, "SELECT TRIM(TABELA) || '|' || TRIM(CAMPO) || '|' || ID FROM GERAID ORDER BY IDGERAID")
      .join(QLatin1Char(' '));
}

// The main database of a fresh installation, on a connection of the test's own.
class GeraIDPrincipal : public ::testing::Test {
 protected:
  GeraIDPrincipal() : base(false), c("gera-id-" + QUuid::createUuid().toString()) {
    c.DefineBanco(base.ArquivoPrincipal());
    c.Conecta();
    c.Executa("DELETE FROM GERAID");
    c.Executa("DELETE FROM ESTADOS");
  }
  TBaseTemporaria base;
  TConexao c;
};

TEST_F(GeraIDPrincipal, TabelaVaziaSemContadorComecaEmUmECriaOContador) {
  EXPECT_EQ(GeraID(c, "ESTADOS", "IDESTADO"), 1);
  EXPECT_EQ(Contadores(c), "ESTADOS|IDESTADO|1");
  EXPECT_EQ(GeraID(c, "ESTADOS", "IDESTADO"), 2);
  EXPECT_EQ(GeraID(c, "ESTADOS", "IDESTADO"), 3);
  EXPECT_EQ(Contadores(c), "ESTADOS|IDESTADO|3");
}

TEST_F(GeraIDPrincipal, SemContadorComecaAcimaDaMaiorChave) {
  for (int id : {3, 41, 7}) c.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, 'XX')", {id});
  EXPECT_EQ(GeraID(c, "ESTADOS", "IDESTADO"), 42);
  EXPECT_EQ(Contadores(c), "ESTADOS|IDESTADO|42");
}

TEST_F(GeraIDPrincipal, NomesEmCaixaMistaUsamOMesmoContador) {
  // Software houses pass their key as "IDSoftHouse": one counter, upper-cased.
  EXPECT_EQ(GeraID(c, "SoftHouse", "IDSoftHouse"), 1);
  EXPECT_EQ(GeraID(c, "SoftHouse", "IDSoftHouse"), 2);
  EXPECT_EQ(GeraID(c, "softhouse", "idsofthouse"), 3);
  EXPECT_EQ(Contadores(c), "SOFTHOUSE|IDSOFTHOUSE|3");
}

TEST_F(GeraIDPrincipal, ContadorZeroNegativoOuIlegivelRecomecaAcimaDaMaiorChave) {
  c.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (7, 'XX')");
  for (const char* id : {"0", "-3", "abc", ""}) {
    SCOPED_TRACE(id);
    c.Executa("DELETE FROM GERAID");
    c.Executa("INSERT INTO GERAID (IDGERAID, TABELA, CAMPO, ID) VALUES (5, 'ESTADOS', 'IDESTADO', ?)", {id});
    EXPECT_EQ(GeraID(c, "ESTADOS", "IDESTADO"), 8);
    EXPECT_EQ(Contadores(c), "ESTADOS|IDESTADO|8");
  }
}

TEST_F(GeraIDPrincipal, VariasLinhasAntigasDoMesmoParAvancaAMaior) {
  // Left by the old lookup that matched the caller's case: one row per insert.
  int idGeraId = 1;
  for (const char* id : {"1", "2", "7", "3"})
    c.Executa("INSERT INTO GERAID (IDGERAID, TABELA, CAMPO, ID) VALUES (?, 'SOFTHOUSE', 'IDSOFTHOUSE', ?)",
              {idGeraId++, id});
  EXPECT_EQ(GeraID(c, "SoftHouse", "IDSoftHouse"), 8);
  EXPECT_EQ(GeraID(c, "SOFTHOUSE", "IDSOFTHOUSE"), 9);
}

TEST_F(GeraIDPrincipal, NomesForaDaListaDeTabelasSaoRecusados) {
  for (const auto& [tabela, campo] : std::vector<std::pair<QString, QString>>{
           {"ESTADOS; DELETE FROM CADUSUARIO", "IDESTADO"},
           {"ESTADOS", "IDESTADO) FROM CADUSUARIO --"},
           {"ESTADOS", "UF"},
           {"RDB$RELATIONS", "RDB$RELATION_ID"},
           {"", ""}}) {
    SCOPED_TRACE(tabela.toStdString() + "/" + campo.toStdString());
    EXPECT_THROW(GeraID(c, tabela, campo), EErroDeBanco);
    EXPECT_THROW(MaiorID(c, tabela, campo), EErroDeBanco);
  }
  EXPECT_EQ(Contadores(c), "");
  EXPECT_EQ(Linhas(c, "SELECT COUNT(*) FROM CADUSUARIO"), QStringList{"1"});
}

// A company-like database made by the test: the counter table and one register.
class GeraIDDaEmpresa : public ::testing::Test {
 protected:
  GeraIDDaEmpresa() : c("empresa-" + QUuid::createUuid().toString()) {
    arquivo = pasta.filePath("ZEV001.FDB");
    CriaArquivoDeBanco(arquivo, "SYSDBA", "");
    c.DefineBanco(arquivo);
    c.DefineCredenciais("SYSDBA", "");
    c.Conecta();
    c.Executa("CREATE TABLE GERAID (IDGERAID INTEGER NOT NULL PRIMARY KEY, TABELA VARCHAR(30), "
              "CAMPO VARCHAR(30), ID VARCHAR(18))");
    c.Executa("CREATE TABLE CARGOS (IDCARGO INTEGER NOT NULL PRIMARY KEY, CODIGO VARCHAR(10))");
  }
  QTemporaryDir pasta;
  QString arquivo;
  TConexao c;
};

TEST_F(GeraIDDaEmpresa, ContadorNovoGuardaOsNomesComoPassadosEComecaAcimaDaMaiorChave) {
  c.Executa("INSERT INTO CARGOS (IDCARGO) VALUES (5)");
  EXPECT_EQ(Incrementa(c, "CARGOS", "IDCargo"), 6);
  EXPECT_EQ(Contadores(c), "CARGOS|IDCargo|6");
  EXPECT_EQ(Incrementa(c, "cargos", "IDCARGO"), 7);
  EXPECT_EQ(Contadores(c), "CARGOS|IDCargo|7");
}

TEST_F(GeraIDDaEmpresa, ContadorZeroComMaiorChaveSeteDaOito) {
  for (int id : {2, 7}) c.Executa("INSERT INTO CARGOS (IDCARGO) VALUES (?)", {id});
  c.Executa("INSERT INTO GERAID VALUES (1, 'CARGOS', 'IDCARGO', '0')");
  EXPECT_EQ(Incrementa(c, "CARGOS", "IDCARGO"), 8);
  EXPECT_EQ(Contadores(c), "CARGOS|IDCARGO|8");
}

TEST_F(GeraIDDaEmpresa, CriaGeraIDComecaEmZeroUmaVezSo) {
  c.Executa("INSERT INTO GERAID VALUES (4, 'OUTRA', 'IDOUTRA', '9')");
  CriaGeraID(c, "CARGOS", "IDCARGO");
  CriaGeraID(c, "Cargos", "IdCargo");
  EXPECT_EQ(Contadores(c), "OUTRA|IDOUTRA|9 CARGOS|IDCARGO|0");
  EXPECT_EQ(Linhas(c, "SELECT IDGERAID FROM GERAID WHERE TABELA = 'CARGOS'"), QStringList{"5"});
}

TEST_F(GeraIDDaEmpresa, GravaIDDefineOContadorSemNuncaRecuar) {
  c.Executa("INSERT INTO CARGOS (IDCARGO) VALUES (4)");
  // No counter yet: the value gives way to the highest key.
  EXPECT_EQ(GravaID(c, "CARGOS", "IDCARGO", 30), 4);
  EXPECT_EQ(GravaID(c, "CARGOS", "IDCARGO", 20), 20);
  // Keys up to 20 may be in use: the counter does not go back.
  EXPECT_EQ(GravaID(c, "CARGOS", "IDCARGO", 10), 20);
  EXPECT_EQ(GravaID(c, "CARGOS", "IDCARGO", 0), 20);
  EXPECT_EQ(Incrementa(c, "CARGOS", "IDCARGO"), 21);
}

// A save of several new rows takes their keys in one step; a batch that
// reserved more than it used gives the rest back while nobody took any after.
TEST_F(GeraIDDaEmpresa, ReservaVariasChavesNumPassoEDevolveAsQueSobraram) {
  c.Executa("INSERT INTO CARGOS (IDCARGO) VALUES (5)");
  EXPECT_EQ(ReservaIDs(c, "CARGOS", "IDCARGO", 3), 6);  // 6, 7 and 8
  EXPECT_EQ(Contadores(c), "CARGOS|IDCARGO|8");
  EXPECT_EQ(ReservaIDs(c, "CARGOS", "IDCARGO", 10), 9);  // up to 18
  EXPECT_EQ(Incrementa(c, "CARGOS", "IDCARGO"), 19);
  // Somebody took 19 after the reservation: 12 to 18 stay taken.
  EXPECT_FALSE(DevolveIDs(c, "CARGOS", "IDCARGO", 11, 18));
  EXPECT_EQ(Contadores(c), "CARGOS|IDCARGO|19");
  EXPECT_EQ(ReservaIDs(c, "CARGOS", "IDCARGO", 5), 20);  // up to 24
  EXPECT_TRUE(DevolveIDs(c, "CARGOS", "IDCARGO", 21, 24));
  EXPECT_EQ(Incrementa(c, "CARGOS", "IDCARGO"), 22);
  // Nothing left over: nothing to give back.
  EXPECT_FALSE(DevolveIDs(c, "CARGOS", "IDCARGO", 22, 22));
  EXPECT_THROW(ReservaIDs(c, "CARGOS", "IDCARGO", 0), EErroDeBanco);
}

TEST_F(GeraIDDaEmpresa, MaiorIDDaTabela) {
  EXPECT_EQ(MaiorID(c, "CARGOS", "IDCARGO"), 0);
  c.Executa("INSERT INTO CARGOS (IDCARGO) VALUES (-5)");
  EXPECT_EQ(MaiorID(c, "CARGOS", "IDCARGO"), 0);
  c.Executa("INSERT INTO CARGOS (IDCARGO) VALUES (12)");
  EXPECT_EQ(MaiorID(c, "CARGOS", "IDCARGO"), 12);
}

int PedeCemChaves(const QStringList& args) {
  TConexao conexao("filho-" + QUuid::createUuid().toString());
  conexao.DefineBanco(args.at(0));
  conexao.DefineCredenciais("SYSDBA", "");
  conexao.Conecta();
  // Both programs start asking at the same moment.
  AvisaProntoEEsperaLargada();
  try {
    for (int i = 0; i < 100; ++i) std::printf("%lld\n", static_cast<long long>(Incrementa(conexao, "CARGOS", "IDCARGO")));
  } catch (const EErroDeBanco& erro) {
    std::fprintf(stderr, "%s\n", qPrintable(erro.Texto()));
    return 2;
  }
  return 0;
}

const bool registrado = (RegistraProcessoFilho("pede-cem-chaves", PedeCemChaves), true);

TEST_F(GeraIDDaEmpresa, DoisProgramasNuncaRecebemAMesmaChave) {
  c.Desconecta();
  std::vector<std::unique_ptr<TProcessoFilho>> programas;
  for (int i = 0; i < 2; ++i) programas.push_back(std::make_unique<TProcessoFilho>("pede-cem-chaves", QStringList{arquivo}));
  ASSERT_TRUE(LargaJuntos(programas));
  const TResultadoDoFilho ra = programas[0]->Espera();
  const TResultadoDoFilho rb = programas[1]->Espera();
  ASSERT_EQ(ra.status, 0) << ra.saida.toStdString();
  ASSERT_EQ(rb.status, 0) << rb.saida.toStdString();
  const QStringList chaves = (ra.saida + rb.saida).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(chaves.size(), 200);
  QSet<QString> distintas(chaves.begin(), chaves.end());
  EXPECT_EQ(distintas.size(), 200);
  c.Conecta();
  EXPECT_EQ(Contadores(c), "CARGOS|IDCARGO|200");
}

// A save of five new rows in one transaction, as a month or an import is
// saved, repeated: the keys come from the counter while the save's transaction
// is open. Prints how many saves failed.
int GravaLotes(const QStringList& args) {
  TConexao conexao("lotes-" + QUuid::createUuid().toString());
  conexao.DefineBanco(args.at(0));
  conexao.DefineCredenciais("SYSDBA", "");
  conexao.Conecta();
  AvisaProntoEEsperaLargada();
  int falhas = 0;
  for (int lote = 0; lote < 200; ++lote) {
    try {
      TTransacao transacao(conexao);
      for (int i = 0; i < 5; ++i)
        conexao.Executa("INSERT INTO CARGOS (IDCARGO, CODIGO) VALUES (?, ?)",
                        {Incrementa(conexao, "CARGOS", "IDCARGO"), args.at(1)});
      transacao.Confirma();
    } catch (const EErroDeBanco& erro) {
      if (++falhas == 1) std::fprintf(stderr, "%s\n", qPrintable(erro.Texto()));
    }
  }
  std::printf("%d\n", falhas);
  return 0;
}

const bool registradoLotes = (RegistraProcessoFilho("grava-lotes", GravaLotes), true);

TEST_F(GeraIDDaEmpresa, QuatroProgramasGravandoLotesNuncaFalhamPorChave) {
  c.Desconecta();
  DefineGravacaoForcada(arquivo, "SYSDBA", "", false);
  c.Conecta();
  for (const bool contadorExiste : {true, false}) {
    SCOPED_TRACE(contadorExiste ? "contador presente" : "contador ausente");
    c.Executa("DELETE FROM CARGOS");
    c.Executa("DELETE FROM GERAID");
    if (contadorExiste) c.Executa("INSERT INTO GERAID VALUES (1, 'CARGOS', 'IDCARGO', '0')");
    std::vector<std::unique_ptr<TProcessoFilho>> programas;
    for (int i = 0; i < 4; ++i)
      programas.push_back(std::make_unique<TProcessoFilho>("grava-lotes", QStringList{arquivo, QString::number(i)}));
    ASSERT_TRUE(LargaJuntos(programas));
    for (auto& programa : programas) {
      const TResultadoDoFilho resultado = programa->Espera(600000);
      EXPECT_EQ(resultado.status, 0);
      EXPECT_EQ(resultado.saida.trimmed(), "0");
    }
    EXPECT_EQ(Linhas(c, "SELECT COUNT(*) || '/' || COUNT(DISTINCT IDCARGO) FROM CARGOS"), QStringList{"4000/4000"});
    EXPECT_EQ(Contadores(c), "CARGOS|IDCARGO|4000");
  }
}

TEST_F(GeraIDDaEmpresa, GravacaoDesfeitaPerdeSuasChavesSemRepetilas) {
  {
    TTransacao transacao(c);
    EXPECT_EQ(Incrementa(c, "CARGOS", "IDCARGO"), 1);
    c.Executa("INSERT INTO CARGOS (IDCARGO) VALUES (1)");
    EXPECT_EQ(Incrementa(c, "CARGOS", "IDCARGO"), 2);
    // No confirmation: the save goes back, its keys stay taken.
  }
  EXPECT_EQ(Linhas(c, "SELECT COUNT(*) FROM CARGOS"), QStringList{"0"});
  EXPECT_EQ(Incrementa(c, "CARGOS", "IDCARGO"), 3);
}

}  // namespace
