#include <gtest/gtest.h>

#include <QRegularExpression>

#include "DialogosRoteirizados.h"
#include "foundation/NumerosDeDocumentos.h"

namespace {

// A number keeps its punctuation where the column has room for it; where it
// has not, the punctuation goes and every digit stays.
TEST(NumerosDeDocumentos, ColunaGuardaOsDigitosAntesDaPontuacao) {
  struct Caso {
    const char* digitado;
    int largura;
    const char* guardado;
  };
  for (const Caso& c : {
           Caso{"12.345.678/0001-95", 15, "12345678000195"},  // the employer's number, 15 wide
           Caso{"12.345.678/0001-95", 18, "12.345.678/0001-95"},
           Caso{"12345678000195", 15, "12345678000195"},
           Caso{" 111.444.777-35 ", 11, "11144477735"},
           Caso{"01310-100", 9, "01310-100"},
           Caso{"01310-100", 8, "01310100"},
           Caso{"123.45678.90-1", 0, "123.45678.90-1"},  // no width: as typed
           Caso{"", 15, ""},
       })
    EXPECT_EQ(DocumentoParaColuna(c.digitado, c.largura), c.guardado) << c.digitado << " em " << c.largura;
}

// What the editor lets through: digits up to the count, among punctuation.
TEST(NumerosDeDocumentos, PadraoLimitaOsDigitos) {
  const QRegularExpression cnpj(PadraoDoDocumento(DigitosDoDocumento(TNumeroDeDocumento::CNPJ)));
  EXPECT_TRUE(cnpj.match("12.345.678/0001-95").hasMatch());
  EXPECT_TRUE(cnpj.match("12 345 678").hasMatch());
  EXPECT_FALSE(cnpj.match("12.345.678/0001-951").hasMatch()) << "a fifteenth digit";
  EXPECT_FALSE(cnpj.match("12.345.678/0001-9A").hasMatch());
  EXPECT_EQ(TamanhoDoDocumentoPontuado(TNumeroDeDocumento::CNPJ), QString("12.345.678/0001-95").size());
  EXPECT_EQ(TamanhoDoDocumentoPontuado(TNumeroDeDocumento::CPF), QString("111.444.777-35").size());
  EXPECT_EQ(TamanhoDoDocumentoPontuado(TNumeroDeDocumento::CEP), QString("01310-100").size());
}

// Wrong check digits are told; kinds without digits to check, and empty
// numbers, pass in silence.
TEST(NumerosDeDocumentos, DigitosErradosSaoDitos) {
  using T = TNumeroDeDocumento;
  struct Caso {
    T tipo;
    const char* numero;
    const char* mensagem;  // nullptr: accepted without a word
  };
  for (const Caso& c : {
           Caso{T::CPF, "111.444.777-35", nullptr},
           Caso{T::CPF, "111.111.111-12", "Erro: CPF Inválido!"},
           Caso{T::CPF, "111 444 777 35", nullptr},  // blanks between groups
           Caso{T::CPF, "111.444.777", "CPF incompleto 111444777"},
           Caso{T::CNPJ, "11.222.333/0001-81", nullptr},
           Caso{T::CNPJ, "11.222.333/0001-82", "Erro: CNPJ Inválido!"},
           Caso{T::CPFouCNPJ, "11222333000181", nullptr},
           Caso{T::CPFouCNPJ, "11144477736", "Erro: CPF Inválido!"},
           Caso{T::InscricaoDoEmpregador, "11222333", nullptr},  // the CNPJ's root
           Caso{T::InscricaoDoEmpregador, "11.222.333/0001-80", "Erro: CNPJ Inválido!"},
           Caso{T::PIS, "123.45678.90-0", nullptr},
           Caso{T::CEP, "01310-100", nullptr},
           Caso{T::CPF, "", nullptr},
       }) {
    TDialogosRoteirizados dialogos;
    EXPECT_EQ(ConfereDigitosDoDocumento(c.tipo, c.numero), c.mensagem == nullptr) << c.numero;
    EXPECT_EQ(dialogos.Mensagens, c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList()) << c.numero;
  }
}

}  // namespace
