#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

#include "BaseTemporaria.h"
#include "DialogosRoteirizados.h"
#include "ProcessoFilho.h"
#include "datamodules/ControleDeLogin.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ConstrutorDeBancos.h"
#include "database/FirebirdEmbutido.h"
#include "database/TabelasDeCodigos.h"
#include "database/VersaoDoBanco.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/PontoDeFalha.h"

namespace {

// What a database is, for comparing two builds: version, every column with
// its type, and the row count of every table.
QStringList Retrato(const QString& arquivo) {
  TConexao c("retrato-" + QUuid::createUuid().toString());
  c.DefineBanco(arquivo);
  c.Conecta();
  QStringList retrato;
  try {
    retrato << LeChaveDeVersao(c);
  } catch (const EErroDeBanco&) {
    retrato << "sem tabela de versão";
  }
  TConsulta colunas = c.Executa(
      "SELECT TRIM(r.RDB$RELATION_NAME) || '.' || TRIM(r.RDB$FIELD_NAME) || ':' || f.RDB$FIELD_TYPE || '/' || "
      "COALESCE(f.RDB$CHARACTER_LENGTH, 0) || '/' || COALESCE(f.RDB$FIELD_SCALE, 0) "
      "FROM RDB$RELATION_FIELDS r JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
      "WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
  QStringList tabelas;
  while (colunas.next()) {
    retrato << colunas.value(0).toString();
    const QString tabela = colunas.value(0).toString().section('.', 0, 0);
    if (!tabelas.contains(tabela)) tabelas << tabela;
  }
  for (const QString& tabela : tabelas)
    retrato << tabela + "=" + c.Valor("SELECT COUNT(*) FROM " + tabela).toString();
  retrato << c.Valor("SELECT LIST(IDUSR || '|' || COALESCE(NMEUSR, '') || '|' || NHAUSR || '|' || NVLUSR) "
                     "FROM CADUSUARIO")
                 .toString();
  return retrato;
}

// A start of the program on `pasta`, up to the login.
bool Inicia(const QString& pasta) {
  NomeDaConfiguracao.clear();
  CriaDMPrincipal();
  const bool ok = IniciaBancoPrincipal({pasta}, QDir::currentPath());
  DestroiDMPrincipal();
  return ok;
}

int IniciaAteOLogin(const QStringList& args) {
  TDialogosRoteirizados dialogos;
  // The four start together.
  AvisaProntoEEsperaLargada();
  const bool ok = Inicia(args.at(0));
  for (const QString& m : dialogos.Mensagens) std::fprintf(stderr, "%s\n", qPrintable(m));
  return ok ? 0 : 1;
}

const bool registrado = (RegistraProcessoFilho("inicia-ate-o-login", IniciaAteOLogin), true);

QStringList Conteudo(const QString& pasta) {
  return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(CriacaoDaBase, MorteEmQualquerEscritaDeixaABaseInteiraOuNenhuma) {
  TDialogosRoteirizados dialogos;
  QTemporaryDir limpa;
  const long antes = PontosDeFalhaPassados();
  ASSERT_TRUE(Inicia(limpa.path()));
  const long pontos = PontosDeFalhaPassados() - antes;
  ASSERT_GT(pontos, 20);
  const QStringList referencia = Retrato(ArquivoPrincipalDe(limpa.path()));

  // Spread over the whole build, the first and last writes and the rename included.
  QList<long> mortes{1, 2, pontos - 2, pontos - 1, pontos};
  for (int i = 1; i <= 10; ++i) mortes << 2 + i * (pontos - 4) / 11;
  // Each killed build has a folder of its own: five are killed at a time.
  // Each also runs the engine in a root of its own: a build killed while it
  // held the engine's shared lock table would leave the others waiting on it
  // for good. No two of them open one file, so nothing needs their locks.
  std::vector<std::unique_ptr<QTemporaryDir>> pastas;
  std::vector<std::unique_ptr<QTemporaryDir>> motores;
  for (qsizetype primeira = 0; primeira < mortes.size(); primeira += 5) {
    std::vector<std::unique_ptr<QProcess>> zevdbs;
    for (qsizetype i = primeira; i < std::min(primeira + 5, mortes.size()); ++i) {
      pastas.push_back(std::make_unique<QTemporaryDir>());
      motores.push_back(std::make_unique<QTemporaryDir>());
      auto& zevdb = zevdbs.emplace_back(std::make_unique<QProcess>());
      QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
      ambiente.insert("BRISCA_MORRE_NO_PONTO", QString::number(mortes.at(i)));
      ambiente.insert("BRISCA_FIREBIRD_ROOT", motores.back()->path());
      zevdb->setProcessEnvironment(ambiente);
      zevdb->start(ZEVDB, {"criar-principal", pastas.back()->path()});
    }
    for (size_t i = 0; i < zevdbs.size(); ++i) {
      SCOPED_TRACE(mortes.at(primeira + qsizetype(i)));
      ASSERT_TRUE(zevdbs[i]->waitForFinished(120000));
      ASSERT_EQ(zevdbs[i]->exitStatus(), QProcess::CrashExit);
    }
  }
  for (qsizetype i = 0; i < mortes.size(); ++i) {
    SCOPED_TRACE(mortes.at(i));
    const QTemporaryDir& pasta = *pastas[size_t(i)];
    const bool publicada = QFile::exists(ArquivoPrincipalDe(pasta.path()));

    dialogos.Limpa();
    ASSERT_TRUE(Inicia(pasta.path())) << dialogos.Mensagens.join('\n').toStdString() << " publicada " << publicada;
    EXPECT_EQ(Retrato(ArquivoPrincipalDe(pasta.path())), referencia);
    EXPECT_FALSE(QFile::exists(BasePrincipalEmConstrucao(pasta.path())));
  }
}

// Twenty rounds of four starts racing to build the base, ten a case: each
// case stays well within a case's time on a busy machine.
void QuatroIniciosJuntosNumaPastaVazia(int primeira, int ultima) {
  for (int rodada = primeira; rodada <= ultima; ++rodada) {
    SCOPED_TRACE(rodada);
    QTemporaryDir raiz;
    const QString pasta = raiz.filePath("base");
    std::vector<std::unique_ptr<TProcessoFilho>> inicios;
    for (int i = 0; i < 4; ++i) inicios.push_back(std::make_unique<TProcessoFilho>("inicia-ate-o-login", QStringList{pasta}));
    ASSERT_TRUE(LargaJuntos(inicios));
    for (auto& inicio : inicios) {
      const TResultadoDoFilho resultado = inicio->Espera();
      EXPECT_EQ(resultado.status, 0) << resultado.saida.toStdString();
    }
    // The code tables come along, each whole and once.
    QStringList esperado = TabelasDeCodigosDoPrograma() << "ZEV.FDB" << "ZEV.FDB.trava" << "ZEVInstalacao.ini"
                                                  << "ZEVChaveDeSegredos.ini";
    esperado.sort();
    EXPECT_EQ(Conteudo(pasta), esperado);
  }
}

TEST(CriacaoDaBase, QuatroIniciosJuntosNumaPastaVaziaChegamTodosAoLogin) { QuatroIniciosJuntosNumaPastaVazia(0, 9); }

TEST(CriacaoDaBase, QuatroIniciosJuntosNumaPastaVaziaChegamTodosAoLoginDeNovo) {
  QuatroIniciosJuntosNumaPastaVazia(10, 19);
}

// Stations started together on a database of the old generation: one
// upgrades it while the others wait, then every one reaches the login.
TEST(CriacaoDaBase, QuatroIniciosJuntosNumaBaseAntigaChegamTodosAoLogin) {
  for (int rodada = 0; rodada < 3; ++rodada) {
    SCOPED_TRACE(rodada);
    QTemporaryDir pasta;
    ASSERT_TRUE(QFile::copy(TConfiguracaoDaInstalacao::NomeDoArquivo(QFileInfo(ModeloDoBancoPrincipal()).path()),
                            TConfiguracaoDaInstalacao::NomeDoArquivo(pasta.path())));
    {
      TDialogosRoteirizados silencio;
      ASSERT_TRUE(CriaBasePrincipal(pasta.path(), TVersaoDaBase::Inicial));
    }
    std::vector<std::unique_ptr<TProcessoFilho>> inicios;
    for (int i = 0; i < 4; ++i)
      inicios.push_back(std::make_unique<TProcessoFilho>("inicia-ate-o-login", QStringList{pasta.path()}));
    ASSERT_TRUE(LargaJuntos(inicios));
    for (auto& inicio : inicios) {
      const TResultadoDoFilho resultado = inicio->Espera();
      EXPECT_EQ(resultado.status, 0) << resultado.saida.toStdString();
    }
    EXPECT_EQ(Retrato(ArquivoPrincipalDe(pasta.path())).first(), Retrato(ModeloDoBancoPrincipal()).first());
  }
}

// What the first start cannot use is refused in Portuguese before anything
// is built: a first user the users' register cannot keep, a ZEV.FDB that is
// no database (not taken for a failing disk).
TEST(CriacaoDaBase, PrimeiroUsuarioLongoOuArquivoQueNaoEhBancoSaoRecusados) {
  TDialogosRoteirizados dialogos;
  QTemporaryDir longo;
  TConfiguracaoDaInstalacao(longo.path()).DefineValor("PrimeiroUsuario/Nome", "ADMINISTRADOR");
  EXPECT_FALSE(Inicia(longo.path()));
  ASSERT_EQ(dialogos.Mensagens.size(), 1);
  EXPECT_TRUE(dialogos.Mensagens.first().contains("PrimeiroUsuario/Nome")) << dialogos.Mensagens.first().toStdString();
  EXPECT_FALSE(QFile::exists(ArquivoPrincipalDe(longo.path())));

  dialogos.Limpa();
  QTemporaryDir texto;
  QFile arquivo(ArquivoPrincipalDe(texto.path()));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("nome;salario\nMARIA;1500\n");
  arquivo.close();
  EXPECT_FALSE(Inicia(texto.path()));
  ASSERT_EQ(dialogos.Mensagens.size(), 1);
  EXPECT_TRUE(dialogos.Mensagens.first().contains("não é um banco de dados")) << dialogos.Mensagens.first().toStdString();
  EXPECT_FALSE(dialogos.Mensagens.first().contains("disco")) << dialogos.Mensagens.first().toStdString();
}

TEST(CriacaoDaBase, BaseSemVersaoOuSemUsuarioEhRecusadaSemConserto) {
  for (const char* falta : {"DELETE FROM VERSAODOBANCODADOS", "DELETE FROM CADUSUARIO", "DROP TABLE VERSAODOBANCODADOS"}) {
    SCOPED_TRACE(falta);
    QTemporaryDir pasta;
    ASSERT_TRUE(QFile::copy(ModeloDoBancoPrincipal(), ArquivoPrincipalDe(pasta.path())));
    QFile::setPermissions(ArquivoPrincipalDe(pasta.path()), QFile::ReadOwner | QFile::WriteOwner);
    {
      TConexao c("quebra");
      c.DefineBanco(ArquivoPrincipalDe(pasta.path()));
      c.Conecta();
      c.Executa(falta);
    }
    const QStringList antes = Retrato(ArquivoPrincipalDe(pasta.path()));
    TDialogosRoteirizados dialogos;
    EXPECT_FALSE(Inicia(pasta.path()));
    ASSERT_EQ(dialogos.Mensagens.size(), 1) << dialogos.Mensagens.join('\n').toStdString();
    EXPECT_TRUE(dialogos.Mensagens.first().contains(ArquivoPrincipalDe(pasta.path())));
    EXPECT_EQ(Retrato(ArquivoPrincipalDe(pasta.path())), antes);
  }
}

TEST(CriacaoDaBase, PastaComOutrosArquivosESemBancoEhRecusada) {
  QTemporaryDir pasta;
  QFile outro(pasta.filePath("planilha.xls"));
  ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
  outro.close();
  TDialogosRoteirizados dialogos;
  EXPECT_FALSE(Inicia(pasta.path()));
  ASSERT_EQ(dialogos.Mensagens.size(), 1);
  EXPECT_TRUE(dialogos.Mensagens.first().contains(pasta.path())) << dialogos.Mensagens.first().toStdString();
  EXPECT_TRUE(dialogos.Mensagens.first().contains("planilha.xls"));
  EXPECT_EQ(Conteudo(pasta.path()), QStringList{"planilha.xls"});

  // Only the settings an administrator prepared: a new installation goes there.
  QTemporaryDir preparada;
  TConfiguracaoDaInstalacao(preparada.path()).DefineValor("PrimeiroUsuario/Nome", "ADMIN");
  EXPECT_TRUE(Inicia(preparada.path())) << dialogos.Mensagens.join('\n').toStdString();
}

QByteArray Le(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CriacaoDaBase, PrimeiroUsuarioComSenhaEmClaroEntraComElaEOArquivoFicaSemEla) {
  TDialogosRoteirizados dialogos;
  QTemporaryDir pasta;
  const QString ini = TConfiguracaoDaInstalacao::NomeDoArquivo(pasta.path());
  {
    QFile arquivo(ini);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // As an administrator writes it before the first start, without a key.
    arquivo.write("[PrimeiroUsuario]\nNome=MARIA\nSenha=segredo\nNivel=1\n");
  }
  NomeDaConfiguracao.clear();
  CriaDMPrincipal();
  ASSERT_TRUE(IniciaBancoPrincipal({pasta.path()}, QDir::currentPath())) << dialogos.Mensagens.join('\n').toStdString();
  EXPECT_FALSE(Le(ini).contains("segredo"));
  TControleDeLogin login;
  ASSERT_EQ(login.Mostra(), TPassoDoLogin::FocaNome);
  EXPECT_EQ(login.Confirma("MARIA", "segredo", QDate(2024, 3, 15)), TPassoDoLogin::Fecha);
  EXPECT_TRUE(login.Sucesso());
  login.Fecha();
  EXPECT_EQ(NivelDoUsuario, 1);
  DestroiDMPrincipal();
}

TEST(CriacaoDaBase, ZevdbSenhaLeDaEntradaEGuardaCifrada) {
  QTemporaryDir pasta;
  QProcess zevdb;
  zevdb.start(ZEVDB, {"senha", pasta.path(), "BancoDeDados/Senha"});
  ASSERT_TRUE(zevdb.waitForStarted());
  zevdb.write("masterkey\n");
  zevdb.closeWriteChannel();
  ASSERT_TRUE(zevdb.waitForFinished(60000));
  EXPECT_EQ(zevdb.exitCode(), 0) << zevdb.readAllStandardError().toStdString();
  const QString ini = TConfiguracaoDaInstalacao::NomeDoArquivo(pasta.path());
  EXPECT_FALSE(Le(ini).contains("masterkey"));
  EXPECT_EQ(TConfiguracaoDaInstalacao(pasta.path()).SenhaDoBanco(), "masterkey");

  QProcess recusado;
  recusado.start(ZEVDB, {"senha", pasta.path(), "Seguranca/ChaveDeSegredos"});
  recusado.closeWriteChannel();
  ASSERT_TRUE(recusado.waitForFinished(60000));
  EXPECT_NE(recusado.exitCode(), 0);

  // Nothing on the input is no password: the one stored stays.
  QProcess vazio;
  vazio.start(ZEVDB, {"senha", pasta.path(), "BancoDeDados/Senha"});
  vazio.closeWriteChannel();
  ASSERT_TRUE(vazio.waitForFinished(60000));
  EXPECT_EQ(vazio.exitCode(), 1);
  EXPECT_TRUE(vazio.readAllStandardError().contains("nada foi gravado"));
  EXPECT_EQ(TConfiguracaoDaInstalacao(pasta.path()).SenhaDoBanco(), "masterkey");

  // Ctrl+C at the prompt, a password half typed: the tool gives up at once,
  // as on any failure, and the one stored stays.
  QProcess desistiu;
  desistiu.start(ZEVDB, {"senha", pasta.path(), "BancoDeDados/Senha"});
  ASSERT_TRUE(desistiu.waitForStarted());
  desistiu.write("outra");
  ASSERT_TRUE(desistiu.waitForBytesWritten(30000));
  while (desistiu.state() == QProcess::Running && !BloqueiaOSinal(desistiu.processId(), SIGINT)) QThread::msleep(5);
  ASSERT_EQ(::kill(static_cast<pid_t>(desistiu.processId()), SIGINT), 0);
  const bool terminou = desistiu.waitForFinished(60000);
  if (!terminou) desistiu.kill();
  ASSERT_TRUE(terminou) << "still waiting for the end of the line";
  EXPECT_EQ(desistiu.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(desistiu.exitCode(), 1);
  EXPECT_EQ(desistiu.readAllStandardError(), "zevdb: Erro: operação interrompida pelo sinal SIGINT\n");
  EXPECT_EQ(TConfiguracaoDaInstalacao(pasta.path()).SenhaDoBanco(), "masterkey");
}

TEST(CriacaoDaBase, PastaDasTravasFicaComOGrupoDaPastaBase) {
  TDialogosRoteirizados dialogos;
  QTemporaryDir pasta;
  ASSERT_TRUE(Inicia(pasta.path()));
  struct stat travas {};
  struct stat base {};
  ASSERT_EQ(::stat(QFile::encodeName(PastaDasTravas()).constData(), &travas), 0);
  ASSERT_EQ(::stat(QFile::encodeName(pasta.path()).constData(), &base), 0);
  EXPECT_EQ(travas.st_mode & 07777, 02770u);
  EXPECT_EQ(travas.st_gid, base.st_gid);
}

}  // namespace
