#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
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

// The tool also makes the main database when the folder has none, and names
// every file it made.
TEST(Zevdb, CriarModelosFazOsDoisModelosEORecusaSobreArquivosExistentes) {
  QTemporaryDir pasta;
  const QDir base(pasta.path());
  const Saida saida = Roda(ZEVDB, {"criar-modelos", pasta.path()}, QProcessEnvironment::systemEnvironment());
  ASSERT_EQ(saida.status, 0) << saida.texto.toStdString();
  for (const char* nome : {"ZEV.FDB", "Dados/ZEVxxx.FDB", "Dados/ZEVxxxES.FDB"}) {
    EXPECT_TRUE(QFile::exists(base.filePath(nome))) << nome;
    EXPECT_TRUE(saida.texto.contains(base.filePath(nome))) << saida.texto.toStdString();
  }
  EXPECT_FALSE(QFile::exists(base.filePath("Backup")));
  TConexao conexao("zevdb-modelo");
  conexao.DefineBanco(base.filePath("Dados/ZEVxxx.FDB"));
  conexao.Conecta();
  EXPECT_EQ(conexao.Valor("SELECT VERSAOBD || CAST(CAST(DATA AS DATE) AS VARCHAR(10)) FROM VERSAODOBANCODADOS")
                .toString(),
            "800A2024-03-15");
  conexao.Desconecta();

  const QByteArray antes = [&] {
    QFile f(base.filePath("Dados/ZEVxxxES.FDB"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  const Saida outra = Roda(ZEVDB, {"criar-modelos", pasta.path()}, QProcessEnvironment::systemEnvironment());
  EXPECT_EQ(outra.status, 1);
  EXPECT_TRUE(outra.texto.contains("já existe")) << outra.texto.toStdString();
  QFile depois(base.filePath("Dados/ZEVxxxES.FDB"));
  depois.open(QIODevice::ReadOnly);
  EXPECT_EQ(depois.readAll(), antes);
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

}  // namespace
