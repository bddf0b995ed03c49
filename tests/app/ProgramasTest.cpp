#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QDirIterator>
#include <QTemporaryDir>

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

QStringList Arquivos(const QString& pasta) {
  QStringList arquivos;
  QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) arquivos << it.next();
  return arquivos;
}

TEST(Zev800a, AjudaMostraOUsoESaiSemCriarNada) {
  for (const char* pedido : {"--help", "-h", "/?"}) {
    SCOPED_TRACE(pedido);
    QTemporaryDir atual;
    QTemporaryDir casa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("HOME", casa.path());
    ambiente.insert("XDG_CONFIG_HOME", casa.path() + "/.config");
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setWorkingDirectory(atual.path());
    processo.start(ZEV800A, {pedido});
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(processo.readAllStandardOutput()).startsWith("uso: zev800a"));
    EXPECT_EQ(Arquivos(atual.path()), QStringList{});
    EXPECT_EQ(Arquivos(casa.path()), QStringList{});
  }
}

TEST(Zev800a, OpcaoDesconhecidaOuParametroAMaisSaoRecusadosComOUso) {
  for (const QStringList& parametros : {QStringList{"--banco=x"}, QStringList{"a", "b", "c", "d"}}) {
    SCOPED_TRACE(parametros.join(' ').toStdString());
    QTemporaryDir atual;
    QProcess processo;
    processo.setWorkingDirectory(atual.path());
    processo.start(ZEV800A, parametros);
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 2);
    EXPECT_TRUE(QString::fromLocal8Bit(processo.readAllStandardError()).contains("uso: zev800a"));
    EXPECT_EQ(Arquivos(atual.path()), QStringList{});
  }
}

}  // namespace
