#include "app/forms/InicioDoPrograma.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <cstdio>

#include "app/forms/FormErroNosDados.h"
#include "app/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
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

  int status = 0;
  {
    InicializaPrograma();
    CriaDMPrincipal();
    try {
      BDPrincipal().DefineCaminhos();
      DefineInstalacao(BDPrincipal().PastaBase);
      if (BDPrincipal().PrefixoServidor.isEmpty() && !QFileInfo::exists(BDPrincipal().ArquivoPrincipal)) {
        CursorDeEspera ampulheta;
        CriaBasePrincipal(BDPrincipal().PastaBase);
      }
      DMPrincipal().ConectaBancoPrincipal();
    } catch (const std::exception& erro) {
      Mensagem(QString::fromStdString(erro.what()));
      DestroiDMPrincipal();
      InstalaDialogos(nullptr);
      return 1;
    }
    InicializaGlobais();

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
