#include <gtest/gtest.h>

#include "foundation/Arquivos.h"
#include "foundation/Telefone.h"

namespace {

TEST(Telefone, DDDENumero) {
  struct Caso {
    const char* telefone;
    const char* ddd;
    const char* numero;
  };
  for (const Caso& c : {
           Caso{"(11) 3456-7890", "11", " 34567890"},
           Caso{"(011)3456.7890", "011", "34567890"},
           Caso{"11-3456-7890", "11", "34567890"},
           Caso{"3456 7890", "3456 7890", "3456 7890"},
           Caso{"(21) 1234-5678 ramal 123456789", "21", " 12345678 ramal 12"},
           Caso{"", "", ""},
       }) {
    EXPECT_EQ(DDDDoTelefone(c.telefone), c.ddd) << c.telefone;
    EXPECT_EQ(NumeroDoTelefone(c.telefone), c.numero) << c.telefone;
  }
}

TEST(NomeSemExtensao, SoONomeDoArquivo) {
  struct Caso {
    const char* caminho;
    const char* nome;
  };
  for (const Caso& c : {
           Caso{"/base/Dados/ZEV001.FDB", "ZEV001"},
           Caso{"C:\\Tovan\\Dados\\ZEV001ES.FDB", "ZEV001ES"},
           Caso{"C:ZEV.FDB", "ZEV"},
           Caso{"relatorio", "relatorio"},
           Caso{"/base/copia.fdb.fdb", "copia.fdb"},
           Caso{"/base.d/arquivo", "arquivo"},
       }) {
    EXPECT_EQ(NomeSemExtensao(c.caminho), c.nome) << c.caminho;
  }
}

TEST(ProximoNomeLivre, NumeraEntreParenteses) {
  struct Caso {
    const char* nome;
    const char* proximo;
  };
  for (const Caso& c : {
           Caso{"a.fdb", "a(1).fdb"},
           Caso{"a(1).fdb", "a(2).fdb"},
           Caso{"ZEV001(9).FDB", "ZEV001(10).FDB"},
           Caso{"ZEV.001.FDB", "ZEV.001(1).FDB"},
           Caso{"semextensao", "semextensao(1)"},
           Caso{"a(x).fdb", "a(1).fdb"},
           Caso{"a( 7 ).fdb", "a(8).fdb"},
           Caso{"a(", ""},
           Caso{"a(1", ""},
           Caso{"ab(cd", "ab(1"},
       }) {
    EXPECT_EQ(ProximoNomeLivre(c.nome), c.proximo) << c.nome;
  }
}

}  // namespace
