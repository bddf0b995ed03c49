#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>

#include "BaseTemporaria.h"
#include "DialogosRoteirizados.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "EdicaoDeEnvio.h"

// The sending program and the tools' sending edition over an installation the
// main program made: they run, and the three databases end as they were.
namespace {

struct TSaida {
  int status;
  QString texto;
};

TSaida Roda(const QString& programa, const QStringList& argumentos) {
  QProcess processo;
  processo.setProcessChannelMode(QProcess::MergedChannels);
  processo.start(programa, argumentos);
  if (!processo.waitForFinished(180000)) {
    processo.kill();
    return {-1, "tempo esgotado"};
  }
  return {processo.exitCode(), QString::fromLocal8Bit(processo.readAll())};
}

QStringList Linhas(TConexao& conexao, const QString& sql) {
  QStringList linhas;
  for (TConsulta q = conexao.Executa(sql); q.next();) {
    QStringList colunas;
    for (int i = 0; i < q.record().count(); ++i) colunas << q.value(i).toString().trimmed();
    linhas << colunas.join('|');
  }
  return linhas;
}

// The schema (tables, columns and their kinds, indexes, triggers, generators)
// and the version row of a database file.
QStringList Metadados(const QString& arquivo) {
  TConexao conexao("metadados-" + arquivo);
  conexao.DefineBanco(arquivo);
  conexao.Conecta();
  QStringList m;
  m << Linhas(conexao,
              "SELECT RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_LENGTH, "
              "F.RDB$FIELD_SCALE, RF.RDB$NULL_FLAG FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
              "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0 "
              "ORDER BY 1, 2");
  m << Linhas(conexao, "SELECT RDB$INDEX_NAME, RDB$RELATION_NAME FROM RDB$INDICES "
                       "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
  m << Linhas(conexao, "SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
  m << Linhas(conexao, "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                       "ORDER BY 1");
  m << Linhas(conexao, "SELECT VERSAOBD, DATA FROM VERSAODOBANCODADOS");
  conexao.Desconecta();
  return m;
}

QStringList Arquivos(const QString& pasta) {
  QStringList lista;
  QDirIterator it(pasta, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) lista << QDir(pasta).relativeFilePath(it.next());
  lista.sort();
  return lista;
}

void Executa(const QString& arquivo, const QString& sql) {
  TConexao conexao("altera-" + arquivo);
  conexao.DefineBanco(arquivo);
  conexao.Conecta();
  conexao.Executa(sql);
  conexao.Desconecta();
}

// An installation as an office has it: made by zevdb, company 001 included,
// its main version row moved back a step.
struct TInstalacao {
  TInstalacao() {
    const TSaida criada = Roda(ZEVDB, {"criar-empresa", pasta.path(), "001", "PADARIA ESTRELA"});
    EXPECT_EQ(criada.status, 0) << criada.texto.toStdString();
    Executa(Principal(), "UPDATE VERSAODOBANCODADOS SET DATA = '2023-01-10'");
  }
  QString Principal() const { return pasta.filePath("ZEV.FDB"); }
  QString Empresa() const { return pasta.filePath("Dados/ZEV001.FDB"); }
  QString ESocial() const { return pasta.filePath("Dados/ZEV001ES.FDB"); }
  QTemporaryDir pasta;
};

TEST(ProgramaDeEnvio, AjudaComoADoPrincipalSemEscreverNada) {
  QTemporaryDir pasta;
  const TSaida saida = Roda(ZEV800AESOCIAL, {"--help", pasta.path()});
  EXPECT_EQ(saida.status, 0);
  EXPECT_TRUE(saida.texto.startsWith("uso: zev800aeSocial ")) << saida.texto.toStdString();
  EXPECT_TRUE(saida.texto.contains("/SERVIDOR=")) << saida.texto.toStdString();
  EXPECT_TRUE(Arquivos(pasta.path()).isEmpty());
}

// Left at the login for a while, then ended by a service manager's signal:
// status 0, its window state kept under its own name, the databases untouched.
TEST(ProgramaDeEnvio, AbreAInstalacaoSemMudarOsBancosEGuardaSeuEstadoComSeuNome) {
  TInstalacao instalacao;
  const QStringList antes[] = {Metadados(instalacao.Principal()), Metadados(instalacao.Empresa()),
                               Metadados(instalacao.ESocial())};
  const QStringList arquivosAntes = Arquivos(instalacao.pasta.path());
  QTemporaryDir configuracao;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("QT_QPA_PLATFORM", "offscreen");
  ambiente.insert("XDG_CONFIG_HOME", configuracao.path());
  ambiente.insert("BRISCA_AVISA_PRONTO", "1");
  QProcess processo;
  processo.setProcessEnvironment(ambiente);
  processo.start(ZEV800AESOCIAL, {instalacao.pasta.path()});
  ASSERT_TRUE(processo.waitForStarted());
  QByteArray lido;
  while (!lido.contains("pronto\n")) {
    ASSERT_TRUE(processo.state() == QProcess::Running && processo.waitForReadyRead(120000))
        << processo.readAllStandardError().toStdString();
    lido += processo.readAllStandardOutput();
  }
  // Waiting for its user, it stays.
  EXPECT_FALSE(processo.waitForFinished(5000));
  ASSERT_EQ(::kill(static_cast<pid_t>(processo.processId()), SIGTERM), 0);
  ASSERT_TRUE(processo.waitForFinished(60000));
  EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();

  const QString proprio = configuracao.filePath("Brisca/zev800aeSocial/Registro.ini");
  ASSERT_TRUE(QFile::exists(proprio));
  EXPECT_FALSE(QSettings(proprio, QSettings::IniFormat).value("Tovan/WindowState").toString().isEmpty());
  EXPECT_FALSE(QFile::exists(configuracao.filePath("Brisca/zev800a/Registro.ini")));
  EXPECT_EQ(Metadados(instalacao.Principal()), antes[0]);
  EXPECT_EQ(Metadados(instalacao.Empresa()), antes[1]);
  EXPECT_EQ(Metadados(instalacao.ESocial()), antes[2]);
  EXPECT_EQ(Arquivos(instalacao.pasta.path()), arquivosAntes);
}

// zevdb opens a company as the sending program does: the catalogue follows
// the main one (an event only the company has stays), and nothing else moves,
// older version rows included.
TEST(ProgramaDeEnvio, AberturaDaEmpresaPelaEdicaoDeEnvio) {
  TInstalacao instalacao;
  Executa(instalacao.Empresa(), "UPDATE VERSAODOBANCODADOS SET DATA = '2022-05-01'");
  Executa(instalacao.ESocial(), "UPDATE VERSAODOBANCODADOS SET DATA = '2022-05-01'");
  Executa(instalacao.Empresa(),
          "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, DIGITADOR) VALUES (900001, '555', "
          "'SO DA EMPRESA', 'P', 'MARIA')");
  Executa(instalacao.Empresa(), "UPDATE EVENTOS SET DESCRICAO = 'MUDADO NA EMPRESA' WHERE CODIGO = '810'");
  const QStringList antes[] = {Metadados(instalacao.Principal()), Metadados(instalacao.Empresa()),
                               Metadados(instalacao.ESocial())};

  const TSaida saida =
      Roda(ZEVDB, {"abrir-empresa", instalacao.pasta.path(), "001", "--edicao", "envio"});
  ASSERT_EQ(saida.status, 0) << saida.texto.toStdString();
  EXPECT_TRUE(saida.texto.contains(instalacao.Empresa())) << saida.texto.toStdString();
  EXPECT_EQ(Metadados(instalacao.Principal()), antes[0]);
  EXPECT_EQ(Metadados(instalacao.Empresa()), antes[1]);
  EXPECT_EQ(Metadados(instalacao.ESocial()), antes[2]);

  TConexao principal("envio-principal");
  principal.DefineBanco(instalacao.Principal());
  principal.Conecta();
  TConexao empresa("envio-empresa");
  empresa.DefineBanco(instalacao.Empresa());
  empresa.Conecta();
  const QString catalogo = "SELECT IDEVENTO, CODIGO, DESCRICAO FROM EVENTOS WHERE IDEVENTO <> 900001 ORDER BY 1";
  EXPECT_EQ(Linhas(empresa, catalogo), Linhas(principal, catalogo));
  EXPECT_EQ(Linhas(empresa, "SELECT DESCRICAO, DIGITADOR FROM EVENTOS WHERE CODIGO = '555'"),
            QStringList{"SO DA EMPRESA|MARIA"});
  EXPECT_EQ(Linhas(empresa, "SELECT DIGITADOR FROM EVENTOS WHERE CODIGO = '810'"), QStringList{"IMPORTADO"});
}

TEST(ProgramaDeEnvio, EmpresaDaListaSemArquivosNaoAbreENadaECriado) {
  TInstalacao instalacao;
  ASSERT_TRUE(QFile::remove(instalacao.Empresa()));
  ASSERT_TRUE(QFile::remove(instalacao.ESocial()));
  const QStringList arquivosAntes = Arquivos(instalacao.pasta.path());
  const TSaida saida =
      Roda(ZEVDB, {"abrir-empresa", instalacao.pasta.path(), "001", "--edicao", "envio"});
  EXPECT_EQ(saida.status, 1);
  EXPECT_TRUE(saida.texto.contains("MENSAGEM: Banco de dados não existe")) << saida.texto.toStdString();
  EXPECT_TRUE(saida.texto.contains("MENSAGEM: Erro: Não foi possível realizar a conexão com o BD " +
                                   instalacao.Empresa()))
      << saida.texto.toStdString();
  EXPECT_EQ(Arquivos(instalacao.pasta.path()), arquivosAntes);
}

TEST(ProgramaDeEnvio, PastaSemInstalacaoEncerraSemGanharArquivoNenhum) {
  TEdicaoDeEnvio envio;
  TDialogosRoteirizados dialogos;
  QTemporaryDir pasta;
  CriaDMPrincipal();
  EXPECT_FALSE(IniciaBancoPrincipal({pasta.path()}, QDir::currentPath()));
  DestroiDMPrincipal();
  ASSERT_EQ(dialogos.Mensagens.size(), 1);
  EXPECT_TRUE(dialogos.Mensagens.first().startsWith("Erro: Não foi possível realizar a conexão com o BD " +
                                                    QDir(pasta.path()).filePath("ZEV.FDB")))
      << dialogos.Mensagens.first().toStdString();
  EXPECT_TRUE(Arquivos(pasta.path()).isEmpty()) << Arquivos(pasta.path()).join(' ').toStdString();
}

// A key asked with the names in lower case comes from the one counter of the
// table: two stations never get the same key.
TEST(ProgramaDeEnvio, GeraIDEmMinusculasUsaOContadorDaTabela) {
  TEdicaoDeEnvio envio;
  TBaseTemporaria base;
  const qint64 primeira = DMPrincipal().GeraID("cadusuario", "idusr");
  const qint64 segunda = DMPrincipal().GeraID("CADUSUARIO", "IDUSR");
  EXPECT_EQ(segunda, primeira + 1);
  EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM GERAID WHERE UPPER(TABELA) = 'CADUSUARIO'"), QStringList{"1"});
}

}  // namespace
