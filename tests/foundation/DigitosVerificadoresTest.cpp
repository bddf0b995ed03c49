/*
 * Tests the modulo 11 check digit and the CPF and CNPJ checks. The two validators accept
 * punctuated or bare numbers and report a wrong digit only through their result. A number that is
 * too short is different: it also brings up an "incompleto" message, which for the CNPJ depends on
 * the second argument. The last test goes the other way, computing the two digits and passing the
 * completed number back to the validator.
 */
#include <gtest/gtest.h>

#include "DialogosRoteirizados.h"
#include "foundation/DigitosVerificadores.h"

namespace {

TEST(DigitoModulo11, PesosDoComprimentoMaisUmAteDois) {
  struct Caso {
    const char* digitos;
    const char* digito;
  };
  // The digit is 11 minus the remainder: 50 leaves 6, so "12345" gets 5. A remainder of 0 gives
  // "0". Blanks and letters add nothing to the sum but still hold their position, so the last
  // character has weight 2 whatever stands before it.
  for (const Caso& c : {
           Caso{"12345", "5"},   // 6,5,4,3,2: sum 50, remainder 6
           Caso{"0", "0"},
           Caso{"    1", "9"},   // blanks weigh nothing: 2 x 1, remainder 2
           Caso{"   12", "4"},   // 3 x 1 + 2 x 2 = 7
           Caso{"1", "9"},
           Caso{"5", "1"},       // 10: remainder 10
           Caso{"11", "6"},      // 3 + 2 = 5
           Caso{"  a12", "4"},   // a letter weighs nothing
           Caso{"", "0"},
       }) {
    EXPECT_EQ(DigitoModulo11(c.digitos), c.digito) << '"' << c.digitos << '"';
  }
}

TEST(ValidaCPF, ConfereOsDoisDigitos) {
  TDialogosRoteirizados dialogos;
  struct Caso {
    const char* numero;
    bool valido;
  };
  // In "52998224A59" the ninth place counts as 0: the first sum is 281, remainder 6, digit 5; the
  // second is 332, remainder 2, digit 9.
  for (const Caso& c : {
           Caso{"529.982.247-25", true},
           Caso{"52998224725", true},
           Caso{"111.444.777-35", true},
           Caso{"111.111.111-11", true},    // equal digits are not refused on that account
           Caso{"52998224A59", true},       // a letter counts as 0
           Caso{"529.982.247-24", false},
           Caso{"529.982.247-52", false},
           Caso{"629.982.247-25", false},
           Caso{"52998224725   ", true},    // blanks of a fixed-width column
           Caso{"  52998224725", true},
           Caso{"529982247250", false},     // one digit too many is no CPF
       }) {
    EXPECT_EQ(ValidaCPF(c.numero), c.valido) << c.numero;
  }
  // A wrong digit is for the caller to tell.
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
}

TEST(ValidaCPF, NumeroCurtoAvisaIncompleto) {
  TDialogosRoteirizados dialogos;
  EXPECT_FALSE(ValidaCPF("123"));
  EXPECT_FALSE(ValidaCPF("529.982.247-2"));
  EXPECT_FALSE(ValidaCPF(""));
  // The message shows the number without its punctuation, and an empty one still leaves the blank
  // after the word.
  EXPECT_EQ(dialogos.Mensagens,
            (QStringList{"CPF incompleto 123", "CPF incompleto 5299822472", "CPF incompleto "}));
}

TEST(ValidaCNPJ, ConfereOsDoisDigitos) {
  TDialogosRoteirizados dialogos;
  struct Caso {
    const char* numero;
    bool valido;
  };
  for (const Caso& c : {
           Caso{"11.222.333/0001-81", true},
           Caso{"11222333000181", true},
           Caso{"11.222.333/0001-80", false},
           Caso{"11.222.333/0001-18", false},
           Caso{"11.222.333/0002-81", false},
           Caso{"112223330001810", false},
       }) {
    // Messages are asked for here, yet neither a wrong digit nor a number that is too long
    // produces one.
    EXPECT_EQ(ValidaCNPJ(c.numero, true), c.valido) << c.numero;
  }
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
}

TEST(ValidaCNPJ, NumeroCurtoAvisaSoQuandoPedido) {
  TDialogosRoteirizados dialogos;
  EXPECT_FALSE(ValidaCNPJ("1122233300018", false));
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
  EXPECT_FALSE(ValidaCNPJ("11.222.333/0001-8", true));
  EXPECT_EQ(dialogos.Mensagens, QStringList{"CNPJ incompleto 1122233300018"});
}

}  // namespace

// The digits that complete a CNPJ's first twelve, each made valid again.
TEST(DigitosVerificadoresDoCNPJ, CompletaOsDoze) {
  // For "000000000001" only the last digit counts: 1 x 2 leaves 2, so the first digit is 9; then 1
  // x 3 + 9 x 2 = 21 leaves 10, so the second is 1.
  const struct {
    const char* doze;
    const char* digitos;
  } casos[] = {{"112223330001", "81"}, {"123456780001", "95"}, {"987654320001", "98"}, {"000000000001", "91"}};
  for (const auto& c : casos) {
    const QString digitos = DigitosVerificadoresDoCNPJ(c.doze);
    EXPECT_EQ(digitos, c.digitos) << c.doze;
    EXPECT_TRUE(ValidaCNPJ(c.doze + digitos, false)) << c.doze;
  }
}
