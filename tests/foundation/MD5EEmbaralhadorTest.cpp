#include <gtest/gtest.h>

#include "foundation/Cp1252.h"
#include "foundation/Embaralhador.h"
#include "foundation/HashSenha.h"
#include "foundation/MD5.h"
#include "foundation/MenorMaior.h"

namespace {

TEST(MD5Texto, ValoresDaRFC1321) {
  struct Caso {
    const char* texto;
    const char* hex;
  };
  for (const Caso& c : {
           Caso{"", "D41D8CD98F00B204E9800998ECF8427E"},
           Caso{"a", "0CC175B9C0F1B6A831C399E269772661"},
           Caso{"abc", "900150983CD24FB0D6963F7D28E17F72"},
           Caso{"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
           Caso{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                "57EDF4A22BE3C955AC49DA2E2107B67A"},
       }) {
    const QByteArray digest = MD5Texto(c.texto);
    EXPECT_EQ(digest.size(), 16);
    EXPECT_EQ(BytesParaHex(digest), c.hex) << c.texto;
  }
}

TEST(MD5Texto, TextoEmWindows1252) {
  // "ção" as the three bytes E7 E3 6F, not as UTF-8.
  EXPECT_EQ(MD5Texto(QString::fromUtf8("ção")),
            MD5Texto(DeCp1252(QByteArray::fromHex("E7E36F"))));
  EXPECT_NE(MD5Texto(QString::fromUtf8("ção")), MD5Texto(QString::fromLatin1("\xC3\xA7\xC3\xA3o")));
  EXPECT_EQ(CalculaHashSenha("ADMIN", "SENHA"),
            BytesParaHex(MD5Texto("ADMIN     SENHA     ")));
}

TEST(BytesParaHex, MaiusculasNaOrdem) {
  const QByteArray bytes = QByteArray::fromHex("00ff10ab7f");
  EXPECT_EQ(BytesParaHex(bytes), "00FF10AB7F");
  EXPECT_EQ(BytesParaHex(bytes, 2), "00FF");
  EXPECT_EQ(BytesParaHex(bytes, 0), "");
  EXPECT_EQ(BytesParaHex(QByteArray()), "");
  EXPECT_EQ(BytesParaHex(bytes, 99), "00FF10AB7F");
}

TEST(MenorMaior, DoisInteiros) {
  EXPECT_EQ(Menor(3, -2), -2);
  EXPECT_EQ(Maior(3, -2), 3);
  EXPECT_EQ(Menor(4, 4), 4);
}

TEST(Embaralhador, DesembaralhaODoMesmoJogoDeChaves) {
  struct Chaves {
    int chave;
    int multiplicador;
    int soma;
  };
  const QString textos[] = {QString(), "a", "SenhaDoCertificado@2024",
                            QString::fromUtf8("ação çÇ éÉ € ‰"), QString(255, 'x')};
  for (const Chaves& k : {Chaves{1234, 52845, 22719}, Chaves{-7, -3, 11},
                          Chaves{2147483647, 2147483647, 2147483647}, Chaves{0, 0, 0}}) {
    for (const QString& texto : textos) {
      const QString embaralhado = EmbaralhaTexto(texto, k.chave, k.multiplicador, k.soma);
      EXPECT_EQ(embaralhado.size(), texto.size());
      EXPECT_EQ(DesembaralhaTexto(embaralhado, k.chave, k.multiplicador, k.soma), texto)
          << texto.toStdString() << " " << k.chave;
    }
  }
  EXPECT_EQ(EmbaralhaTexto("", 1, 2, 3), "");
}

TEST(Embaralhador, ChaveCorreEmTrintaEDoisBits) {
  // Each byte XOR the low byte of a key that runs k = (k + saida) * m + a,
  // worked here by hand: 'A' (41) with k = 0x101 gives 40, then
  // k = (0x101 + 0x40) * 3 + 5 = 0x3C8, 'B' (42) XOR C8 = 8A.
  EXPECT_EQ(ParaCp1252(EmbaralhaTexto("AB", 0x101, 3, 5)), QByteArray::fromHex("408A"));
  // Overflowing 32 bits wraps: 0x7FFFFFFF * 2 + 0 keeps its low bits.
  const QString t = "segredo";
  EXPECT_EQ(DesembaralhaTexto(EmbaralhaTexto(t, 0x7FFFFFFF, 2, 0), 0x7FFFFFFF, 2, 0), t);
}

TEST(Embaralhador, SoOByteBaixoDaChaveInicialConta) {
  const QString t = "Certificado A1 0123456789";
  const QString base = EmbaralhaTexto(t, 77, 52845, 22719);
  EXPECT_NE(base, t);
  EXPECT_EQ(EmbaralhaTexto(t, 77 + 256, 52845, 22719), base);
  EXPECT_EQ(EmbaralhaTexto(t, 77 - 256 * 1000, 52845, 22719), base);
  EXPECT_NE(EmbaralhaTexto(t, 78, 52845, 22719), base);
  EXPECT_NE(DesembaralhaTexto(base, 78, 52845, 22719), t);
}

TEST(Embaralhador, TextoLimitadoA255Caracteres) {
  const QString longo(300, 'z');
  const QString embaralhado = EmbaralhaTexto(longo, 5, 7, 9);
  EXPECT_EQ(embaralhado.size(), 255);
  EXPECT_EQ(DesembaralhaTexto(embaralhado, 5, 7, 9), QString(255, 'z'));
}

TEST(Cp1252, QualquerSequenciaDeBytesVoltaIgual) {
  QByteArray todos;
  for (int b = 0; b < 256; ++b) todos.append(char(b));
  EXPECT_EQ(ParaCp1252(DeCp1252(todos)), todos);
}

}  // namespace
