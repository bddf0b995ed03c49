#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "foundation/Globais.h"
#include "foundation/Tela.h"

namespace {

TEST(Globais, InicializacaoDaOsValoresIniciais) {
  DefineTamanhoDaTela(QSize(1024, 768));
  InicializaPrograma();
  InicializaGlobais();
  EXPECT_EQ(Programa().Titulo, "Tovan 8.0 Gestão de Pessoal da Brisca");
  EXPECT_EQ(Programa().NomeCurto, "ZEV  ");
  EXPECT_EQ(Programa().Versao, "800A");
  EXPECT_EQ(Programa().Release, "0000");
  EXPECT_EQ(Programa().DataDaVersao.date(), QDate(2012, 12, 16));
  EXPECT_EQ(UsuarioAtual, QString(10, ' '));
  EXPECT_EQ(SenhaAtual, QString(10, ' '));
  EXPECT_EQ(NivelDoUsuario, 0);
  EXPECT_EQ(DataAtual, QDate::currentDate());
  EXPECT_EQ(MoedaCorrente, "R$   ");
  EXPECT_EQ(TelaInicial, "Tela Principal");
  EXPECT_TRUE(MensagemCabecalho.isEmpty());
  EXPECT_EQ(PaginaInicial, 1);
  EXPECT_EQ(CorDoPainelDeMenus, QColor(105, 106, 172));
  EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, 9);
}

TEST(Globais, FonteSegueOTamanhoDaTela) {
  struct Caso {
    QSize tela;
    int fonte;
  };
  for (const Caso& c : {Caso{{1280, 800}, 10}, Caso{{1024, 768}, 9}, Caso{{1201, 721}, 10},
                        Caso{{1200, 800}, 9}, Caso{{1366, 720}, 9}}) {
    EXPECT_EQ(TClssConfiguracaoDoUsuario(c.tela).TamanhoDaFonte, c.fonte)
        << c.tela.width() << "x" << c.tela.height();
  }
}

}  // namespace

namespace {

TEST(AmbienteDosTestes, CasaEConfiguracaoFicamNumaPastaTemporaria) {
  // Window states and remembered values of a test never reach the user's ~/.config.
  EXPECT_TRUE(QDir::homePath().startsWith(QDir::tempPath())) << QDir::homePath().toStdString();
  EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).startsWith(QDir::homePath()));
}

}  // namespace
