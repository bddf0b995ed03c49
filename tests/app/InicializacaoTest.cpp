#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "DialogosRoteirizados.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Globais.h"

namespace {

// The data modules as the program holds them, for the length of a test.
struct TModulos {
  TModulos() { CriaModulosDeDados(); }
  ~TModulos() { DestroiModulosDeDados(); }
};

TEST(IniciaBancoPrincipal, PastaNovaGanhaOBancoEConecta) {
  TDialogosRoteirizados dialogos;
  TModulos modulos;
  QTemporaryDir pasta;
  const QString base = pasta.filePath("dados/novos");
  ASSERT_TRUE(IniciaBancoPrincipal({base}, QDir::currentPath()));
  EXPECT_TRUE(QFile::exists(base + "/ZEV.FDB"));
  EXPECT_TRUE(DMPrincipal().ConnectionPrincipal().Conectado());
  EXPECT_EQ(BDPrincipal().PastaBase, base + "/");
  EXPECT_EQ(UsuarioAtual, QString(10, ' '));
  // A new installation is not an upgrade: no step announces itself.
  EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << dialogos.Mensagens.join(" | ").toStdString();
}

TEST(IniciaBancoPrincipal, BancoQueNaoAbreMostraOErroENaoTocaNoArquivo) {
  TDialogosRoteirizados dialogos;
  TModulos modulos;
  QTemporaryDir pasta;
  QFile lixo(pasta.filePath("ZEV.FDB"));
  ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
  lixo.write(QByteArray(4096, 'x'));
  lixo.close();
  EXPECT_FALSE(IniciaBancoPrincipal({pasta.path()}, QDir::currentPath()));
  ASSERT_EQ(dialogos.Mensagens.size(), 1);
  EXPECT_FALSE(dialogos.Mensagens.first().isEmpty());
  EXPECT_FALSE(DMPrincipal().ConnectionPrincipal().Conectado());
  ASSERT_TRUE(lixo.open(QIODevice::ReadOnly));
  EXPECT_EQ(lixo.readAll(), QByteArray(4096, 'x'));
}

TEST(IniciaBancoPrincipal, PastaQueNaoPodeSerCriadaMostraOErro) {
  TDialogosRoteirizados dialogos;
  TModulos modulos;
  QTemporaryDir pasta;
  QFile arquivo(pasta.filePath("ocupado"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.close();
  EXPECT_FALSE(IniciaBancoPrincipal({pasta.filePath("ocupado/base")}, QDir::currentPath()));
  ASSERT_EQ(dialogos.Mensagens.size(), 1);
}

TEST(ModulosDeDados, SaoCriadosNaOrdemDoProgramaEDestruidosAoContrario) {
  std::vector<QString> ordem;
  // Registered out of order on purpose: the order is the program's, not the caller's.
  RegistraModuloDeDados(
      TModuloDeDados::DMMovimento, [&] { ordem.push_back("cria movimento"); },
      [&] { ordem.push_back("destroi movimento"); });
  RegistraModuloDeDados(
      TModuloDeDados::DMDaEmpresa, [&] { ordem.push_back("cria empresa"); },
      [&] { ordem.push_back("destroi empresa"); });
  CriaModulosDeDados();
  DestroiModulosDeDados();
  RegistraModuloDeDados(TModuloDeDados::DMMovimento, {}, {});
  RegistraModuloDeDados(TModuloDeDados::DMDaEmpresa, {}, {});
  EXPECT_EQ(ordem, (std::vector<QString>{"cria empresa", "cria movimento", "destroi movimento", "destroi empresa"}));
}

}  // namespace
