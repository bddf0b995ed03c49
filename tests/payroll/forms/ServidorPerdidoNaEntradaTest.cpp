// The entry screen of a station whose Firebird server goes away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "DialogosRoteirizados.h"
#include "EmpresaTemporaria.h"
#include "JanelaComArea.h"
#include "ProcessoFilho.h"
#include "ServidorFirebird.h"
#include "database/Conexao.h"
#include "database/GeradorDeID.h"
#include "database/TabelasDeCodigos.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/ControleDeLogin.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/Moviment.h"
#include "payroll/forms/RegistroDaFolha.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"

namespace {

void Processa() {
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

// A station on the server with the entry screen open on a worker's month.
// Once ready it waits; the server gone meanwhile, the clerk goes on as he
// would: March typed in the month, Enter through the header, and out by the
// screen's "Fechar". Every window that reached him is printed, each on a line
// of its own beginning with "JANELA ".
int EntradaQuePerdeOServidor(const QStringList& args) {
  TDialogosRoteirizados dialogos;
  NomeDaConfiguracao.clear();
  CriaDMPrincipal();
  if (!IniciaBancoPrincipal({args.at(0), args.at(1)}, QDir::currentPath())) return 10;
  {
    TControleDeLogin login;
    login.Mostra();
    login.Confirma("", "", QDate(2024, 2, 15));
    login.Fecha();
  }
  DataAtual = QDate(2024, 2, 15);
  CopiaTabelasDeCodigos(BDPrincipal().PastaBase);
  CriaEmpresaAtual();
  CriaDMDaEmpresa();
  RegistraDMDaEmpresa();
  if (!DMPrincipal().AbreTabelas()) return 11;
  if (!CadastraEAbreEmpresa(EmpresaAtual(), "001", "EMPRESA NO SERVIDOR")) return 12;
  TConexao& empresa = DMDaEmpresa().ConnectionDaEmpresa();
  empresa.Executa("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, CATNOFGTS, ADMISSAO, "
                  "ICONTRREMUNERACAOVRSALFX, CARGAHORA, CARGADIA, AQUISITIVOFERIAS, CPFTRAB) "
                  "VALUES (?, '    1-9', 'ANA PRIMEIRA', '01', '2020-01-02', 3000, 220, 30, '2020-01-02', "
                  "'52998224725')",
                  {static_cast<qint32>(Incrementa(empresa, "TRABALHADOR", "IDFUNCIONARIO"))});
  CriaDMMovimento();
  RegistraFormulariosDaFolha();
  TJanelaComArea principal;
  ExecutaComando(TComando{TDespachante::AbreMovimento, 1});
  TMovtoLctoView* tela = TelaDeLancamentosAberta();
  if (!tela) return 13;
  Processa();
  const auto digita = [](const QString& texto) {
    QTest::keyClicks(QApplication::focusWidget(), texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Processa();
  };
  tela->findChild<QLineEdit*>("mCodFuncionario")->setFocus();
  Processa();
  digita("1-9");
  if (tela->findChild<QLineEdit*>("mNomeFuncionario")->text() != "ANA PRIMEIRA") return 14;
  if (!dialogos.Mensagens.isEmpty() || !dialogos.Listas.isEmpty()) return 15;
  AvisaProntoEEsperaLargada();

  tela->findChild<QWidget*>("mMesLancamento")->setFocus();
  Processa();
  digita("03");
  for (int i = 0; i < 4; ++i) digita(QString());
  QTest::mouseClick(tela->findChild<QWidget*>("mBotaoFechar")->findChild<QToolButton*>(), Qt::LeftButton);
  Processa();
  if (tela && tela->isVisible()) return 16;
  for (const auto& [titulo, linhas] : dialogos.Listas)
    std::printf("JANELA %s: %s\n", qPrintable(titulo), qPrintable(linhas.join(' ')));
  for (const QString& mensagem : dialogos.Mensagens) std::printf("JANELA %s\n", qPrintable(mensagem));
  std::fflush(stdout);
  DestroiDMMovimento();
  DestroiDMDaEmpresa();
  DestroiDMPrincipal();
  return 0;
}

const bool registrada = (RegistraProcessoFilho("entrada-que-perde-o-servidor", EntradaQuePerdeOServidor), true);

// `zevdb criar-principal` of a new installation in `pasta` on the server, its
// settings holding the server's password, and the company templates beside.
bool CriaPrincipalNoServidor(const TServidorFirebird& servidor, const QString& pasta) {
  TConfiguracaoDaInstalacao(pasta).DefineSenhaDoBanco(TServidorFirebird::kSenha);
  QProcess zevdb;
  zevdb.setProcessChannelMode(QProcess::MergedChannels);
  zevdb.start(QStringLiteral(ZEVDB), {"criar-principal", pasta, servidor.Parametro()});
  if (!zevdb.waitForFinished(180000) || zevdb.exitCode() != 0) {
    ADD_FAILURE() << zevdb.readAll().toStdString();
    return false;
  }
  CopiaModelosDaEmpresa(pasta + "/");
  return true;
}

// The server gone under the entry screen while the clerk goes on through
// the month's header and leaves: one window, telling that the connection to
// the server was lost and naming the server; none for each statement that
// failed after it, nor for a field the lost month left empty.
TEST(ServidorPerdidoNaEntrada, EhUmaJanelaSoNomeandoOServidor) {
  TServidorFirebird servidor;
  ASSERT_TRUE(servidor.Pronto()) << servidor.Estado().toStdString();
  QTemporaryDir pasta;
  ASSERT_TRUE(CriaPrincipalNoServidor(servidor, pasta.path()));
  TProcessoFilho estacao("entrada-que-perde-o-servidor", {pasta.path(), servidor.Parametro()});
  ASSERT_TRUE(estacao.EsperaPronto(300000));
  servidor.Para(true);
  estacao.Larga();
  const TResultadoDoFilho resultado = estacao.Espera(300000);
  ASSERT_EQ(resultado.status, 0) << resultado.saida.toStdString();
  const QStringList janelas = resultado.saida.split('\n').filter(QRegularExpression("^JANELA "));
  ASSERT_EQ(janelas.size(), 1) << resultado.saida.toStdString();
  EXPECT_TRUE(janelas.first().contains("A conexão com o servidor do banco de dados foi perdida"))
      << janelas.first().toStdString();
  const QString nome = servidor.Prefixo().chopped(1);
  EXPECT_TRUE(janelas.first().contains("Servidor: " + nome + ".")) << janelas.first().toStdString();
}

}  // namespace
