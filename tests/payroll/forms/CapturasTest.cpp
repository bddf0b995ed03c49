// The payroll windows drawn offscreen with a real month, for whoever looks at
// them: BRISCA_CAPTURAS names the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "Capturas.h"
#include "FolhaNaTela.h"
#include "app/uDMEmpresa.h"
#include "payroll/forms/Moviment.h"
#include "payroll/forms/uAdicionaLancamento.h"
#include "payroll/uDMMovimento.h"

namespace {

// A folder copied whole, files and subfolders.
void CopiaPasta(const QString& de, const QString& para) {
  QDir(para).removeRecursively();
  QDir().mkpath(para);
  QDirIterator arquivos(de, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (arquivos.hasNext()) {
    const QString origem = arquivos.next();
    const QString destino = para + QLatin1Char('/') + QDir(de).relativeFilePath(origem);
    QDir().mkpath(QFileInfo(destino).path());
    QFile::copy(origem, destino);
  }
}

}  // namespace

TEST(Capturas, TMovtoLctoView) {
  TFolhaNaTela folha;
  TMovtoLctoView& tela = folha.AbreComCtrlL();
  tela.resize(1366, 720);
  bool salvaDoDialogo = false;
  DigitaFevereiro(folha, tela, [&salvaDoDialogo](TAdicionarLancamento& dialogo) {
    salvaDoDialogo = SalvaCaptura(dialogo, QStringLiteral("TAdicionarLancamento"));
  });
  EXPECT_TRUE(salvaDoDialogo);
  EXPECT_TRUE(SalvaCaptura(tela, QStringLiteral("TMovtoLctoView")));

  const QString capturas = qEnvironmentVariable("BRISCA_CAPTURAS");
  if (capturas.isEmpty()) return;
  // The month's base folder as the screen left it, closed, for a look with the program.
  tela.close();
  TFolhaNaTela::Processa();
  DestroiDMMovimento();
  DMDaEmpresa().DesconectaEmpresa();
  CopiaPasta(folha.Base.Pasta(), capturas + QStringLiteral("/lancamentos"));
  EXPECT_TRUE(QFile::exists(capturas + QStringLiteral("/lancamentos/Dados/ZEV001.FDB")));
}
