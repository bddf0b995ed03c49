#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DialogosRoteirizados.h"
#include "app/Inicializacao.h"
#include "app/uDMPrincipal.h"
#include "foundation/Globais.h"

namespace {

TEST(IniciaBancoPrincipal, PastaNovaGanhaOBancoEConecta) {
  TDialogosRoteirizados dialogos;
  QTemporaryDir pasta;
  const QString base = pasta.filePath("dados/novos");
  ASSERT_TRUE(IniciaBancoPrincipal({base}, QDir::currentPath()));
  EXPECT_TRUE(QFile::exists(base + "/ZEV.FDB"));
  EXPECT_TRUE(DMPrincipal().ConnectionPrincipal().Conectado());
  EXPECT_EQ(BDPrincipal().PastaBase, base + "/");
  EXPECT_EQ(UsuarioAtual, QString(10, ' '));
  // A new installation is not an upgrade: no step announces itself.
  EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << dialogos.Mensagens.join(" | ").toStdString();
  DestroiDMPrincipal();
}

TEST(IniciaBancoPrincipal, BancoQueNaoAbreMostraOErroENaoTocaNoArquivo) {
  TDialogosRoteirizados dialogos;
  QTemporaryDir pasta;
  QFile lixo(pasta.filePath("ZEV.FDB"));
  ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
  lixo.write(QByteArray(4096, 'x'));
  lixo.close();
  EXPECT_FALSE(IniciaBancoPrincipal({pasta.path()}, QDir::currentPath()));
  ASSERT_EQ(dialogos.Mensagens.size(), 1);
  EXPECT_FALSE(dialogos.Mensagens.first().isEmpty());
  ASSERT_TRUE(lixo.open(QIODevice::ReadOnly));
  EXPECT_EQ(lixo.readAll(), QByteArray(4096, 'x'));
}

TEST(IniciaBancoPrincipal, PastaQueNaoPodeSerCriadaMostraOErro) {
  TDialogosRoteirizados dialogos;
  QTemporaryDir pasta;
  QFile arquivo(pasta.filePath("ocupado"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.close();
  EXPECT_FALSE(IniciaBancoPrincipal({pasta.filePath("ocupado/base")}, QDir::currentPath()));
  ASSERT_EQ(dialogos.Mensagens.size(), 1);
}

}  // namespace
