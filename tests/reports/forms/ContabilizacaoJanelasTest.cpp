#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "Capturas.h"
#include "ContabilidadeDeTeste.h"
#include "DialogosRoteirizados.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Globais.h"
#include "foundation/forms/EditorDeData.h"
#include "registers/CadEmpresa.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/SessaoSemJanela.h"
#include "reports/EtapasDaContabilizacao.h"
#include "reports/forms/CadGruposContabeis.h"
#include "reports/forms/Contabiliza.h"
#include "reports/forms/RegistroDaContabilizacao.h"
#include "reports/uDMContabilizacao.h"
#include "reports/uDMRelatorios.h"

namespace {

// The accountant's February 2024 opened in this process as the program opens
// the company, with the accounting module of the start-up.
class ContabilizacaoJanelas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = std::make_unique<QTemporaryDir>();
    pasta = CriaContabilidadeDeTeste(*dir);
    RegistraCamadaDeRegistros();
    RegistraDMRelatorios();
    RegistraFormulariosDaContabilizacao();
    dialogos = std::make_unique<TDialogosRoteirizados>();
    sessao = std::make_unique<TSessaoSemJanela>(QDir(pasta).absolutePath());
    ASSERT_TRUE(DMPrincipal().AbreTabelas());
    TClssCadEmpresa& empresa = EmpresaAtual();
    ASSERT_TRUE(empresa.Localiza(QStringLiteral("CODIGO"), QStringLiteral("001")));
    empresa.LeRegistro();
    ASSERT_TRUE(AbreEmpresaEscolhida(empresa));
    CriaDMRelatorios();
    CriaDMContabilizacao();
  }
  static void TearDownTestSuite() {
    DestroiDMContabilizacao();
    DestroiDMRelatorios();
    sessao.reset();
    dialogos.reset();
    dir.reset();
  }

  ContabilizacaoJanelas() {
    DataAtual = QDate(2024, 2, 15);
    dialogos->Limpa();
  }

  // The export of February done up to step 3 from the window's own buttons.
  static std::unique_ptr<TContabilizacao> AteOsLancamentos() {
    auto janela = std::make_unique<TContabilizacao>();
    janela->resize(1100, 640);
    janela->show();
    janela->mPastaKOR->setText(pasta + QStringLiteral("KOR"));
    janela->mImportaCodigoEventos->setChecked(false);
    QTest::mouseClick(janela->mBotaoOk, Qt::LeftButton);
    QTest::mouseClick(janela->Button2, Qt::LeftButton);
    QTest::mouseClick(janela->Button1, Qt::LeftButton);
    return janela;
  }

  static QStringList Coluna(QTreeWidget* grade, int coluna) {
    QStringList textos;
    for (QTreeWidgetItemIterator it(grade); *it; ++it)
      if ((*it)->parent() || grade->indexOfTopLevelItem(*it) >= 0) textos << (*it)->text(coluna);
    return textos;
  }

  static std::unique_ptr<QTemporaryDir> dir;
  static QString pasta;
  static std::unique_ptr<TDialogosRoteirizados> dialogos;
  static std::unique_ptr<TSessaoSemJanela> sessao;
};

std::unique_ptr<QTemporaryDir> ContabilizacaoJanelas::dir;
QString ContabilizacaoJanelas::pasta;
std::unique_ptr<TDialogosRoteirizados> ContabilizacaoJanelas::dialogos;
std::unique_ptr<TSessaoSemJanela> ContabilizacaoJanelas::sessao;

TEST_F(ContabilizacaoJanelas, CadaEtapaEsperaAAnteriorEUmNovoPeriodoEsvaziaAsSeguintes) {
  auto janela = std::make_unique<TContabilizacao>();
  janela->show();
  EXPECT_EQ(janela->windowTitle(), QStringLiteral("Lança Folha para Contabilidade Fenara"));
  EXPECT_EQ(janela->mPastaKOR->text(), QStringLiteral("/Tarvel/KOR/"));
  EXPECT_EQ(janela->mDataInicial->Data(), QDate(2024, 2, 1));
  EXPECT_EQ(janela->mDataFinal->Data(), QDate(2024, 2, 29));
  EXPECT_TRUE(janela->mImportaCodigoEventos->isChecked());
  EXPECT_FALSE(janela->Button2->isEnabled());
  EXPECT_FALSE(janela->Button1->isEnabled());
  EXPECT_FALSE(janela->Button3->isEnabled());
  janela.reset();

  janela = AteOsLancamentos();
  EXPECT_EQ(janela->cxPageControl1->currentIndex(), 3);
  EXPECT_EQ(janela->Etapas().Etapa(), TEtapasDaContabilizacao::TEtapa::Lancamentos);
  // Step 2: the chart's names beside the accounts, and the total.
  EXPECT_EQ(Coluna(janela->cxGridResumo, 1).mid(0, 2), (QStringList{"Provisoes", "Salarios a Pagar"}));
  EXPECT_EQ(Coluna(janela->cxGridResumo, 5).last(), QStringLiteral("15.462,82"));
  // Step 3: grouped by account, debits and credits summed alike at the foot.
  QTreeWidget* diario = janela->cxGridLancamentos;
  const QTreeWidgetItem* total = diario->topLevelItem(diario->topLevelItemCount() - 1);
  EXPECT_EQ(total->text(3), QStringLiteral("15.462,82"));
  EXPECT_EQ(total->text(4), QStringLiteral("15.462,82"));

  // Another last day: the later steps are gone and their buttons wait again.
  janela->mDataFinal->DefineData(QDate(2024, 2, 28));
  EXPECT_EQ(diario->topLevelItemCount(), 0);
  EXPECT_EQ(janela->cxGridResumo->topLevelItemCount(), 0);
  EXPECT_FALSE(janela->Button2->isEnabled());
  EXPECT_FALSE(janela->Button3->isEnabled());
  QTest::mouseClick(janela->Button3, Qt::LeftButton);
  EXPECT_TRUE(dialogos->Perguntas.isEmpty());
  EXPECT_FALSE(QDir(pasta + QStringLiteral("Contabilizar")).exists());
}

TEST_F(ContabilizacaoJanelas, OArquivoSoDepoisDoSim) {
  auto janela = AteOsLancamentos();
  dialogos->Responde(QStringLiteral("N"), QStringLiteral("Confirma a Contabilização ?"));
  QTest::mouseClick(janela->Button3, Qt::LeftButton);
  const QString arquivo = pasta + QStringLiteral("Contabilizar/ZEV001_010224_290224.XML");
  EXPECT_FALSE(QFileInfo::exists(arquivo));
  dialogos->Responde(QStringLiteral("S"), QStringLiteral("Confirma a Contabilização ?"));
  QTest::mouseClick(janela->Button3, Qt::LeftButton);
  EXPECT_TRUE(QFileInfo::exists(arquivo));
  EXPECT_TRUE(dialogos->Mostrou(QStringLiteral("Arquivo Gerado!")));
  QDir(pasta + QStringLiteral("Contabilizar")).removeRecursively();
}

TEST_F(ContabilizacaoJanelas, GruposSemContaOuSemHistoricoEmVermelho) {
  SqlDeTeste(pasta + QStringLiteral("Dados/ZEV001.FDB"),
             QStringLiteral("INSERT INTO GRUPOCONTAB1 (IDGRUPOCONTAB1, TIPOMOVTO, FORMULA, OBSERVACAO) "
                            "VALUES (900101, 'N', '{924}', 'SALARIO FAMILIA')"));
  DMDaEmpresa().TabelaCadGruposContabeis().Fecha();
  auto* janela = new TCadastroGruposContabeis;
  janela->resize(1100, 500);
  janela->show();
  QTableView* grade = janela->mMaisNovoMeuBrowse->mMeuBrowse1DBTableView1;
  QAbstractItemModel* modelo = grade->model();
  QStringList vermelhas, pretas;
  for (int linha = 0; linha < modelo->rowCount(); ++linha) {
    const QModelIndex indice = modelo->index(linha, 0);
    if (indice.data(TAgrupamentoDaGrade::kPapelDoGrupo).isValid()) continue;
    int formula = 0;
    for (int c = 0; c < modelo->columnCount(); ++c)
      if (modelo->headerData(c, Qt::Horizontal).toString() == QLatin1String("Formula Para Valor")) formula = c;
    const QString texto = modelo->index(linha, formula).data().toString();
    (indice.data(Qt::ForegroundRole).isValid() ? vermelhas : pretas) << texto;
  }
  EXPECT_EQ(vermelhas, QStringList{"{924}"});
  EXPECT_EQ(pretas.size(), 7);
  janela->close();
  SqlDeTeste(pasta + QStringLiteral("Dados/ZEV001.FDB"),
             QStringLiteral("DELETE FROM GRUPOCONTAB1 WHERE IDGRUPOCONTAB1 = 900101"));
  DMDaEmpresa().TabelaCadGruposContabeis().Fecha();
}

class Capturas : public ContabilizacaoJanelas {};

TEST_F(Capturas, Contabilizacao) {
  auto janela = AteOsLancamentos();
  SalvaCaptura(*janela, QStringLiteral("TContabilizacao"));
  janela->cxPageControl1->setCurrentIndex(2);
  SalvaCaptura(*janela, QStringLiteral("TContabilizacao-2"));
}

TEST_F(Capturas, CadastroGruposContabeis) {
  // After an export, so the accounts drop down over the chart.
  AteOsLancamentos();
  auto* janela = new TCadastroGruposContabeis;
  janela->resize(1100, 500);
  janela->show();
  SalvaCaptura(*janela, QStringLiteral("TCadastroGruposContabeis"));
  janela->close();
}

}  // namespace
