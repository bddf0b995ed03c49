/*
 * Checks that a 0150 line of an EFD text file is split into participant fields by position, and
 * that the file itself is read as Windows-1252 text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/Cp1252.h"
#include "foundation/ErroDeArquivo.h"
#include "registers/ParticipanteEFD.h"

namespace {

TEST(ParticipanteEFD, LeOsCamposDoRegistro0150PelaPosicao) {
  // Counting the empty piece before the first bar as 0, the code 0150 is piece 1, the CNPJ piece
  // 5, the IE piece 7 and the street piece 10.
  const auto p = LeLinha0150("|0150|P1|EMPRESA X LTDA|1058|11222333000181||123|3550308||RUA A|10|SALA 2|CENTRO|");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->CodPart, "P1");
  EXPECT_EQ(p->Nome, "EMPRESA X LTDA");
  EXPECT_EQ(p->CNPJ, "11222333000181");
  EXPECT_EQ(p->CPF, "");
  EXPECT_EQ(p->IE, "123");
  EXPECT_EQ(p->CodMun, "3550308");
  EXPECT_EQ(p->Endereco, "RUA A");
  EXPECT_EQ(p->Numero, "10");
  EXPECT_EQ(p->Complemento, "SALA 2");
  EXPECT_EQ(p->Bairro, "CENTRO");

  // A short line reads its missing fields as empty.
  const auto curta = LeLinha0150("|0150|P2|FULANO|||52998224725");
  ASSERT_TRUE(curta);
  EXPECT_EQ(curta->CPF, "52998224725");
  EXPECT_EQ(curta->Bairro, "");

  // The code has to follow an opening bar directly: a line without that bar, or with 0150 one
  // field later, gives no participant.
  for (const char* outra : {"|0000|017|0|01012024|", "0150|P1|X|", "", "|C100|0150|"})
    EXPECT_FALSE(LeLinha0150(outra)) << outra;
}

TEST(ParticipanteEFD, OArquivoELidoEmCp1252) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("EFD.TXT");
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(ParaCp1252("|0000|X|\r\n|0150|P1|AÇÃO & CIA|1058|||\r\n"));
  f.close();
  const QStringList linhas = LeLinhasEFD(arquivo);
  // The line break that ends the file does not count as a third, empty line.
  ASSERT_EQ(linhas.size(), 2);
  EXPECT_EQ(LeLinha0150(linhas.at(1))->Nome, "AÇÃO & CIA");
  EXPECT_THROW(LeLinhasEFD(pasta.filePath("NAOEXISTE.TXT")), EErroDeArquivo);
}

}  // namespace
