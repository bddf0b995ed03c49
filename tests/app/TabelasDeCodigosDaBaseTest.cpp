/*
 * Checks that the code tables lie beside the main database, both after zevdb creates it in an
 * empty folder and after the program starts there. The first test runs zevdb as a separate process
 * and reads the files it left; the second starts the program twice on one folder and alters the
 * files in between.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "DialogosRoteirizados.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMPrincipal.h"
#include "database/TabelasDeCodigos.h"

namespace {

// Returns the raw bytes, undecoded. A file that cannot be opened gives an empty array, so the
// comparisons fail.
QByteArray Conteudo(const QString& caminho) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

TEST(TabelasDeCodigosDaBase, CriarPrincipalDeixaAsNoveAoLadoDoBanco) {
  QTemporaryDir pasta;
  QProcess zevdb;
  zevdb.setProcessChannelMode(QProcess::MergedChannels);
  zevdb.start(ZEVDB, {"criar-principal", pasta.path()});
  ASSERT_TRUE(zevdb.waitForFinished(120000));
  ASSERT_EQ(zevdb.exitCode(), 0) << zevdb.readAll().toStdString();
  EXPECT_TRUE(QFile::exists(pasta.filePath("ZEV.FDB")));
  for (const QString& nome : TabelasDeCodigosDoPrograma())
    EXPECT_TRUE(QFile::exists(pasta.filePath(nome))) << nome.toStdString();
  QStringList categorias;
  // The code is what stands before the first '|'.
  for (const QString& linha : LeLinhasDeCodigos(pasta.filePath(kTabelaCategorias))) categorias << linha.section('|', 0, 0);
  for (const char* codigo : {"101", "201", "202", "401", "410", "701", "721", "722", "723", "731", "734", "738",
                             "761", "771", "901", "902"})
    EXPECT_TRUE(categorias.contains(codigo)) << codigo;
  // Windows-1252 on disk: "Empregado - Doméstico" has its "é" as one byte.
  EXPECT_TRUE(Conteudo(pasta.filePath(kTabelaCategorias)).contains("Dom\xE9stico"));
}

// Every start puts back a missing table and leaves the office's own alone.
TEST(TabelasDeCodigosDaBase, CadaInicioRepoeAsQueFaltam) {
  TDialogosRoteirizados dialogos;
  QTemporaryDir pasta;
  CriaModulosDeDados();
  ASSERT_TRUE(IniciaBancoPrincipal({pasta.path()}, QDir::currentPath()));
  DestroiModulosDeDados();
  // Succeeds only if the first start had created the table.
  ASSERT_TRUE(QFile::remove(pasta.filePath(kTabelaNaturezaJuridica)));
  QFile propria(pasta.filePath(kTabelaOcupacoesCBO));
  ASSERT_TRUE(propria.open(QIODevice::WriteOnly | QIODevice::Truncate));
  propria.write("999999|Ocupacao do escritorio\r\n");
  propria.close();

  CriaModulosDeDados();
  ASSERT_TRUE(IniciaBancoPrincipal({pasta.path()}, QDir::currentPath()));
  DestroiModulosDeDados();
  EXPECT_TRUE(QFile::exists(pasta.filePath(kTabelaNaturezaJuridica)));
  // Compared byte for byte, so rewriting the office's file or adding lines to it would fail.
  EXPECT_EQ(Conteudo(pasta.filePath(kTabelaOcupacoesCBO)), "999999|Ocupacao do escritorio\r\n");
}

}  // namespace
