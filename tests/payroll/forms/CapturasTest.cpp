// The payroll windows drawn offscreen with a real month, for whoever looks at
// them: BRISCA_CAPTURAS names the folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

#include "foundation/forms/ComboComLista.h"
#include "foundation/forms/EditorDeData.h"

#include "Capturas.h"
#include "FolhaNaTela.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/RegistrosPrincipais.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"
#include "registers/forms/FormPrincipal.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/AberturasDaFolha.h"
#include "payroll/forms/LancaValeTransporte.h"
#include "payroll/forms/Moviment.h"
#include "payroll/forms/uCalcMediaForm.h"
#include "payroll/forms/uCalcNumMeses.h"
#include "payroll/forms/uMovPlanoSaude.h"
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
  DigitaGozo(folha, tela, QStringLiteral("01032024"), QStringLiteral("30032024"));
  ASSERT_TRUE(TabAte(folha, tela.mBotaoCalcFerias));
  folha.Base.Dialogos.Responde(QStringLiteral("S"), QStringLiteral("Atualiza cadastro"));
  folha.Base.Dialogos.Responde(QStringLiteral("S"), QStringLiteral("historico do funcionario"));
  folha.Base.Dialogos.Responde(QStringLiteral("N"), QStringLiteral("Transporta dados sobre ferias"));
  folha.Tecla(Qt::Key_Return);
  EXPECT_EQ(LinhasDaGrade(tela), (QStringList{"809 3.000,00", "905 1.000,00", "923 378,82", "973 133,84"}));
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

// March's termination typed from the keyboard, its inner panel filled; the
// calculation leaves its base folder, log included, as "rescisao/".
TEST(Capturas, TMovtoLctoViewRescisao) {
  TFolhaNaTela folha;
  TMovtoLctoView& tela = folha.AbreComCtrlL();
  tela.resize(1366, 720);
  AbreRescisaoDeMarco(folha, tela);
  DigitaAvisoDeMarco(folha, tela);
  folha.Tecla(Qt::Key_Return);
  folha.Tecla(Qt::Key_Return);
  tela.mCodAfastamentoeSocial->setCurrentIndex(tela.mCodAfastamentoeSocial->findData(QStringLiteral("07")));
  tela.mCodMotAfast1SEFIP->setCurrentIndex(tela.mCodMotAfast1SEFIP->findData(QStringLiteral("J")));
  tela.mCodCausaDesligamentoRAIS->setCurrentIndex(tela.mCodCausaDesligamentoRAIS->findData(QStringLiteral("21")));
  tela.mSaldoFGTS->setText(QStringLiteral("8450,32"));
  tela.mPensaoAlimenticia->setText(QStringLiteral("20,00%"));
  tela.mCodSaqueFGTS->setCurrentIndex(0);
  tela.mBotaoCalculaRescisao->setFocus();
  TFolhaNaTela::Processa();
  EXPECT_TRUE(SalvaCaptura(tela, QStringLiteral("TMovtoLctoView-Rescisao")));
  folha.Tecla(Qt::Key_Return);
  EXPECT_FALSE(LinhasDaGrade(tela).isEmpty());
  EXPECT_TRUE(SalvaCaptura(tela, QStringLiteral("TMovtoLctoView-RescisaoCalculada")));

  const QString capturas = qEnvironmentVariable("BRISCA_CAPTURAS");
  if (capturas.isEmpty()) return;
  tela.close();
  TFolhaNaTela::Processa();
  DestroiDMMovimento();
  DMDaEmpresa().DesconectaEmpresa();
  CopiaPasta(folha.Base.Pasta(), capturas + QStringLiteral("/rescisao"));
}

// The home screen over the month summary the movement reads: admissions,
// a dismissal, birthdays, vacations, a leave, a vacation falling due and a
// child whose family allowance ends.
TEST(Capturas, TFormPrincipal2Resumo) {
  TFolhaNaTela folha;
  RegistraDMMovimento();
  DataAtual = QDate(2024, 3, 15);
  const auto trabalhador = [&folha](const char* codigo, const char* nome, const QDate& admissao, const QString& mais) {
    const qint32 id = folha.NovoTrabalhador(QString::fromLatin1(codigo), QString::fromLatin1(nome),
                                            Moeda::DeInteiro(2500), admissao);
    if (!mais.isEmpty()) folha.Empresa(QStringLiteral("UPDATE TRABALHADOR SET %1 WHERE IDFUNCIONARIO = %2").arg(mais).arg(id));
    return id;
  };
  trabalhador("14", "JOSE CARLOS DA SILVA", QDate(2024, 3, 4), QString());
  trabalhador("15", "PEDRO HENRIQUE ALVES", QDate(2021, 5, 10), QStringLiteral("DESLIGAMENTODTDESLIG = '2024-03-08'"));
  trabalhador("16", "MARIA APARECIDA SOUZA", QDate(2019, 8, 1),
              QStringLiteral("NASCIMENTO_DTNASCTO = '1988-03-22', AQUISITIVOFERIAS = '2022-05-01'"));
  const qint32 ferias = trabalhador("17", "ANA PAULA LIMA", QDate(2018, 2, 5), QString());
  const qint32 afastado = trabalhador("18", "ROBERTO NUNES", QDate(2017, 6, 12), QString());
  // Only one vacation falls due: the others' periods are recent.
  folha.Empresa(QStringLiteral("UPDATE TRABALHADOR SET AQUISITIVOFERIAS = '2023-10-01' WHERE AQUISITIVOFERIAS < '2022-01-01'"));
  folha.Empresa(QStringLiteral("INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AFASTAMENTO_INI, "
                               "AFASTAMENTO_FIM) VALUES (9001, %1, '2024-03-31', 'F', '2024-03-11', '2024-04-09')")
                    .arg(ferias));
  folha.Empresa(QStringLiteral("INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AFASTAMENTO_INI, "
                               "AFASTAMENTO_FIM) VALUES (9002, %1, '2024-03-31', 'A', '2024-03-05', '2024-03-20')")
                    .arg(afastado));
  folha.Empresa(QStringLiteral("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, DTNASCTO, DEPSF) "
                               "VALUES (9101, %1, 'LUCAS NUNES', '2010-03-20', 'S')")
                    .arg(afastado));
  QWidget moldura;
  moldura.resize(1366, 768);
  TFormPrincipal2 tela;
  tela.setParent(&moldura);
  tela.setGeometry(0, 0, 1366, 768);
  moldura.show();
  tela.show();
  tela.MostraEmpresa(EmpresaAtual());
  tela.AtualizaResumo();
  tela.PosicionaComponentes();
  tela.cxGrid1->scrollToTop();
  TFolhaNaTela::Processa();
  QStringList grupos;
  for (int i = 0; i < tela.CDSResumoMovimentacoes->rowCount(); ++i)
    grupos << tela.CDSResumoMovimentacoes->item(i)->text().trimmed();
  EXPECT_EQ(grupos, (QStringList{"Admitidos", "Afastamentos", "Aniversariantes", "Demitidos", "Ferias",
                                 "Ferias Vencidas ou Vencendo", "Filho maior 14 anos"}))
      << qPrintable(folha.Empresa("SELECT CODIGO || ';' || ADMISSAO FROM TRABALHADOR").join('\n'));
  EXPECT_TRUE(SalvaCaptura(tela, QStringLiteral("TFormPrincipal2-Resumo")));
}

TEST(Capturas, TFormCalcNumMeses) {
  TFolhaNaTela folha;
  TFormCalcNumMeses form;
  form.resize(1000, 600);
  form.show();
  form.mDataInicial->DefineData(QDate(2024, 1, 10));
  form.mDataFinal->DefineData(QDate(2024, 3, 20));
  form.mTestaQuinzena->setChecked(true);
  form.mBotaoCalcula->click();
  form.mTestaQuinzena->setChecked(false);
  form.mBotaoCalcula->click();
  form.mBotaoCalcula->setFocus();
  TFolhaNaTela::Processa();
  EXPECT_TRUE(SalvaCaptura(form, QStringLiteral("TFormCalcNumMeses")));
}

// The average of March's vacation over the twelve months before, with an
// addition; the worker has no events that average, so the total is zero.
TEST(Capturas, TFormCalcMedia) {
  TFolhaNaTela folha;
  TMovtoLctoView& tela = folha.AbreComCtrlL();
  AbreFeriasDeMarco(folha, tela);
  TFormCalcMedia form;
  form.resize(1000, 600);
  form.Prepara(tela.Controlador(), {});
  form.show();
  form.mNumMeses->setText(QStringLiteral("12"));
  form.mValorDeAdicionais->setText(QStringLiteral("150,00"));
  form.mBotaoCalcMedia->click();
  TFolhaNaTela::Processa();
  EXPECT_TRUE(SalvaCaptura(form, QStringLiteral("TFormCalcMedia")));
}

// February's vouchers from the menu: a worker with an itinerary and his vouchers.
TEST(Capturas, TLancarValeTransporte) {
  TFolhaNaTela folha;
  DMPrincipal().ConnectionPrincipal().Executa(QStringLiteral(
      "INSERT INTO ITINERARIOS (IDITINERARIO, CODIGO, NOME, VALOR) VALUES (7001, '001', 'CENTRO - BAIRRO', 4.50)"));
  DMPrincipal().Registros().TabelaCadItinerarios().Reler();
  folha.Empresa(QStringLiteral("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, IDITINERARIO1, "
                               "NUMVALETRANSPORTE1, SALARIO) SELECT 8001, IDFUNCIONARIO, '202402', 7001, 22, 3000 "
                               "FROM TRABALHADOR WHERE CODIGO = '    1-9'"));
  AbreMovimento(4, 1);
  TFolhaNaTela::Processa();
  TLancarValeTransporte* form = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = qobject_cast<TLancarValeTransporte*>(w); f && f->isVisible()) form = f;
  ASSERT_TRUE(form);
  form->resize(1366, 600);
  TFolhaNaTela::Processa();
  EXPECT_TRUE(SalvaCaptura(*form, QStringLiteral("TLancarValeTransporte")));
  form->close();
}

// February's health plans of a worker: his own plan and his daughter's, with
// two other workers in the month's list.
TEST(Capturas, TMovPlanoSaude) {
  TFolhaNaTela folha;
  folha.NovoTrabalhador(QStringLiteral("2"), QStringLiteral("MARIA APARECIDA SOUZA"), Moeda::DeInteiro(2800));
  folha.NovoTrabalhador(QStringLiteral("3"), QStringLiteral("JOSE CARLOS DA SILVA"), Moeda::DeInteiro(3500));
  const qint32 id = folha.Empresa("SELECT IDFUNCIONARIO FROM TRABALHADOR WHERE CODIGO = '    1-9'").value(0).toInt();
  for (const QString& sql :
       {QStringLiteral("UPDATE TRABALHADOR SET CPFTRAB = '52998224725' WHERE IDFUNCIONARIO = %1").arg(id),
        QStringLiteral("INSERT INTO PARTICIPANTES (IDPARTICIPANTE, NOME, RAZ_SOCIAL, TIPOPARTICIPANTE, CPF_CNPJ, REGANS) "
                       "VALUES (7101, 'SAUDE BOA', 'SAUDE BOA OPERADORA LTDA', '30', '11222333000181', '123456')"),
        QStringLiteral("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, CPFDEP, VLRPLANODESAUDE) "
                       "VALUES (7201, %1, 'FILHA TESTE', '39053344705', 150.00)")
            .arg(id),
        QStringLiteral("INSERT INTO MOVTO5PLANOSAUDE (IDMOVTO5PLANOSAUDE, IDFUNCIONARIO, COMPETENCIA, IDPARTICIPANTE, "
                       "VRPGTIT) VALUES (7300, %1, '202402', 7101, 300.00)")
            .arg(id),
        QStringLiteral("INSERT INTO MOVTO5PLANOSAUDE (IDMOVTO5PLANOSAUDE, IDFUNCIONARIO, COMPETENCIA, IDPARTICIPANTE, "
                       "VRPGTIT, IDFILHO, VLRPGDEP) VALUES (7301, %1, '202402', 7101, 0, 7201, 150.00)")
            .arg(id)})
    folha.Empresa(sql);
  folha.AbreComCtrlL();
  DMDaEmpresa().TabelaCadParticipantes().Reler();
  ASSERT_TRUE(AbrePlanoDeSaude(id, QStringLiteral("202402")));
  TMovPlanoSaude* form = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = qobject_cast<TMovPlanoSaude*>(w); f && f->isVisible()) form = f;
  ASSERT_TRUE(form);
  TFolhaNaTela::Processa();
  form->setWindowState(Qt::WindowNoState);
  form->resize(1366, 600);
  TFolhaNaTela::Processa();
  EXPECT_TRUE(SalvaCaptura(*form, QStringLiteral("TMovPlanoSaude")));
  form->close();
}
