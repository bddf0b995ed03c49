#include <gtest/gtest.h>

#include "registers/InscricaoDoEmpregador.h"

namespace {

// The sending program's employer inscription, worked out from the profile
// and the company's documents.
TEST(InscricaoDoEmpregador, TipoENumeroPeloPerfilEPelosDocumentos) {
  struct Caso {
    const char* identificador;
    const char* classificacao;
    const char* natureza;
    const char* caepf;
    const char* cpfCnpj;
    const char* tipo;
    const char* numero;
  };
  const Caso casos[] = {
      // An individual employer: a CPF, whole.
      {"1", "21", "2062", "", "123.456.789-09", "2", "12345678909"},
      {"1", "22", "", "", "123.456.789-09", "2", "12345678909"},
      // A company: the root of its CNPJ.
      {"1", "99", "2062", "", "11.222.333/0001-81", "1", "11222333"},
      {"3", "99", "", "", "11.222.333/0001-81", "1", "11222333"},
      // Public bodies and international organisations keep all 14 digits.
      {"1", "99", "1015", "", "11.222.333/0001-81", "1", "11222333000181"},
      {"1", "99", "1163", "", "11.222.333/0001-81", "1", "11222333000181"},
      // A CAEPF or a building site (CNO) makes it a CPF, never cut.
      {"1", "99", "2062", "123.456.789/001-10", "123.456.789-09", "2", "12345678909"},
      {"4", "99", "2062", "", "123.456.789-09", "2", "12345678909"},
      // A classification is a whole code: "2" is not "21".
      {"1", "2", "2062", "", "11.222.333/0001-81", "1", "11222333"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.identificador) + "/" + c.classificacao + "/" + c.natureza + "/" + c.caepf);
    const TInscricaoDoEmpregador inscricao =
        InscricaoDoEmpregador(c.identificador, c.classificacao, c.natureza, c.caepf, c.cpfCnpj);
    EXPECT_EQ(inscricao.Tipo, c.tipo);
    EXPECT_EQ(inscricao.Numero, c.numero);
  }
}

}  // namespace
