#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Cp1252.h"
#include "foundation/Segredos.h"

namespace {

TEST(Segredos, CifraEDecifraSoComAMesmaChave) {
  const QByteArray chave = NovaChaveDeSegredos();
  const QString cifrado = CifraSegredo(chave, "senha do certificado ção");
  EXPECT_TRUE(cifrado.startsWith("v1:"));
  EXPECT_FALSE(cifrado.contains("senha"));
  EXPECT_EQ(DecifraSegredo(chave, cifrado).value_or("?"), "senha do certificado ção");
  // The same secret twice never gives the same text.
  EXPECT_NE(CifraSegredo(chave, "x"), CifraSegredo(chave, "x"));

  EXPECT_FALSE(DecifraSegredo(NovaChaveDeSegredos(), cifrado).has_value());
  QString alterado = cifrado;
  alterado[10] = alterado[10] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(DecifraSegredo(chave, alterado).has_value());
  EXPECT_FALSE(DecifraSegredo(chave, "texto em claro").has_value());
}

TEST(ConfiguracaoDaInstalacao, ArquivoNovoTemPadroesESoODonoLe) {
  QTemporaryDir pasta;
  TConfiguracaoDaInstalacao instalacao(pasta.path());
  const QString arquivo = TConfiguracaoDaInstalacao::NomeDoArquivo(pasta.path());
  EXPECT_EQ(QFile::permissions(arquivo) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                           QFile::WriteOther),
            QFile::Permissions());
  EXPECT_EQ(instalacao.UsuarioDoBanco(), "SYSDBA");
  EXPECT_EQ(instalacao.SenhaDoBanco(), "");
  EXPECT_EQ(instalacao.NomeDoPrimeiroUsuario(), "");
  EXPECT_EQ(instalacao.SenhaDoPrimeiroUsuario(), "");
  EXPECT_EQ(instalacao.NivelDoPrimeiroUsuario(), 0);
  EXPECT_TRUE(instalacao.UsuariosPrivilegiados().isEmpty());
}

TEST(ConfiguracaoDaInstalacao, SegredosFicamCifradosNoArquivo) {
  QTemporaryDir pasta;
  {
    TConfiguracaoDaInstalacao instalacao(pasta.path());
    instalacao.DefineSenhaDoBanco("masterkey");
  }
  QFile arquivo(TConfiguracaoDaInstalacao::NomeDoArquivo(pasta.path()));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_FALSE(arquivo.readAll().contains("masterkey"));
  EXPECT_EQ(TConfiguracaoDaInstalacao(pasta.path()).SenhaDoBanco(), "masterkey");
}

TEST(ConfiguracaoDaInstalacao, UsuariosPrivilegiadosComparamNomesCompletadosA10) {
  QTemporaryDir pasta;
  TConfiguracaoDaInstalacao instalacao(pasta.path());
  instalacao.DefineValor("Seguranca/UsuariosPrivilegiados", "ADMIN, SUPORTE");
  EXPECT_EQ(instalacao.UsuariosPrivilegiados(), (QStringList{"ADMIN", "SUPORTE"}));
  EXPECT_TRUE(instalacao.EhUsuarioPrivilegiado("ADMIN     "));
  EXPECT_TRUE(instalacao.EhUsuarioPrivilegiado("SUPORTE"));
  EXPECT_FALSE(instalacao.EhUsuarioPrivilegiado("admin"));
  EXPECT_FALSE(instalacao.EhUsuarioPrivilegiado("ADM"));
}

TEST(Cp1252, IdaEVoltaComOsCaracteresDoIntervalo80) {
  const QString texto = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ção ÁÉÍÓÚ ñ");
  const QByteArray bytes = ParaCp1252(texto);
  EXPECT_EQ(bytes.size(), texto.size());
  EXPECT_EQ(static_cast<unsigned char>(bytes.at(0)), 0x80);
  EXPECT_EQ(DeCp1252(bytes), texto);
  EXPECT_EQ(ParaCp1252(QString::fromUtf8("日")), QByteArray("?"));
}

}  // namespace
