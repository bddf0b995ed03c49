/*
 * Drives the row classes of the eSocial tables against a temporary company. Rows are seeded with
 * plain SQL before AbreTabelas, handled through the classes, and read back with SQL, so that a
 * class is not checked by itself. An object gets its row in one of three ways: InsereRegistro
 * starts a new one, Localiza finds one by column and value, and LeRegistro also takes the row on
 * which the module's search table stands. Changes follow the order find, edit, set the fields,
 * then GravaRegistro or GravaStatus.
 */
#include <gtest/gtest.h>

#include "ESocialTemporario.h"
#include "esocial-company/uClasseseSocial.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/DataZero.h"
#include "foundation/Globais.h"
#include "registers/StatusESocial.h"

namespace {

TEST(RegistrosDoESocial, UmaLinhaNovaLevaChaveAmbienteStatusECarimbo) {
  TESocialTemporario empresa;
  empresa.ExecutaNoESocial("INSERT INTO S1010 (IDS1010) VALUES (41)");
  ASSERT_TRUE(empresa.Modulo().AbreTabelas());
  // UsuarioAtual is a global shared by the whole process, so it is put back at once. As that
  // happens before GravaRegistro, JOANA in the stored row shows that the name was taken by
  // InsereRegistro.
  const QString usuario = UsuarioAtual;
  UsuarioAtual = "JOANA     ";
  TClssESocialS1010 rubrica;
  rubrica.InsereRegistro();
  UsuarioAtual = usuario;
  // The seeded row holds key 41, so the new one has to come out as 42.
  EXPECT_EQ(rubrica.Id, 42);
  rubrica.ESocialStatus = kStatusCriadoParaTransmitir;
  rubrica.ESocialDataStatus = QDate(2024, 4, 5);
  ASSERT_TRUE(rubrica.GravaRegistro());
  // In SQL a null joined with || makes the whole text null, hence the COALESCE around the event
  // Id, which must be stored as null and not as empty text. DIGITACAO depends on the moment of the
  // run, so just its presence is compared. The 1 of TPAMB is never set by the test.
  EXPECT_EQ(empresa.ConsultaESocial("SELECT TPAMB || '|' || ESOCIALSTATUS || '|' || ESOCIALDATASTATUS || '|' || "
                                    "COALESCE(ESOCIALIDXML, 'nulo') || '|' || TRIM(DIGITADOR) || '|' || "
                                    "IIF(DIGITACAO IS NULL, 'sem', 'com') FROM S1010 WHERE IDS1010 = 42"),
            QStringList{"1|2|2024-04-05|nulo|JOANA|com"});
}

TEST(RegistrosDoESocial, AndarPelaCopiaDePesquisaLeCadaLinhaNaSuaVez) {
  TESocialTemporario empresa;
  // The keys leave gaps so that 4 can be looked for later and not be found. The lower-case and the
  // empty operation are there for the conversion to a number below.
  for (const auto& [id, operacao, status] : {std::tuple{3, "I", "2"}, {5, "a", "5"}, {9, "", "1"}})
    empresa.ExecutaNoESocial("INSERT INTO S1020 (IDS1020, OPERACAO, ESOCIALSTATUS, ESOCIALRECIBO) VALUES (?, ?, ?, ?)",
                             {id, QString::fromLatin1(operacao), QString::fromLatin1(status),
                              QStringLiteral("R%1").arg(id)});
  ASSERT_TRUE(empresa.Modulo().AbreTabelas());
  TTabelaDePesquisa& pesquisa = empresa.Modulo().TabelaPesquisaS1020();
  QStringList lidas;
  for (pesquisa.Primeiro(); !pesquisa.Fim(); pesquisa.Proximo()) {
    // LeRegistro is given no key: each new object reads the row where `pesquisa` stands, so it
    // must be called before Proximo moves on.
    TClssESocialS1020 lotacao;
    lotacao.LeRegistro();
    lidas << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(lotacao.Id)
                 .arg(lotacao.Operacao, lotacao.ESocialStatus, lotacao.ESocialRecibo)
                 .arg(static_cast<int>(TDMeSocial::ClssESocialS1000TipoOperacao(lotacao.Operacao)));
  }
  // The last number is the operation type: "I" gives 0, lower-case "a" gives 1 and an empty
  // operation gives 0, like "I". The two blanks after 9 surround that empty operation.
  EXPECT_EQ(lidas, QStringList({"3 I 2 R3 0", "5 a 5 R5 1", "9  1 R9 0"}));

  // A value not found leaves nothing to read.
  TClssESocialS1020 ausente;
  EXPECT_FALSE(ausente.Localiza("IDS1020", 4));
  EXPECT_FALSE(ausente.Encontrado);
  ausente.LeRegistro();
  // With no row found, the read ends with -1 as the key and the zero date, so a caller can tell it
  // from a real row.
  EXPECT_EQ(ausente.Id, -1);
  EXPECT_TRUE(EhDataZero(ausente.ESocialDataStatus));
  // An empty value finds nothing either, although the table has three rows.
  EXPECT_FALSE(ausente.Localiza("IDS1020", QString()));
}

TEST(RegistrosDoESocial, OStatusGravaSoAsColunasDeStatusDaTabela) {
  TESocialTemporario empresa;
  empresa.ExecutaNoESocial("INSERT INTO S2200 (IDS2200, MATRICULA, NMTRAB, ESOCIALSTATUS, ESOCIALRECIBO) "
                           "VALUES (7, '001.00012-3', 'ANA', '2', 'velho')");
  empresa.ExecutaNoESocial("INSERT INTO S2300 (IDS2300, CPFTRAB, NMTRAB, ESOCIALSTATUS) "
                           "VALUES (4, '12345678909', 'BRUNO', '2')");
  ASSERT_TRUE(empresa.Modulo().AbreTabelas());

  // LeRegistro is left out here, so the object was never asked to load the name. ANA must still be
  // in the row after GravaStatus, while the old receipt 'velho' is replaced.
  TClssESocialS2200 admissao;
  ASSERT_TRUE(admissao.Localiza("MATRICULA", "001.00012-3"));
  admissao.EditaRegistro();
  admissao.ESocialStatus = kStatusTransmissaoOk;
  admissao.ESocialDataStatus = QDate(2024, 5, 2);
  admissao.ESocialIdXml = "ID1123456780000002024050210000000001";
  admissao.ESocialRecibo = "1.2.0000000000012345678";
  ASSERT_TRUE(admissao.GravaStatus());

  TClssESocialS2300 semVinculo;
  ASSERT_TRUE(semVinculo.Localiza("CPFTRAB", "12345678909"));
  semVinculo.EditaRegistro();
  semVinculo.ESocialStatus = kStatusXMLGerado;
  semVinculo.ESocialDataStatus = QDate(2024, 5, 3);
  semVinculo.ESocialIdXml = "ID1123456780000002024050310000000002";
  ASSERT_TRUE(semVinculo.GravaStatus());

  EXPECT_EQ(empresa.ConsultaESocial("SELECT NMTRAB || '|' || ESOCIALSTATUS || '|' || ESOCIALDATASTATUS || '|' || "
                                    "ESOCIALIDXML || '|' || ESOCIALRECIBO FROM S2200"),
            QStringList{"ANA|5|2024-05-02|ID1123456780000002024050210000000001|1.2.0000000000012345678"});
  EXPECT_EQ(empresa.ConsultaESocial("SELECT NMTRAB || '|' || ESOCIALSTATUS || '|' || ESOCIALDATASTATUS || '|' || "
                                    "ESOCIALIDXML FROM S2300"),
            QStringList{"BRUNO|3|2024-05-03|ID1123456780000002024050310000000002"});
}

// The generation road's link between a row, its event and its message: rows
// waiting ("1" or "2") go out carrying their key, are written back by that key
// (two rows of one rubric each keep their own event), and the answers find the
// message by event Id and protocol and the row by event Id.
TEST(RegistrosDoESocial, LinhaEventoEMensagemSeAchamPelaChaveEPeloIdDoEvento) {
  TESocialTemporario empresa;
  // The three rows share code and table, so the key alone tells them apart. The third has status 5
  // and must stay out of the list.
  for (const auto& [id, status] : {std::pair{1, "2"}, {2, "1"}, {3, "5"}})
    empresa.ExecutaNoESocial("INSERT INTO S1010 (IDS1010, CODRUBR, IDETABRUBR, ESOCIALSTATUS) "
                             "VALUES (?, '100', 'T1', ?)",
                             {id, QString::fromLatin1(status)});
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());

  // The keys are gathered first and the rows changed afterwards, so nothing is written while the
  // search table is being walked.
  QList<int> levadas;
  TTabelaDePesquisa& pesquisa = modulo.TabelaPesquisaS1010();
  for (pesquisa.Primeiro(); !pesquisa.Fim(); pesquisa.Proximo()) {
    TClssESocialS1010 linha;
    linha.LeRegistro();
    if (linha.ESocialStatus == kStatusEsperandoTransmitir || linha.ESocialStatus == kStatusCriadoParaTransmitir)
      levadas << linha.Id;
  }
  ASSERT_EQ(levadas, QList<int>({1, 2}));

  int sequencia = 0;
  for (const int chave : levadas) {
    // The fixed part has 34 characters and the sequence fills two more, 01 and then 02, which is
    // why the query below cuts the Id from position 35.
    const QString idDoEvento = QStringLiteral("ID11234567800000020240502100000000%1").arg(++sequencia, 2, 10, QLatin1Char('0'));
    TClssESocialS1010 linha;
    ASSERT_TRUE(linha.Localiza("IDS1010", chave));
    linha.LeRegistro();
    linha.EditaRegistro();
    linha.ESocialStatus = kStatusXMLGerado;
    linha.ESocialDataStatus = QDate(2024, 5, 2);
    linha.ESocialIdXml = idDoEvento;
    ASSERT_TRUE(linha.GravaStatus());
    TClssCadMsgeSocial mensagem;
    mensagem.InsereRegistro();
    mensagem.Tipo = "S-1010";
    mensagem.ESocialIdXml = idDoEvento;
    mensagem.ESocialSequencia = sequencia;
    mensagem.ESocialNomeXml = idDoEvento.mid(2) + "-S-1010-" + QString::number(sequencia - 1);
    mensagem.ESocialStatus = kStatusXMLGerado;
    // Both messages get the same protocol, so the protocol by itself could not find the right one.
    mensagem.ESocialProtocolo = "1.2.202405.0000000000000001";
    ASSERT_TRUE(mensagem.GravaRegistro(QString()));
  }
  // Key, status and end of the event Id run together: "1301" is row 1, status 3, event 01. Row 3
  // has no event Id and stays "35".
  EXPECT_EQ(empresa.ConsultaESocial("SELECT IDS1010 || ESOCIALSTATUS || SUBSTRING(COALESCE(ESOCIALIDXML, '-') "
                                    "FROM 35 FOR 2) FROM S1010 ORDER BY 1"),
            QStringList({"1301", "2302", "35"}));

  // The answer of the second event.
  const QString segundo = "ID1123456780000002024050210000000002";
  TClssCadMsgeSocial resposta;
  // Columns are parted by semicolons and their values by commas, in the same order.
  ASSERT_TRUE(resposta.Localiza("ESOCIALIDXML;ESOCIALPROTOCOLO", segundo + ",1.2.202405.0000000000000001"));
  resposta.LeRegistro();
  resposta.EditaRegistro();
  resposta.ESocialStatus = kStatusTransmissaoOk;
  resposta.ESocialRecibo = "1.1.0000000000098765432";
  resposta.ESocialHash = "hash";
  ASSERT_TRUE(resposta.GravaRegistro("APENAS RECIBO"));
  TClssESocialS1010 linha;
  ASSERT_TRUE(linha.Localiza("ESOCIALIDXML", segundo));
  // The row is read before the edit so that the date and event Id, which GravaStatus also saves,
  // start from its own values.
  linha.LeRegistro();
  linha.EditaRegistro();
  linha.ESocialStatus = kStatusTransmissaoOk;
  linha.ESocialRecibo = resposta.ESocialRecibo;
  ASSERT_TRUE(linha.GravaStatus());
  // "251.1.0000000000098765432" is row 2, status 5 and then the receipt; the rows beside it keep
  // what they had.
  EXPECT_EQ(empresa.ConsultaESocial("SELECT IDS1010 || ESOCIALSTATUS || COALESCE(ESOCIALRECIBO, '') FROM S1010 "
                                    "ORDER BY 1"),
            QStringList({"13", "251.1.0000000000098765432", "35"}));
  EXPECT_EQ(empresa.ConsultaESocial("SELECT ESOCIALSEQUENCIA || ESOCIALSTATUS || COALESCE(ESOCIALRECIBO, '') "
                                    "FROM MSGESOCIAL ORDER BY IDMSGESOCIAL"),
            QStringList({"13", "251.1.0000000000098765432"}));
}

}  // namespace
