#include "app/forms/InicioDoPrograma.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <cstdio>

#include "app/Inicializacao.h"
#include "app/forms/FonteInstalada.h"
#include "app/forms/FormErroNosDados.h"
#include "app/uDMPrincipal.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Tela.h"
#include "foundation/forms/DialogosQt.h"

bool TemTelaGrafica(const char* programa) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return true;
  std::fprintf(stderr, "%s: nenhuma tela gráfica disponível (defina DISPLAY ou use xvfb-run).\n", programa);
  return false;
}

int ExecutaZev800a(int argc, char** argv) {
  if (!TemTelaGrafica("zev800a")) return 2;
  QApplication aplicacao(argc, argv);
  if (QScreen* tela = QGuiApplication::primaryScreen()) DefineTamanhoDaTela(tela->size());
  TDialogosQt dialogos;
  InstalaDialogos(&dialogos);
  InstalaFormErroNosDados();
  InstalaVerificadorDeFonte();

  QStringList parametros = QCoreApplication::arguments();
  parametros.removeFirst();
  int status = 1;
  if (IniciaBancoPrincipal(parametros, QDir::currentPath())) {
    QMainWindow janela;
    janela.setWindowTitle(Programa().Titulo);
    janela.setCentralWidget(new QLabel(BDPrincipal().ArquivoPrincipal, &janela));
    janela.resize(1004, 731);
    janela.show();
    status = aplicacao.exec();
    DestroiDMPrincipal();
  }
  InstalaDialogos(nullptr);
  return status;
}
