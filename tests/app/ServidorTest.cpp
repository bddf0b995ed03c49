#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <cstdio>

#include "DialogosRoteirizados.h"
#include "ProcessoFilho.h"
#include "ServidorFirebird.h"
#include "datamodules/ControleDeLogin.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ConstrutorDeBancos.h"
#include "database/GeradorDeID.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"

namespace {

const QString& kSenha = TServidorFirebird::kSenha;

int PedeChavesPeloServidor(const QStringList& args) {
  TConexao conexao("servidor-" + QUuid::createUuid().toString());
  conexao.DefineBanco(args.at(0));
  conexao.DefineCredenciais("SYSDBA", kSenha);
  conexao.Conecta();
  AvisaProntoEEsperaLargada();
  for (int i = 0; i < 100; ++i) {
    TTransacao transacao(conexao);
    std::printf("%lld\n", static_cast<long long>(GeraID(conexao, "ESTADOS", "IDESTADO")));
    transacao.Confirma();
  }
  return 0;
}

const bool registrado = (RegistraProcessoFilho("pede-chaves-pelo-servidor", PedeChavesPeloServidor), true);

TEST(ModoServidor, CriaEntraEDoisProgramasTomamChavesPeloServidor) {
  TServidorFirebird servidor;
  ASSERT_TRUE(servidor.Pronto()) << servidor.Estado().toStdString();
  QTemporaryDir pasta;
  TConfiguracaoDaInstalacao(pasta.path()).DefineSenhaDoBanco(kSenha);

  QProcess zevdb;
  zevdb.setProcessChannelMode(QProcess::MergedChannels);
  zevdb.start(ZEVDB, {"criar-principal", pasta.path(), servidor.Parametro()});
  ASSERT_TRUE(zevdb.waitForFinished(180000));
  ASSERT_EQ(zevdb.exitCode(), 0) << zevdb.readAll().toStdString();
  ASSERT_TRUE(QFile::exists(ArquivoPrincipalDe(pasta.path())));

  {
    TDialogosRoteirizados dialogos;
    NomeDaConfiguracao.clear();
    CriaDMPrincipal();
    ASSERT_TRUE(IniciaBancoPrincipal({pasta.path(), servidor.Parametro()}, QDir::currentPath()))
        << dialogos.Mensagens.join('\n').toStdString();
    EXPECT_EQ(DMPrincipal().ConnectionPrincipal().Banco(), servidor.Prefixo() + ArquivoPrincipalDe(pasta.path()));
    TControleDeLogin login;
    ASSERT_EQ(login.Mostra(), TPassoDoLogin::FocaNome);
    EXPECT_EQ(login.Confirma("", "", QDate(2024, 3, 15)), TPassoDoLogin::Fecha);
    EXPECT_TRUE(login.Sucesso());
    login.Fecha();
    DestroiDMPrincipal();
  }

  const QString banco = servidor.Prefixo() + ArquivoPrincipalDe(pasta.path());
  std::vector<std::unique_ptr<TProcessoFilho>> programas;
  for (int i = 0; i < 2; ++i)
    programas.push_back(std::make_unique<TProcessoFilho>("pede-chaves-pelo-servidor", QStringList{banco}));
  ASSERT_TRUE(LargaJuntos(programas));
  const TResultadoDoFilho ra = programas[0]->Espera();
  const TResultadoDoFilho rb = programas[1]->Espera();
  ASSERT_EQ(ra.status, 0);
  ASSERT_EQ(rb.status, 0);
  const QStringList chaves = (ra.saida + rb.saida).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(chaves.size(), 200);
  EXPECT_EQ(QSet<QString>(chaves.begin(), chaves.end()).size(), 200);
}

}  // namespace
