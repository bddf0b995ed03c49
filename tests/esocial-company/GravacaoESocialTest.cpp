#include <gtest/gtest.h>

#include <stdexcept>

#include "ESocialTemporario.h"
#include "esocial-company/uClasseseSocial.h"
#include "esocial-company/uDMeSocial.h"

namespace {

// A rubric row and its message, as a generation writes them together.
bool GravaLinhaEMensagem(int chaveDaLinha = 0) {
  TClssESocialS1010 linha;
  linha.InsereRegistro();
  if (chaveDaLinha > 0) linha.Id = chaveDaLinha;
  linha.ESocialStatus = "3";
  if (!linha.GravaRegistro()) return false;
  TClssCadMsgeSocial mensagem;
  mensagem.InsereRegistro();
  mensagem.Tipo = "S-1010";
  return mensagem.GravaRegistro(QString());
}

QStringList Contagens(const TESocialTemporario& empresa) {
  return empresa.ConsultaESocial("SELECT (SELECT COUNT(*) FROM S1010) || '/' || COUNT(*) FROM MSGESOCIAL");
}

TEST(GravacaoESocial, LinhasGravadasJuntasFicamTodasOuNenhuma) {
  TESocialTemporario empresa;
  TDMeSocial& modulo = empresa.Modulo();
  {
    TGravacaoESocial gravacao(modulo);
    ASSERT_TRUE(GravaLinhaEMensagem());
    ASSERT_TRUE(GravaLinhaEMensagem());
    // Another station sees nothing before the end.
    EXPECT_EQ(Contagens(empresa), QStringList{"0/0"});
    EXPECT_TRUE(gravacao.Confirma());
  }
  EXPECT_EQ(Contagens(empresa), QStringList{"2/2"});

  {
    TGravacaoESocial gravacao(modulo);
    ASSERT_TRUE(GravaLinhaEMensagem());
    // A row that takes a key already in use is refused by the file.
    EXPECT_FALSE(GravaLinhaEMensagem(1));
    EXPECT_TRUE(gravacao.Falhou());
    EXPECT_FALSE(gravacao.Confirma());
  }
  EXPECT_EQ(Contagens(empresa), QStringList{"2/2"});
  // What the screens show is what the file holds.
  EXPECT_EQ(modulo.TabelaS1010().Quantidade(), 2);
  EXPECT_EQ(modulo.TabelaCadMsgeSocial().Quantidade(), 2);
}

TEST(GravacaoESocial, UmErroQueSaiDaGravacaoOuUmaGravacaoInternaQueFalhaDesfazemTudo) {
  TESocialTemporario empresa;
  TDMeSocial& modulo = empresa.Modulo();
  try {
    TGravacaoESocial gravacao(modulo);
    ASSERT_TRUE(GravaLinhaEMensagem());
    throw std::runtime_error("falhou no meio");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Contagens(empresa), QStringList{"0/0"});
  EXPECT_EQ(modulo.TabelaS1010().Quantidade(), 0);

  {
    TGravacaoESocial externa(modulo);
    ASSERT_TRUE(GravaLinhaEMensagem());
    {
      TGravacaoESocial interna(modulo);
      ASSERT_TRUE(GravaLinhaEMensagem());
      // Left without confirmation.
    }
    EXPECT_TRUE(externa.Falhou());
    EXPECT_FALSE(externa.Confirma());
  }
  EXPECT_EQ(Contagens(empresa), QStringList{"0/0"});
}

}  // namespace
