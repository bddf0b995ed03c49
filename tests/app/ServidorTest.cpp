#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QCoreApplication>
#include <QTableView>
#include <QTimer>
#include <QUuid>
#include <cstdio>
#include <utility>

#include "DialogosRoteirizados.h"
#include "ProcessoFilho.h"
#include "ServidorFirebird.h"
#include "datamodules/ControleDeLogin.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ConstrutorDeBancos.h"
#include "database/GeradorDeID.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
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

// A station on the server with a register open in its grid. Once ready it
// waits; the server gone meanwhile, it saves a row from the event loop, as a
// click would, lets the screen repaint, and closes as the user closes it.
// What reached the user is printed, one line each.
int EstacaoQuePerdeOServidor(const QStringList& args) {
  TDialogosRoteirizados dialogos;
  NomeDaConfiguracao.clear();
  CriaDMPrincipal();
  if (!IniciaBancoPrincipal({args.at(0), args.at(1)}, QDir::currentPath())) return 10;
  {
    TControleDeLogin login;
    login.Mostra();
    login.Confirma("", "", QDate(2024, 3, 15));
    login.Fecha();
  }
  if (!DMPrincipal().AbreTabelas()) return 11;
  TTabela& estados = DMPrincipal().TabelaCadUF();
  {
    TModeloDaTabela modelo(estados);
    QTableView grade;
    grade.setObjectName("GradeDosEstados");
    grade.setModel(&modelo);
    grade.show();
    QCoreApplication::processEvents();
    AvisaProntoEEsperaLargada();
    QTimer::singleShot(0, &grade, [&estados] {
      estados.Edita();
      estados.DefineValor("NOME", "ESTADO RENOMEADO");
      estados.Grava();
    });
    for (int i = 0; i < 20; ++i) {
      grade.viewport()->update();
      QCoreApplication::processEvents();
    }
    grade.close();
  }
  DestroiDMPrincipal();
  for (const auto& [titulo, linhas] : dialogos.Listas)
    std::printf("%s: %s\n", qPrintable(titulo), qPrintable(linhas.join(' ')));
  for (const QString& mensagem : dialogos.Mensagens) std::printf("%s\n", qPrintable(mensagem));
  return 0;
}

const bool registradaAEstacao = (RegistraProcessoFilho("estacao-que-perde-o-servidor", EstacaoQuePerdeOServidor), true);

// `zevdb criar-principal` of a new installation in `pasta` on the server,
// its settings holding the server's password: status and what it wrote.
std::pair<int, QString> CriaPrincipalNoServidor(const TServidorFirebird& servidor, const QString& pasta) {
  TConfiguracaoDaInstalacao(pasta).DefineSenhaDoBanco(kSenha);
  QProcess zevdb;
  zevdb.setProcessChannelMode(QProcess::MergedChannels);
  zevdb.start(ZEVDB, {"criar-principal", pasta, servidor.Parametro()});
  if (!zevdb.waitForFinished(180000)) return {-1, QStringLiteral("zevdb não terminou")};
  return {zevdb.exitStatus() == QProcess::NormalExit ? zevdb.exitCode() : -1, QString::fromUtf8(zevdb.readAll())};
}

TEST(ModoServidor, CriaEntraEDoisProgramasTomamChavesPeloServidor) {
  TServidorFirebird servidor;
  ASSERT_TRUE(servidor.Pronto()) << servidor.Estado().toStdString();
  QTemporaryDir pasta;
  const auto [status, saida] = CriaPrincipalNoServidor(servidor, pasta.path());
  ASSERT_EQ(status, 0) << saida.toStdString();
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

// The server stopped (its own shutdown, or killed) under a station that saves
// and shows a register: the station tells the user, in the data-error window
// and in Portuguese, and ends as it was closed, never by an abort; the row
// being saved is not in the database. A tool that meets no server says so
// as well, with status 1.
TEST(ModoServidor, ServidorQueParaSobUmaEstacaoEhMensagemNaoQueda) {
  for (const bool mata : {false, true}) {
    SCOPED_TRACE(mata ? "SIGKILL" : "SIGTERM");
    TServidorFirebird servidor;
    ASSERT_TRUE(servidor.Pronto()) << servidor.Estado().toStdString();
    QTemporaryDir pasta;
    const auto [status, saida] = CriaPrincipalNoServidor(servidor, pasta.path());
    ASSERT_EQ(status, 0) << saida.toStdString();

    TProcessoFilho estacao("estacao-que-perde-o-servidor", {pasta.path(), servidor.Parametro()});
    ASSERT_TRUE(estacao.EsperaPronto());
    servidor.Para(mata);
    estacao.Larga();
    const TResultadoDoFilho resultado = estacao.Espera();
    EXPECT_EQ(resultado.status, 0) << resultado.saida.toStdString();
    EXPECT_TRUE(resultado.saida.contains("Erro Nos Dados - ")) << resultado.saida.toStdString();
    EXPECT_TRUE(resultado.saida.contains("A conexão com o servidor do banco de dados foi perdida"))
        << resultado.saida.toStdString();

    TConexao arquivo("depois-do-servidor");
    arquivo.DefineBanco(ArquivoPrincipalDe(pasta.path()));
    arquivo.DefineCredenciais("SYSDBA", kSenha);
    arquivo.Conecta();
    EXPECT_EQ(arquivo.Valor("SELECT COUNT(*) FROM ESTADOS WHERE NOME = 'ESTADO RENOMEADO'").toInt(), 0);
    arquivo.Desconecta();

    // A tool that finds no server ends with status 1 and the same words.
    QTemporaryDir outra;
    const auto [statusSemServidor, erros] = CriaPrincipalNoServidor(servidor, outra.path());
    EXPECT_EQ(statusSemServidor, 1) << erros.toStdString();
    EXPECT_TRUE(erros.contains("A conexão com o servidor do banco de dados foi perdida ou não pôde ser feita"))
        << erros.toStdString();
  }
}

}  // namespace
