#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <functional>

#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Cp1252.h"
#include "foundation/Segredos.h"
#include "foundation/Textos.h"

namespace {

TEST(Segredos, CifraEDecifraSoComAMesmaChaveNoMesmoLugar) {
  const QByteArray chave = NovaChaveDeSegredos();
  const QString lugar = "Certificado/Senha";
  const QString cifrado = CifraSegredo(chave, "senha do certificado ção", lugar);
  EXPECT_TRUE(cifrado.startsWith("v2:"));
  EXPECT_TRUE(PareceSegredoCifrado(cifrado));
  EXPECT_FALSE(cifrado.contains("senha"));
  EXPECT_EQ(DecifraSegredo(chave, cifrado, lugar).value_or("?"), "senha do certificado ção");
  // The same secret twice never gives the same text.
  EXPECT_NE(CifraSegredo(chave, "x", lugar), CifraSegredo(chave, "x", lugar));

  EXPECT_FALSE(DecifraSegredo(NovaChaveDeSegredos(), cifrado, lugar).has_value());
  // Moved to another setting, it does not open.
  EXPECT_FALSE(DecifraSegredo(chave, cifrado, "BancoDeDados/Senha").has_value());
  QString alterado = cifrado;
  alterado[10] = alterado[10] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(DecifraSegredo(chave, alterado, lugar).has_value());
  EXPECT_FALSE(DecifraSegredo(chave, "texto em claro", lugar).has_value());
  EXPECT_FALSE(PareceSegredoCifrado("segredo"));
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

QString Arquivo(const QTemporaryDir& pasta) { return TConfiguracaoDaInstalacao::NomeDoArquivo(pasta.path()); }

// An edit of the same size within the same clock tick looks unchanged to the
// settings cache of this process ("Nivel=0" -> "Nivel=5"), so the edit also
// moves the file's time, as a hand edit between two starts always does.
void Escreve(const QString& arquivo, const QByteArray& conteudo) {
  QFile f(arquivo);
  const QDateTime antes = QFileInfo(arquivo).lastModified();
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(conteudo);
  ASSERT_TRUE(f.flush());
  ASSERT_TRUE(f.setFileTime(antes.addSecs(2), QFileDevice::FileModificationTime));
}

QByteArray Le(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ErroAoLer(const QTemporaryDir& pasta) {
  try {
    TConfiguracaoDaInstalacao instalacao(pasta.path());
  } catch (const std::exception& erro) {
    return QString::fromUtf8(erro.what());
  }
  return QString();
}

TEST(ConfiguracaoDaInstalacao, NasceComModo0600SemPassarPorOutro) {
  // A permissive umask would show any moment at 0644 in the final mode.
  const mode_t anterior = ::umask(0);
  QTemporaryDir pasta;
  TConfiguracaoDaInstalacao instalacao(pasta.path());
  ::umask(anterior);
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(Arquivo(pasta)).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ZEVInstalacao.ini"});
}

TEST(ConfiguracaoDaInstalacao, SenhaEmClaroDoAdministradorECifradaNoLugar) {
  QTemporaryDir pasta;
  { TConfiguracaoDaInstalacao criada(pasta.path()); }
  QByteArray conteudo = Le(Arquivo(pasta));
  conteudo.replace("[PrimeiroUsuario]\nNome=\nSenha=", "[PrimeiroUsuario]\nNome=MARIA\nSenha=segredo");
  Escreve(Arquivo(pasta), conteudo);
  ASSERT_TRUE(Le(Arquivo(pasta)).contains("segredo"));

  TConfiguracaoDaInstalacao instalacao(pasta.path());
  EXPECT_FALSE(Le(Arquivo(pasta)).contains("segredo"));
  EXPECT_EQ(instalacao.SenhaDoPrimeiroUsuario(), "segredo");
  EXPECT_EQ(TConfiguracaoDaInstalacao(pasta.path()).SenhaDoPrimeiroUsuario(), "segredo");
}

TEST(ConfiguracaoDaInstalacao, ValoresRuinsParamOInicioNomeandoArquivoEChave) {
  struct Caso {
    const char* nome;
    std::function<void(const QString& arquivo)> estraga;
    const char* chave;
  };
  const Caso casos[] = {
      {"chave danificada",
       [](const QString& a) {
         QByteArray c = Le(a);
         c.replace("ChaveDeSegredos=", "ChaveDeSegredos=zz");
         Escreve(a, c);
       },
       "Seguranca/ChaveDeSegredos"},
      {"valor que não decifra",
       [](const QString& a) {
         QByteArray c = Le(a);
         c.replace("[BancoDeDados]\nUsuario=SYSDBA\nSenha=", "[BancoDeDados]\nUsuario=SYSDBA\nSenha=v2:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
         Escreve(a, c);
       },
       "BancoDeDados/Senha"},
      {"valor cifrado trazido de outra chave",
       [](const QString& a) {
         TConfiguracaoDaInstalacao(QFileInfo(a).path()).DefineSenhaDoBanco("masterkey");
         QSettings ini(a, QSettings::IniFormat);
         ini.setValue("PrimeiroUsuario/Senha", ini.value("BancoDeDados/Senha"));
       },
       "PrimeiroUsuario/Senha"},
      {"nível 5",
       [](const QString& a) {
         QByteArray c = Le(a);
         c.replace("Nivel=0", "Nivel=5");
         Escreve(a, c);
       },
       "PrimeiroUsuario/Nivel"},
      {"nível em texto",
       [](const QString& a) {
         QByteArray c = Le(a);
         c.replace("Nivel=0", "Nivel=dono");
         Escreve(a, c);
       },
       "PrimeiroUsuario/Nivel"},
      {"nome maior que o cadastro de usuários",
       [](const QString& a) {
         QByteArray c = Le(a);
         c.replace("Nome=\n", "Nome=ADMINISTRADOR\n");
         Escreve(a, c);
       },
       "PrimeiroUsuario/Nome"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    QTemporaryDir pasta;
    { TConfiguracaoDaInstalacao criada(pasta.path()); }
    caso.estraga(Arquivo(pasta));
    const QByteArray antes = Le(Arquivo(pasta));
    const QString erro = ErroAoLer(pasta);
    EXPECT_TRUE(erro.contains(Arquivo(pasta))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(caso.chave)) << erro.toStdString();
    // Nothing is "repaired" on the way.
    EXPECT_EQ(Le(Arquivo(pasta)), antes);
  }
}

TEST(ConfiguracaoDaInstalacao, LinkSimbolicoNoLugarDoArquivoERecusado) {
  QTemporaryDir pasta;
  QTemporaryDir outra;
  { TConfiguracaoDaInstalacao criada(outra.path()); }
  ASSERT_TRUE(QFile::link(Arquivo(outra), Arquivo(pasta)));
  EXPECT_TRUE(ErroAoLer(pasta).contains("link simbólico"));
  // A link to nowhere would otherwise be followed and created.
  QTemporaryDir vazia;
  ASSERT_TRUE(QFile::link(vazia.path() + "/nao-existe.ini", Arquivo(vazia)));
  EXPECT_TRUE(ErroAoLer(vazia).contains("link simbólico"));
  EXPECT_FALSE(QFile::exists(vazia.path() + "/nao-existe.ini"));
}

}  // namespace
