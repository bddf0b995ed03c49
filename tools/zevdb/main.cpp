// zevdb: database chores from the shell, without a screen.
//   zevdb criar-principal <pasta>   creates <pasta>/ZEV.FDB at the current version
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"

namespace {

int Uso() {
  std::fprintf(stderr, "uso: zevdb criar-principal <pasta>\n");
  return 2;
}

int CriaPrincipal(const QString& pasta) {
  const QString base = QDir(pasta).absolutePath();
  if (QFileInfo::exists(ArquivoPrincipalDe(base))) {
    std::fprintf(stderr, "zevdb: %s já existe.\n", qPrintable(ArquivoPrincipalDe(base)));
    return 1;
  }
  InicializaPrograma();
  CriaDMPrincipal();
  DMPrincipal().DefineLinhaDeComando({base}, QDir::currentPath());
  BDPrincipal().DefineCaminhos();
  DefineInstalacao(BDPrincipal().PastaBase);
  if (!CriaBasePrincipal(base)) {
    std::fprintf(stderr, "zevdb: %s já existe.\n", qPrintable(ArquivoPrincipalDe(base)));
    return 1;
  }
  DMPrincipal().ConectaBancoPrincipal();
  DestroiDMPrincipal();
  std::printf("%s\n", qPrintable(ArquivoPrincipalDe(base)));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  const QStringList args = aplicacao.arguments();
  if (args.size() != 3 || args.at(1) != QLatin1String("criar-principal")) return Uso();
  try {
    return CriaPrincipal(args.at(2));
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "zevdb: %s\n", erro.what());
    return 1;
  }
}
