#include "shell/InicioDoPrograma.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>

#include "database/ErroDeBanco.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/ErroNosDados.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/JanelaPrincipal.h"
#include "shell/AplicacaoDoPrograma.h"
#include "shell/LinhaDeComando.h"
#include "shell/VerificaAtualizacao.h"
#include "shell/EscolheUsuario.h"
#include "shell/FonteInstalada.h"
#include "shell/FormErroNosDados.h"
#include "shell/MenuPrincipal.h"
#include "shell/Sobre.h"
#include "foundation/Dialogos.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/AvisoEmLista.h"
#include "foundation/Mensagens.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/FacesDoPrograma.h"
#include "foundation/Tela.h"
#include "foundation/TerminoPorSinal.h"
#include "foundation/forms/AlteraData.h"
#include "foundation/forms/AbreCalculadora.h"
#include "foundation/forms/DialogosQt.h"
#include "foundation/forms/TecladoDasJanelas.h"
#include "foundation/forms/TraducoesDoQt.h"
#include "foundation/forms/uBriscaCalculadora.h"

bool TemTelaGrafica(const char* programa) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return true;
  std::fprintf(stderr, "%s: nenhuma tela gráfica disponível (defina DISPLAY ou use xvfb-run).\n", programa);
  return false;
}

void RegistraComandosDoApp() {
  RegistraComando(TDespachante::AbreSobre, 1, [](const TComando&) {
    // Not modal: it frees itself when closed.
    auto* sobre = new TAboutBox(MenuPrincipal());
    sobre->show();
  });
  RegistraComando(TDespachante::MudaDataAtual, 1, [](const TComando&) {
    TMudaAData dialogo(MenuPrincipal());
    dialogo.exec();
  });
  RegistraCalculadoraInterna();
  RegistraComando(TDespachante::Calculadora, kSemCodigo,
                  [](const TComando&) { AbreCalculadora(MenuPrincipal()); });
}

int RodaZev800a(const QStringList& parametros, const QString& pastaAtual) {
  RegistraComandosDoApp();
  DefineLogin(&EscolheUsuario);
  DefineVerificacaoDeAtualizacao(&VerificaAtualizacaoDoPrograma);
  CriaModulosDeDados();
  int status = 1;
  {
    TMenuPrincipal janela;
    // A termination signal ends every loop at once (a modal window, the login
    // or a question, would refuse a polite quit) and then closes the main
    // window as the user would, without the exit question; a message shown
    // while the windows close no longer waits for anyone.
    AoReceberSinalDeTermino([&janela] {
      QCoreApplication::exit(0);
      janela.close();
    });
    // A refusal of the database outside any event (the server gone while
    // the program starts or closes) is told as the ones inside are, and the
    // program ends as after a failed start.
    try {
      if (janela.FormCreate(parametros, pastaAtual) && !SinalDeTermino()) {
        janela.Exibe();
        status = QApplication::exec();
      }
    } catch (const EErroDeBanco& erro) {
      MostraErroNosDados(QStringLiteral("Banco de Dados"), erro.Texto());
      status = 1;
    }
    AoReceberSinalDeTermino({});
    if (SinalDeTermino()) status = 0;
  }
  DestroiModulosDeDados();
  DefineLogin({});
  DefineVerificacaoDeAtualizacao({});
  return status;
}

void PreparaAplicacao(const QString& nome) {
  QCoreApplication::setOrganizationName(QStringLiteral("Brisca"));
  QCoreApplication::setApplicationName(nome);
  // What a window without a title of its own shows.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Tovan Gestão de Pessoal - Brisca®"));
}

int ExecutaZev800a(int argc, char** argv) {
  // Judged before the screen, the application and any file: "--help" answers
  // anywhere and creates nothing.
  const QString programa = Edicao().Nome;
  const QByteArray nome = programa.toLocal8Bit();
  QStringList argumentos;
  for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
  const TLinhaDeComandoAnalisada linha = AnalisaLinhaDeComando(argumentos);
  if (linha.Pedido == TPedidoDaLinhaDeComando::Ajuda) {
    std::fputs(qPrintable(UsoDaLinhaDeComando(programa)), stdout);
    return 0;
  }
  if (linha.Pedido == TPedidoDaLinhaDeComando::Recusada) {
    std::fprintf(stderr, "%s: %s\n%s", nome.constData(), qPrintable(linha.Erro),
                 qPrintable(UsoDaLinhaDeComando(programa)));
    return 2;
  }
  if (!TemTelaGrafica(nome.constData())) return 2;
  InstalaTerminoPorSinal();
  ReservaAsFamiliasDoPrograma();
  TAplicacaoDoPrograma aplicacao(argc, argv);
  CarregaAsFacesDoPrograma();
  // Before any window: Qt's own dialogs are read in Portuguese, and every
  // window follows the same keyboard rules.
  CarregaTraducoesDoQt();
  InstalaTecladoDasJanelas();
  PreparaAplicacao(programa);
  if (QScreen* tela = QGuiApplication::primaryScreen()) DefineTamanhoDaTela(tela->size());
  TDialogosQt dialogos;
  InstalaDialogos(&dialogos);
  // The payroll's messages read as every other message of the program.
  InstalaAvisoAoUsuario([](const QString& texto) { Mensagem(texto); });
  InstalaAvisoEmLista([](const QString& titulo, const QStringList& linhas) { MensagemLista(titulo, linhas); });
  InstalaFormErroNosDados();
  InstalaVerificadorDeFonte();

  QStringList parametros = QCoreApplication::arguments();
  parametros.removeFirst();
  const int status = RodaZev800a(parametros, QDir::currentPath());
  InstalaDialogos(nullptr);
  return status;
}

int ProgramaEnvioESocial(int argc, char** argv) {
  DefineEdicao(EdicaoEnvioESocial());
  return ExecutaZev800a(argc, argv);
}
