// The payroll windows drawn offscreen with a real month, for whoever looks at
// them: BRISCA_CAPTURAS names the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/forms/ComboComLista.h"
#include "foundation/forms/EditorDeData.h"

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

// March's vacation typed and calculated from the keyboard ("N" to the
// transfer, the average the salary); its base folder, log included, is left
// as "ferias/".
TEST(Capturas, TMovtoLctoViewFerias) {
  TFolhaNaTela folha;
  TMovtoLctoView& tela = folha.AbreComCtrlL();
  tela.resize(1366, 720);
  AbreFeriasDeMarco(folha, tela);
  for (int i = 0; i < 2; ++i) folha.Base.Dialogos.Responde(QStringLiteral("N"), QStringLiteral("03/2024"));
  DigitaGozo(folha, tela, QStringLiteral("01032024"), QStringLiteral("30032024"));
  ASSERT_TRUE(TabAte(folha, tela.mBotaoCalcFerias));
  folha.Base.Dialogos.Responde(QStringLiteral("S"), QStringLiteral("Atualiza cadastro"));
  folha.Base.Dialogos.Responde(QStringLiteral("S"), QStringLiteral("historico do funcionario"));
  folha.Base.Dialogos.Responde(QStringLiteral("N"), QStringLiteral("Transporta dados sobre ferias"));
  folha.Tecla(Qt::Key_Return);
  EXPECT_EQ(LinhasDaGrade(tela), (QStringList{"809 3.000,00", "905 1.000,00"}));
  EXPECT_TRUE(SalvaCaptura(tela, QStringLiteral("TMovtoLctoView-Ferias")));

  const QString capturas = qEnvironmentVariable("BRISCA_CAPTURAS");
  if (capturas.isEmpty()) return;
  tela.close();
  TFolhaNaTela::Processa();
  DestroiDMMovimento();
  DMDaEmpresa().DesconectaEmpresa();
  CopiaPasta(folha.Base.Pasta(), capturas + QStringLiteral("/ferias"));
}

TEST(Capturas, TMovtoLctoViewAfastamento) {
  TFolhaNaTela folha;
  TMovtoLctoView& tela = folha.AbreComCtrlL();
  tela.resize(1366, 720);
  tela.EscolheTipoDeMovimento(6);
  TFolhaNaTela::Processa();
  tela.mCodFuncionario->setFocus();
  folha.Digita(QStringLiteral("19"));
  folha.Tecla(Qt::Key_Return);
  ASSERT_TRUE(TabAte(folha, tela.mAfastamentoInicio));
  folha.Digita(QStringLiteral("05022024"));
  folha.Tecla(Qt::Key_Return);
  folha.Digita(QStringLiteral("20022024"));
  folha.Tecla(Qt::Key_Return);
  folha.Digita(QStringLiteral("21022024"));
  folha.Tecla(Qt::Key_Return);
  tela.mCodMotAfast2SEFIP->setCurrentIndex(tela.mCodMotAfast2SEFIP->findData(QStringLiteral("P1")));
  EXPECT_TRUE(SalvaCaptura(tela, QStringLiteral("TMovtoLctoView-Afastamento")));
}
