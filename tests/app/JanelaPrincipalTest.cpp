#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "BaseTemporaria.h"
#include "datamodules/JanelaPrincipal.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/ValoresLembrados.h"

namespace {

TEST(JanelaPrincipal, TamanhoVemDaTela) {
  struct Caso {
    QSize tela;
    QRect janela;
  };
  const Caso casos[] = {
      {{1366, 768}, {683 - 692, 10, 1384, 731}},
      {{1300, 768}, {650 - 649, 10, 1298, 731}},
      {{1280, 1024}, {640 - 630, 10, 1260, 730}},
      {{1024, 768}, {512 - 502, 10, 1004, 731}},
      {{1920, 1080}, {960 - 692, 10, 1384, 730}},
      {{800, 600}, {400 - 390, 10, 780, 563}},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(GeometriaDaJanelaPrincipal(caso.tela), caso.janela) << caso.tela.width() << "x" << caso.tela.height();
}

TEST(JanelaPrincipal, FonteInicialCresceSoEmTelaMaisAltaQue768) {
  EXPECT_EQ(TamanhoDaFonteInicial({1366, 768}), 9);
  EXPECT_EQ(TamanhoDaFonteInicial({1024, 769}), 10);
}

TEST(JanelaPrincipal, DataDaBarraEmPortuguesQualquerQueSejaOIdioma) {
  EXPECT_EQ(TextoDaDataDaBarra(QDate(2024, 3, 15)), "sexta-feira, 15 de  março 2024");
  EXPECT_EQ(TextoDaDataDaBarra(QDate(2024, 12, 1)), "domingo, 01 de  dezembro 2024");
}

TEST(JanelaPrincipal, BotoesDeFonteParam12E8EPerguntamSeFicaPermanente) {
  TBaseTemporaria base;
  ConfiguracaoDoUsuario().TamanhoDaFonte = 11;
  base.Dialogos.Responde("N");
  MudaTamanhoDaFonte(+1);
  EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, 12);
  EXPECT_EQ(DMPrincipal().EstilosDeGrade().TamanhoDoConteudo, 12);
  base.Dialogos.Responde("N");
  MudaTamanhoDaFonte(+1);
  EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, 12);
  EXPECT_EQ(base.Dialogos.Mensagens,
            QStringList(2, "Tamanho da fonte agora é 12. A alteração será visualizada ao abrir novas telas."));
  EXPECT_EQ(base.Dialogos.Perguntas, QStringList(2, "Faz esse tamanho 12 permanente?"));
  // Answered "N": only this run has the new size.
  EXPECT_TRUE(base.Consulta("SELECT CONTEUDO FROM ARQCONFIG").isEmpty());

  ConfiguracaoDoUsuario().TamanhoDaFonte = 9;
  for (int i = 0; i < 2; ++i) base.Dialogos.Responde("N");
  base.Dialogos.Responde("S");
  for (int i = 0; i < 3; ++i) MudaTamanhoDaFonte(-1);
  EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, 8);
  EXPECT_EQ(base.Consulta("SELECT NOMECONFIG || '|' || SECCAO || '|' || ATRIBUTO || '|' || CONTEUDO FROM ARQCONFIG"),
            QStringList{"ZEVINI|CONFIGURACAO|TAMANHO DA FONTE PADRAO|8"});

  ConfiguracaoDoUsuario().TamanhoDaFonte = 10;
  DMPrincipal().LeConfiguracao();
  EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, 8);
}

TEST(JanelaPrincipal, FecharLimpaOUsuarioMenosOPrivilegiado) {
  TBaseTemporaria base;
  Instalacao().DefineValor("Seguranca/UsuariosPrivilegiados", "SUPORTE,ANA");
  UsuarioAtual = "MARIA     ";
  EXPECT_TRUE(LimpaUsuarioAoFechar());
  EXPECT_EQ(UsuarioAtual, "$$$$$$$$$$");
  UsuarioAtual = "SUPORTE   ";
  EXPECT_FALSE(LimpaUsuarioAoFechar());
  EXPECT_EQ(UsuarioAtual, "SUPORTE   ");
}

TEST(JanelaPrincipal, VerificacaoDeAtualizacaoUmaVezPorDia) {
  const QDate hoje(2024, 3, 15);
  ValoresLembrados(kArquivoDoRegistro)->remove("Tovan");
  EXPECT_TRUE(PrimeiraExecucaoDoDia(hoje));
  EXPECT_FALSE(PrimeiraExecucaoDoDia(hoje));
  EXPECT_TRUE(PrimeiraExecucaoDoDia(hoje.addDays(1)));
  EXPECT_FALSE(PrimeiraExecucaoDoDia(hoje.addDays(1)));
}

TEST(JanelaPrincipal, ModelosDeRelatorioDaPastaRelatorios) {
  TBaseTemporaria base(false);
  const QString antes = QDir::currentPath();
  QDir(base.Pasta()).mkpath("Relatorios");
  for (const char* nome : {"Folha Analitica - Resumo.REL", "Folha Analitica - Normal.REL", "folha analitica mini.rel",
                           "Folha Sintetica - Normal.REL", "Folha Analitica velha.txt"}) {
    QFile arquivo(base.Pasta() + "Relatorios/" + nome);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(ListaModelosDeRelatorio("Folha Analitica*.REL", base.Pasta()),
            (QStringList{"Folha Analitica - Normal", "Folha Analitica - Resumo", "folha analitica mini"}));
  EXPECT_TRUE(ListaModelosDeRelatorio("Recibo*.REL", base.Pasta()).isEmpty());
  // Reference files are opened by bare name from the base folder.
  EXPECT_EQ(QDir::current(), QDir(base.Pasta()));
  QDir::setCurrent(antes);
}

TEST(JanelaPrincipal, PastaBaseQueSumiuAvisaComErro) {
  const QString antes = BDPrincipal().PastaBase;
  BDPrincipal().PastaBase = "/nao/existe/";
  EXPECT_THROW(AtualizaListaDeDiretorios(), std::runtime_error);
  BDPrincipal().PastaBase.clear();
  const QString atual = QDir::currentPath();
  EXPECT_NO_THROW(AtualizaListaDeDiretorios());
  EXPECT_EQ(QDir::currentPath(), atual);
  BDPrincipal().PastaBase = antes;
}

TEST(JanelaPrincipal, PapelDeParedeOriginalVoltaParaAFiguraDoPrograma) {
  ValoresLembrados(kArquivoDaTelaPrincipal)->setValue(kChavePapelDeParede, "/home/maria/praia.jpg");
  RestauraPapelDeParedeOriginal();
  EXPECT_EQ(ValoresLembrados(kArquivoDaTelaPrincipal)->value(kChavePapelDeParede).toString(), "(Nenhuma Imagem)");
}

}  // namespace
