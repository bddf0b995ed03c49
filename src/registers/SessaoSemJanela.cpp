#include "registers/SessaoSemJanela.h"

#include <QDir>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/TerminoPorSinal.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"

namespace {

void Encerra() {
  // Run whole, even after a signal: it lets the connections go.
  TNaoInterrompivel inteiro;
  DestroiDMDaEmpresa();
  CriaEmpresaAtual();
  DestroiDMPrincipal();
}

}  // namespace

TSessaoSemJanela::TSessaoSemJanela(const QString& pastaBase, const QString& servidor) {
  InicializaPrograma();
  CriaDMPrincipal();
  CriaDMDaEmpresa();
  try {
    RegistraDMDaEmpresa();
    DMPrincipal().DefineLinhaDeComando(servidor.isEmpty() ? QStringList{pastaBase} : QStringList{pastaBase, servidor},
                                       QDir::currentPath());
    BDPrincipal().DefineCaminhos();
    DefineInstalacao(BDPrincipal().PastaBase);
    DMPrincipal().ConectaBancoPrincipal();
    InicializaGlobais();
  } catch (...) {
    // A start that failed has no destructor to run: the modules must not
    // outlive the application object, whose end their connections need.
    Encerra();
    throw;
  }
}

TSessaoSemJanela::~TSessaoSemJanela() { Encerra(); }
