#include <gtest/gtest.h>

#include "esocial/framework/eSocialException.h"

namespace {

// Callers that guard a whole operation catch the platform's error and so every
// fault of the eSocial component, with its text intact.
TEST(Excecoes, ErroDoeSocialEhErroDaPlataforma) {
  try {
    throw EeSocialException(QStringLiteral("Houve erro na validação do Lote: "));
  } catch (const dfe::EDFeException& erro) {
    EXPECT_EQ(erro.Texto(), QStringLiteral("Houve erro na validação do Lote: "));
    EXPECT_STREQ(erro.what(), "Houve erro na validação do Lote: ");
  }
}

}  // namespace
