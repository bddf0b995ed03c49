#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Globais.h"

namespace {

TEST(Configuracao, GravarDuasVezesDeixaUmaLinhaComOUltimoValor) {
  TBaseTemporaria base;
  DMPrincipal().GravaConfiguracao("CONFIGURACAO", "TAMANHO DA FONTE PADRAO", "12");
  DMPrincipal().GravaConfiguracao("CONFIGURACAO", "TAMANHO DA FONTE PADRAO", "11");
  EXPECT_EQ(base.Consulta("SELECT NOMECONFIG || '|' || SECCAO || '|' || ATRIBUTO || '|' || CONTEUDO "
                          "FROM ARQCONFIG"),
            QStringList{"ZEVINI|CONFIGURACAO|TAMANHO DA FONTE PADRAO|11"});
  EXPECT_EQ(base.Consulta("SELECT DIGITADOR FROM ARQCONFIG"), QStringList{UsuarioAtual});
  EXPECT_FALSE(base.Consulta("SELECT DIGITACAO FROM ARQCONFIG").first().isEmpty());

  ConfiguracaoDoUsuario().TamanhoDaFonte = 9;
  DMPrincipal().LeConfiguracao();
  EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, 11);
  EXPECT_EQ(DMPrincipal().EstilosDeGrade().TamanhoDoConteudo, 11);
  EXPECT_EQ(DMPrincipal().EstilosDeGrade().TamanhoDoDestaque, 12);
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
}

TEST(Configuracao, LeituraAplicaAsChavesDaSecaoDoUsuario) {
  TBaseTemporaria base;
  DMPrincipal().GravaConfiguracao("CONFIGURACAO", "MOEDA CORRENTE", "us$");
  DMPrincipal().GravaConfiguracao("Configuracao", "AO INICIAR VA PARA", "  Cadastro  ");
  DMPrincipal().GravaConfiguracao("OUTRA", "MOEDA CORRENTE", "EUR");
  NomeDaConfiguracao = "OUTRO";
  DMPrincipal().GravaConfiguracao("CONFIGURACAO", "TAMANHO DA FONTE PADRAO", "14");
  NomeDaConfiguracao = "ZEVINI";

  ConfiguracaoDoUsuario().TamanhoDaFonte = 9;
  DMPrincipal().LeConfiguracao();
  EXPECT_EQ(MoedaCorrente, "  US$");
  EXPECT_EQ(TelaInicial, "Cadastro");
  EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, 9);
}

TEST(Configuracao, FonteQueNaoEhNumeroViraZero) {
  TBaseTemporaria base;
  DMPrincipal().GravaConfiguracao("CONFIGURACAO", "TAMANHO DA FONTE PADRAO", "grande");
  DMPrincipal().LeConfiguracao();
  EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, 0);
}

TEST(Configuracao, ValoresLongosSaoCortadosNaLarguraDaColuna) {
  TBaseTemporaria base;
  NomeDaConfiguracao = "CONFIGURACAOCOMPRIDA";
  const QString longo(80, 'x');
  DMPrincipal().GravaConfiguracao(QString(30, 's'), QString(30, 'a'), longo);
  DMPrincipal().GravaConfiguracao(QString(30, 's'), QString(30, 'a'), longo + "y");
  EXPECT_EQ(base.Consulta("SELECT NOMECONFIG || '|' || SECCAO || '|' || ATRIBUTO || '|' || CONTEUDO "
                          "FROM ARQCONFIG"),
            QStringList{"CONFIGUR|" + QString(20, 's') + "|" + QString(25, 'a') + "|" + QString(50, 'x')});
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
}

TEST(Configuracao, ValoresComAspasSaoGravadosComoDigitados) {
  TBaseTemporaria base;
  DMPrincipal().GravaConfiguracao("CONFIGURACAO", "X'; DROP TABLE CADEMP;--", "O'Brien; \"x\"");
  EXPECT_EQ(base.Consulta("SELECT ATRIBUTO || '|' || CONTEUDO FROM ARQCONFIG"),
            QStringList{"X'; DROP TABLE CADEMP;--|O'Brien; \"x\""});
}

}  // namespace
