#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "BaseTemporaria.h"
#include "datamodules/uDMPrincipal.h"

namespace {

void Cria(const QString& arquivo) {
  QDir().mkpath(QFileInfo(arquivo).path());
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(EliminaBancosDaEmpresa, ApagaOsDoisArquivosDaEmpresa) {
  TBaseTemporaria base(false);
  const QString dados = base.Pasta() + "Dados/";
  Cria(dados + "ZEV001.FDB");
  Cria(dados + "ZEV001ES.FDB");
  Cria(dados + "ZEV002.FDB");
  DMPrincipal().EliminaBancosDaEmpresa("001");
  EXPECT_FALSE(QFile::exists(dados + "ZEV001.FDB"));
  EXPECT_FALSE(QFile::exists(dados + "ZEV001ES.FDB"));
  EXPECT_TRUE(QFile::exists(dados + "ZEV002.FDB"));
}

TEST(EliminaBancosDaEmpresa, SemOArquivoDaEmpresaNadaEhApagado) {
  TBaseTemporaria base(false);
  const QString dados = base.Pasta() + "Dados/";
  Cria(dados + "ZEV003ES.FDB");
  DMPrincipal().EliminaBancosDaEmpresa("003");
  EXPECT_TRUE(QFile::exists(dados + "ZEV003ES.FDB"));
}

TEST(EliminaBancosDaEmpresa, CodigoForaDoPadraoNaoMontaCaminho) {
  TBaseTemporaria base(false);
  // A code that walks out of the company folder must not reach the main database.
  Cria(base.Pasta() + "Dados/ZEV.FDB");
  for (const char* codigo : {"/../../ZEV", "../", "", "$$$", "1234", "a b", "*"}) {
    DMPrincipal().EliminaBancosDaEmpresa(codigo);
    EXPECT_TRUE(QFile::exists(base.ArquivoPrincipal())) << codigo;
    EXPECT_TRUE(QFile::exists(base.Pasta() + "Dados/ZEV.FDB")) << codigo;
  }
}

}  // namespace
