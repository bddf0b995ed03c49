#include <gtest/gtest.h>

#include "foundation/MascaraDeEdicao.h"
#include "foundation/Textos.h"

namespace {

TEST(Textos, CompletarECortar) {
  EXPECT_EQ(RPad("ABC", 5), "ABC  ");
  EXPECT_EQ(RPad("ABC", 2), "AB");
  EXPECT_EQ(RPad("ABC", 0), "");
  EXPECT_EQ(RPad("ABC", -1), "ABC");
  EXPECT_EQ(CompletaComBrancos("AB", 4), "AB  ");
  EXPECT_EQ(LPad("ABC  ", 5), "  ABC");
  EXPECT_EQ(LPad("ABCDEF", 3), "ABC");
  EXPECT_EQ(LPad("R$", 5), "   R$");
  EXPECT_EQ(LPad("ABC", 0), "");
  EXPECT_EQ(PreencheZeros(" 12 ", 5), "00012");
  EXPECT_EQ(PreencheZeros("123456", 3), "123456");
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(-2), "");
  EXPECT_EQ(Replicate("ab", 3), "ababab");
  EXPECT_EQ(Replicate("ab", 0), "");
  EXPECT_EQ(AllTrim("\t a b \r\n"), "a b");
  EXPECT_EQ(IIf(true, "x", "y"), "x");
  EXPECT_EQ(IIf(false, "x", "y"), "y");
}

TEST(Textos, PartesDoTexto) {
  EXPECT_EQ(SubStr("ABCDE", 2, 0), "BCDE");
  EXPECT_EQ(SubStr("ABCDE", 2, 2), "BC");
  EXPECT_EQ(SubStr("ABCDE", 0, 2), "AB");
  EXPECT_EQ(SubStr("ABCDE", 9, 2), "");
  EXPECT_EQ(Right("ABC", 5), "ABC");
  EXPECT_EQ(Right("ABCDE", 2), "DE");
  EXPECT_EQ(Right("   ", 2), "");
  EXPECT_EQ(Right("ABC", 0), "");
}

TEST(Textos, TrocarERemover) {
  EXPECT_EQ(ReplaceStr("a.b.c", ".", "-"), "a-b-c");
  EXPECT_EQ(ReplaceStr("Aa", "a", "x"), "Ax");
  EXPECT_EQ(ReplaceStr("abc", "", "x"), "abc");
  EXPECT_EQ(CharRem("./-", "123.456.789-01"), "12345678901");
  EXPECT_EQ(CharRem(",", QVariant(1234.5)), "12345");
  EXPECT_EQ(CharRem("x", QVariant()), "");
  EXPECT_EQ(RemovePontuacao("12.345.678/0001-95"), "12345678000195");
  EXPECT_EQ(RemovePontuacao("CEP: 01310-100 (SP)"), "CEP01310100SP");
  EXPECT_EQ(RemovePontuacao("nº 10°|{x}[y]=&%$#@!*+\\;<>"), "nº10xy");
}

TEST(Textos, Espaceja) {
  EXPECT_EQ(Espaceja(123), "1 2 3");
  EXPECT_EQ(Espaceja("ABC"), "A B C");
  EXPECT_EQ(Espaceja("A"), "A");
  EXPECT_EQ(Espaceja(""), "");
  EXPECT_EQ(Espaceja(QVariant()), "");
  EXPECT_EQ(Espaceja(QVariant(QMetaType(QMetaType::QString))), "");
}

TEST(Textos, NomeProprio) {
  struct Caso {
    const char* entrada;
    const char* saida;
  };
  const Caso casos[] = {{"JOSE DOS SANTOS E COSTA", "Jose dos Santos e Costa"},
                        {"MARIA DA SILVA DO CARMO", "Maria da Silva do Carmo"},
                        {"ANA DAS DORES DE LIMA", "Ana das Dores de Lima"},
                        {"RUA 25 DE MARÇO", "Rua 25 de Março"},
                        {"ÁLVARO DE SOUZA", "álvaro de Souza"},
                        {"JOÃO.DA COSTA", "João.da Costa"},
                        {"CIA. E FILHOS", "Cia. e Filhos"},
                        {"ANA,DE LIMA", "Ana,de Lima"},
                        {"X(Y)/Z*W#V$U&T|S", "X(Y)/Z*W#V$U&T|S"},
                        {"1ªVARA CÍVEL", "1ªVara Cível"},
                        {"", ""}};
  for (const Caso& c : casos)
    EXPECT_EQ(NomeProprio(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}

TEST(Textos, SeparaTextoSoNoDelimitador) {
  struct Caso {
    const char* texto;
    QStringList partes;
  };
  const Caso casos[] = {{"a|b|c", {"a", "b", "c"}},
                        {"a||c", {"a", "", "c"}},
                        {"a|b|", {"a", "b", ""}},
                        {"|a", {"", "a"}},
                        {"", {}},
                        {" a | b ", {" a ", " b "}},
                        {"\"x|y\"|z", {"x|y", "z"}},
                        {"\"a\"\"b\"|c", {"a\"b", "c"}},
                        {"\"sem fim|x", {"sem fim|x"}}};
  for (const Caso& c : casos) {
    QStringList lista{"sobra"};
    SeparaTexto(QString::fromUtf8(c.texto), '|', lista);
    EXPECT_EQ(lista, c.partes) << c.texto;
  }
}

TEST(Textos, FormataMascaraDeCnpjECpf) {
  const QString cnpj = "##\\.###\\.###\\/####\\-##;0;_";
  const QString cpf = "###\\.###\\.###\\-##;0;_";
  EXPECT_EQ(FormataMascara("12345678000195", cnpj), "12.345.678/0001-95");
  EXPECT_EQ(FormataMascara(QVariant(qlonglong(12345678000195)), cnpj), "12.345.678/0001-95");
  EXPECT_EQ(FormataMascara("12345678901", cpf), "123.456.789-01");
  EXPECT_EQ(FormataMascara("1234", cpf), "123.4  .   -  ");
  EXPECT_EQ(FormataMascara("", cpf), "   .   .   -  ");
  EXPECT_EQ(FormataMascara("123456789012", cpf), "123.456.789-012");
  EXPECT_EQ(FormataMascara("123.456.789-01", "000\\.000\\.000\\-00;1;_"), "123.456.789-01");
  EXPECT_EQ(FormataMascara("12", "!#####;0;_"), "   12");
}

}  // namespace
