#include "registers/SessaoSemJanela.h"

#include <QDir>

#include "app/uDMEmpresa.h"
#include "app/uDMPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"

TSessaoSemJanela::TSessaoSemJanela(const QString& pastaBase, const QString& servidor) {
  InicializaPrograma();
  CriaDMPrincipal();
  CriaDMDaEmpresa();
  RegistraDMDaEmpresa();
  DMPrincipal().DefineLinhaDeComando(servidor.isEmpty() ? QStringList{pastaBase} : QStringList{pastaBase, servidor},
                                     QDir::currentPath());
  BDPrincipal().DefineCaminhos();
  DefineInstalacao(BDPrincipal().PastaBase);
  DMPrincipal().ConectaBancoPrincipal();
  InicializaGlobais();
}

TSessaoSemJanela::~TSessaoSemJanela() {
  DestroiDMDaEmpresa();
  CriaEmpresaAtual();
  DestroiDMPrincipal();
}
