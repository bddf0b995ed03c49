#include <gtest/gtest.h>

#include "DialogosRoteirizados.h"
#include "shell/LinhaDeComando.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Globais.h"

namespace {

struct Caso {
  QStringList parametros;
  QString pasta;
  QString prefixo;
  QString drive;
  QString banco;
};

class LinhaDeComando : public ::testing::Test {
 protected:
  void SetUp() override {
    InicializaPrograma();
    NomeDaConfiguracao.clear();
  }
  TClssBDPrincipal Le(const QStringList& parametros) {
    TDMPrincipal dm;
    dm.DefineLinhaDeComando(parametros, "/home/folha");
    TClssBDPrincipal bd;
    dm.LeLinhaDeComando(bd);
    m_banco = dm.CaminhoDoBancoPrincipal(bd);
    return bd;
  }
  QString m_banco;
  TDialogosRoteirizados m_dialogos;
};

TEST_F(LinhaDeComando, DefinePastaPrefixoEBanco) {
  const Caso casos[] = {
      {{}, "/home/folha/", "", "", "/home/folha/ZEV.FDB"},
      {{"/data/folha"}, "/data/folha/", "", "", "/data/folha/ZEV.FDB"},
      {{"/data/folha/"}, "/data/folha/", "", "", "/data/folha/ZEV.FDB"},
      {{"dados"}, "/home/folha/dados/", "", "", "/home/folha/dados/ZEV.FDB"},
      {{"/SERVIDOR=srv"}, "/home/folha/", "SRV:", "", "SRV:/home/folha/ZEV.FDB"},
      {{"/servidor=srv"}, "/home/folha/", "SRV:", "", "SRV:/home/folha/ZEV.FDB"},
      {{"/data/folha", "/servidor=srv", "/driveservidor=d:"}, "/data/folha/", "SRV:", "D:",
       "SRV:/data/folha/ZEV.FDB"},
      {{"/SERVIDOR="}, "/home/folha/", "", "", "/home/folha/ZEV.FDB"},
      {{"/data/folha", "/DRIVESERVIDOR=E:"}, "/data/folha/", "", "E:", "/data/folha/ZEV.FDB"},
      {{"/SERVIDOR=srv", "/DRIVESERVIDOR=e:"}, "/home/folha/", "SRV:", "E:", "SRV:/home/folha/ZEV.FDB"},
      {{"/data/folha", "/SERVIDOR=127.0.0.1/3051"}, "/data/folha/", "127.0.0.1/3051:", "",
       "127.0.0.1/3051:/data/folha/ZEV.FDB"},
      // Beyond three parameters only the first one counts.
      {{"/data/folha", "/servidor=srv", "/driveservidor=d:", "x"}, "/data/folha/", "", "", "/data/folha/ZEV.FDB"},
  };
  for (const Caso& c : casos) {
    const TClssBDPrincipal bd = Le(c.parametros);
    const std::string nome = c.parametros.join(' ').toStdString();
    EXPECT_EQ(bd.PastaBase, c.pasta) << nome;
    EXPECT_EQ(bd.PrefixoServidor, c.prefixo) << nome;
    EXPECT_EQ(bd.Drive, c.drive) << nome;
    EXPECT_EQ(bd.Extensao, ".FDB") << nome;
    EXPECT_EQ(bd.ArquivoPrincipal, c.pasta + "ZEV.FDB") << nome;
    EXPECT_EQ(m_banco, c.banco) << nome;
  }
  EXPECT_TRUE(m_dialogos.Mensagens.isEmpty());
}

TEST_F(LinhaDeComando, InterrogacaoMostraOUsoESegueNaPastaAtual) {
  const TClssBDPrincipal bd = Le({"/?"});
  ASSERT_EQ(m_dialogos.Mensagens.size(), 1);
  EXPECT_EQ(m_dialogos.Mensagens.first(), "Use ZEV00 DriveDir /servidor=NomeServidor /driveservidor=C:");
  EXPECT_EQ(bd.PastaBase, "/home/folha/");
  EXPECT_EQ(bd.PrefixoServidor, "");
}

TEST_F(LinhaDeComando, NomeDaConfiguracaoPadraoVemDoNomeCurto) {
  Le({});
  EXPECT_EQ(NomeDaConfiguracao, "ZEVINI");
  NomeDaConfiguracao = "OUTRA";
  Le({});
  EXPECT_EQ(NomeDaConfiguracao, "OUTRA");
}

TEST(AnaliseDaLinhaDeComando, AjudaFormasAceitasERecusadas) {
  using P = TPedidoDaLinhaDeComando;
  const std::vector<std::pair<QStringList, P>> casos = {
      {{"--help"}, P::Ajuda},
      {{"-h"}, P::Ajuda},
      {{"/?"}, P::Ajuda},
      {{"/data/folha", "-h"}, P::Ajuda},
      {{}, P::Inicia},
      {{"/data/folha"}, P::Inicia},
      {{"dados"}, P::Inicia},
      {{"/SERVIDOR=srv"}, P::Inicia},
      {{"/SERVIDOR=srv", "/DRIVESERVIDOR=C:"}, P::Inicia},
      {{"/data/folha", "/DRIVESERVIDOR=C:"}, P::Inicia},
      {{"/data/folha", "/servidor=127.0.0.1/3051"}, P::Inicia},
      {{"/data/folha", "/SERVIDOR=srv", "/DRIVESERVIDOR=C:"}, P::Inicia},
      {{"--banco"}, P::Recusada},
      {{"-x"}, P::Recusada},
      {{"/CONFIG=outra"}, P::Recusada},
      {{""}, P::Recusada},
      {{"/data/folha", "outra"}, P::Recusada},
      {{"/DRIVESERVIDOR=C:", "/data/folha"}, P::Recusada},
      {{"/SERVIDOR=srv", "/data/folha"}, P::Recusada},
      {{"/data/folha", "/SERVIDOR=srv", "/DRIVESERVIDOR=C:", "x"}, P::Recusada},
  };
  for (const auto& [parametros, pedido] : casos) {
    const TLinhaDeComandoAnalisada analise = AnalisaLinhaDeComando(parametros);
    EXPECT_EQ(analise.Pedido, pedido) << parametros.join(' ').toStdString();
    EXPECT_EQ(analise.Erro.isEmpty(), pedido != P::Recusada) << parametros.join(' ').toStdString();
  }
}

}  // namespace
