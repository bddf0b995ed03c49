#include <gtest/gtest.h>

#include "ESocialTemporario.h"
#include "esocial-company/uClasseseSocial.h"
#include "esocial-company/uDMeSocial.h"
#include "registers/CadEmpresa.h"

namespace {

const char* const kLinha =
    "SELECT TIPO || '|' || ESOCIALSTATUS || '|' || COALESCE(ESOCIALRECIBO, '-') || '|' || "
    "COALESCE(ESOCIALHASH, '-') || '|' || COALESCE(ESOCIALPROTOCOLO, '-') || '|' || "
    "IIF(DIGITACAO IS NULL, 'sem', CAST(DIGITACAO AS VARCHAR(30))) || '|' || "
    "IIF(ALTERACAO IS NULL, 'sem', 'com') FROM MSGESOCIAL";

TEST(MensagensDoESocial, CadaModoGravaSoAsSuasColunas) {
  TESocialTemporario empresa;
  TClssCadMsgeSocial nova;
  EXPECT_EQ(nova.CodigoEmpresa, "001");
  nova.InsereRegistro();
  nova.Tipo = "S-1010";
  nova.ESocialIdXml = "ID1";
  nova.ESocialStatus = "4";
  nova.ESocialRecibo = "R-1";
  nova.ESocialHash = "H-1";
  nova.ESocialProtocolo = "P-1";
  nova.ESocialDataStatus = QDateTime(QDate(2024, 5, 2), QTime(10, 20, 30));
  ASSERT_TRUE(nova.GravaRegistro(QString()));
  const QStringList inserida = empresa.ConsultaESocial(kLinha);
  ASSERT_EQ(inserida.size(), 1);
  EXPECT_TRUE(inserida.first().startsWith("S-1010|4|R-1|H-1|P-1|2")) << inserida.first().toStdString();
  EXPECT_TRUE(inserida.first().endsWith("|sem")) << inserida.first().toStdString();
  const QString digitacao = inserida.first().section('|', 5, 5);
  EXPECT_EQ(empresa.ConsultaESocial("SELECT CAST(ESOCIALDATASTATUS AS VARCHAR(30)) FROM MSGESOCIAL"),
            QStringList{"2024-05-02 10:20:30.0000"});

  const auto regrava = [&](const QString& modo, const QString& recibo) {
    TClssCadMsgeSocial mensagem;
    EXPECT_TRUE(mensagem.Localiza("ESOCIALIDXML", "id1"));
    mensagem.LeRegistro();
    mensagem.EditaRegistro();
    mensagem.Tipo = "S-9999";
    mensagem.ESocialProtocolo = "P-9";
    mensagem.ESocialStatus = "5";
    mensagem.ESocialRecibo = recibo;
    mensagem.ESocialHash = "H-" + recibo;
    EXPECT_TRUE(mensagem.GravaRegistro(modo));
    return empresa.ConsultaESocial(kLinha).value(0);
  };
  // The status alone: type, receipt, protocol and the insert's stamp stay.
  EXPECT_EQ(regrava("APENAS STATUS", "R-2"), "S-1010|5|R-1|H-1|P-1|" + digitacao + "|com");
  // The receipt mode writes a receipt it has; an empty one keeps the stored.
  EXPECT_EQ(regrava("APENAS RECIBO", "R-3"), "S-1010|5|R-3|H-R-3|P-1|" + digitacao + "|com");
  EXPECT_EQ(regrava("APENAS RECIBO", ""), "S-1010|5|R-3|H-R-3|P-1|" + digitacao + "|com");
}

TEST(MensagensDoESocial, LocalizaPeloIdEProtocoloSemDiferencaDeCaixa) {
  TESocialTemporario empresa;
  for (const char* protocolo : {"P-1", "P-2"}) {
    TClssCadMsgeSocial mensagem;
    mensagem.InsereRegistro();
    mensagem.ESocialIdXml = "ID7";
    mensagem.ESocialProtocolo = protocolo;
    mensagem.ESocialStatus = "4";
    ASSERT_TRUE(mensagem.GravaRegistro(QString()));
  }
  TClssCadMsgeSocial achada;
  ASSERT_TRUE(achada.Localiza("ESOCIALIDXML;ESOCIALPROTOCOLO", "id7,p-2"));
  achada.LeRegistro();
  EXPECT_EQ(achada.Id, 2);
  achada.EditaRegistro();
  achada.ESocialStatus = "6";
  ASSERT_TRUE(achada.GravaRegistro("APENAS STATUS"));
  EXPECT_EQ(empresa.ConsultaESocial("SELECT ESOCIALPROTOCOLO || ESOCIALSTATUS FROM MSGESOCIAL ORDER BY 1"),
            QStringList({"P-14", "P-26"}));

  // Without the comma the text is no pair: nothing is found, nothing read.
  TClssCadMsgeSocial sozinha;
  EXPECT_FALSE(sozinha.Localiza("ESOCIALIDXML;ESOCIALPROTOCOLO", "P-2"));
  EXPECT_FALSE(sozinha.Encontrado);
  sozinha.LeRegistro();
  EXPECT_EQ(sozinha.Id, -1);
}

TEST(MensagensDoESocial, LocalizaLeOutraEstacaoAntes) {
  TESocialTemporario empresa;
  empresa.ExecutaNoESocial("INSERT INTO MSGESOCIAL (IDMSGESOCIAL, CODIGOEMPRESA, ESOCIALIDXML) VALUES (3, '001', 'ID3')");
  TClssCadMsgeSocial mensagem;
  EXPECT_TRUE(mensagem.Localiza("ESOCIALIDXML", "ID3"));
}

TEST(MensagensDoESocial, CopiaPeloModo) {
  TESocialTemporario empresa;
  TClssCadMsgeSocial origem;
  origem.Id = 8;
  origem.Tipo = "S-1000";
  origem.Descricao = "Evento :S-1000";
  origem.ESocialRecibo = "R";
  origem.ESocialStatus = "5";
  origem.ESocialProtocolo = "P";
  origem.ESocialDtRecepcao = QDateTime(QDate(2024, 5, 2), QTime(8, 0));
  const struct {
    const char* modo;
    int id;
    const char* tipo;
    const char* recibo;
    const char* status;
    const char* protocolo;
  } casos[] = {{"", 8, "S-1000", "R", "5", "P"},
               {"APENAS STATUS", -1, "S-2200", "", "5", "P"},
               {"APENAS RECIBO", -1, "S-2200", "", "1", ""}};
  for (const auto& caso : casos) {
    TClssCadMsgeSocial destino;
    destino.Tipo = "S-2200";
    destino.ESocialStatus = "1";
    destino.Copia(origem, caso.modo);
    EXPECT_EQ(destino.Id, caso.id) << caso.modo;
    EXPECT_EQ(destino.Tipo, caso.tipo) << caso.modo;
    EXPECT_EQ(destino.ESocialRecibo, caso.recibo) << caso.modo;
    EXPECT_EQ(destino.ESocialStatus, caso.status) << caso.modo;
    EXPECT_EQ(destino.ESocialProtocolo, caso.protocolo) << caso.modo;
    EXPECT_EQ(destino.ESocialDtRecepcao.isValid(), QString(caso.protocolo) == "P") << caso.modo;
  }
}

}  // namespace
