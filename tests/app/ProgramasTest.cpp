#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "BaseTemporaria.h"
#include "database/Conexao.h"

namespace {

struct Saida {
  int status;
  QString texto;
};

Saida Roda(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& ambiente) {
  QProcess processo;
  processo.setProcessEnvironment(ambiente);
  processo.setProcessChannelMode(QProcess::MergedChannels);
  processo.start(programa, argumentos);
  if (!processo.waitForFinished(120000)) {
    processo.kill();
    return {-1, "tempo esgotado"};
  }
  return {processo.exitCode(), QString::fromLocal8Bit(processo.readAll())};
}

TEST(Zevdb, CriarPrincipalFazOBancoComSuasTabelas) {
  QTemporaryDir pasta;
  const Saida saida = Roda(ZEVDB, {"criar-principal", pasta.path()}, QProcessEnvironment::systemEnvironment());
  ASSERT_EQ(saida.status, 0) << saida.texto.toStdString();
  TConexao conexao("zevdb");
  conexao.DefineBanco(pasta.filePath("ZEV.FDB"));
  conexao.Conecta();
  EXPECT_EQ(conexao.Valor("SELECT COUNT(*) FROM VERSAODOBANCODADOS").toInt(), 1);
  EXPECT_EQ(conexao.Valor("SELECT NHAUSR FROM CADUSUARIO WHERE IDUSR = 1 AND TRIM(COALESCE(NMEUSR, '')) = ''"),
            "7BC1BE694E088FB0BD327C16548C09EF");
  conexao.Desconecta();

  const Saida outra = Roda(ZEVDB, {"criar-principal", pasta.path()}, QProcessEnvironment::systemEnvironment());
  EXPECT_NE(outra.status, 0);
  EXPECT_TRUE(outra.texto.contains("já existe")) << outra.texto.toStdString();
}

TEST(Zev800a, SemTelaAvisaNumaLinhaESai) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(nome);
  QTemporaryDir pasta;
  const Saida saida = Roda(ZEV800A, {pasta.path()}, ambiente);
  EXPECT_NE(saida.status, 0);
  EXPECT_EQ(saida.texto.trimmed().count('\n'), 0) << saida.texto.toStdString();
  EXPECT_TRUE(saida.texto.contains("tela")) << saida.texto.toStdString();
  EXPECT_FALSE(QFile::exists(pasta.filePath("ZEV.FDB")));
}

// The program's own settings and remembered values stay in a folder of the test.
QProcessEnvironment AmbienteDoPrograma(const QTemporaryDir& configuracao) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("QT_QPA_PLATFORM", "offscreen");
  ambiente.insert("XDG_CONFIG_HOME", configuracao.path());
  return ambiente;
}

QStringList VersaoDe(const QString& arquivo) {
  TConexao conexao("versao-" + arquivo);
  conexao.DefineBanco(arquivo);
  conexao.Conecta();
  QStringList versao;
  for (TConsulta q = conexao.Executa("SELECT VERSAOBD, DATA FROM VERSAODOBANCODADOS"); q.next();)
    versao << q.value(0).toString() << q.value(1).toString();
  return versao;
}

// Started as a user starts it, left at the login, then ended by the signals a
// terminal, a session's end and a service manager send.
TEST(Zev800a, SinalDeTerminoEncerraComoOFechamentoDaJanela) {
  for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sinal);
    TBaseTemporaria base(false);
    QTemporaryDir configuracao;
    QProcess processo;
    processo.setProcessEnvironment(AmbienteDoPrograma(configuracao));
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(ZEV800A, {base.Pasta()});
    ASSERT_TRUE(processo.waitForStarted());
    EXPECT_FALSE(processo.waitForFinished(3000)) << processo.readAll().toStdString();

    QElapsedTimer tempo;
    tempo.start();
    ASSERT_EQ(::kill(static_cast<pid_t>(processo.processId()), sinal), 0);
    const bool terminou = processo.waitForFinished(10000);
    if (!terminou) processo.kill();
    ASSERT_TRUE(terminou);
    EXPECT_LT(tempo.elapsed(), 3000);
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAll().toStdString();

    TConexao conexao("depois-do-sinal");
    conexao.DefineBanco(base.ArquivoPrincipal());
    ASSERT_NO_THROW(conexao.Conecta());
    EXPECT_EQ(conexao.Valor("SELECT COUNT(*) FROM RDB$TRANSACTIONS WHERE RDB$TRANSACTION_STATE = 1").toInt(), 0);
    EXPECT_EQ(conexao.Valor("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                            "AND MON$SYSTEM_FLAG = 0")
                  .toInt(),
              0);
  }
}

TEST(Zevdb, SinalNoMeioDaCriacaoEncerraEOutraExecucaoCompletaOBanco) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("ZEV.FDB");
  QProcess processo;
  processo.setProcessChannelMode(QProcess::MergedChannels);
  processo.start(ZEVDB, {"criar-principal", pasta.path()});
  ASSERT_TRUE(processo.waitForStarted());
  // Half-way: the file has begun to be filled.
  for (int i = 0; i < 2000 && !QFile::exists(arquivo) && processo.state() == QProcess::Running; ++i)
    QThread::msleep(5);
  QThread::msleep(100);
  QElapsedTimer tempo;
  tempo.start();
  ::kill(static_cast<pid_t>(processo.processId()), SIGTERM);
  ASSERT_TRUE(processo.waitForFinished(10000));
  EXPECT_LT(tempo.elapsed(), 3000);
  EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
  const QString saida = QString::fromLocal8Bit(processo.readAll());
  if (processo.exitCode() != 0) {
    // Stopped: said so, as any failure of the tool, and the next run builds it all.
    EXPECT_EQ(processo.exitCode(), 1);
    EXPECT_TRUE(saida.contains("interrompida pelo sinal SIGTERM")) << saida.toStdString();
    const Saida outra = Roda(ZEVDB, {"criar-principal", pasta.path()}, QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(outra.status, 0) << outra.texto.toStdString();
  }
  EXPECT_EQ(VersaoDe(arquivo), VersaoDe(ModeloDoBancoPrincipal()));
}

}  // namespace
