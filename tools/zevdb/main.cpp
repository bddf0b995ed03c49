// zevdb: database chores from the shell, without a screen.
//   zevdb criar-principal <pasta>   creates <pasta>/ZEV.FDB at the current version
//   zevdb criar-modelos <pasta>     creates the company templates <pasta>/Dados/ZEVxxx.FDB and
//                                   ZEVxxxES.FDB at the current version (and ZEV.FDB when missing)
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "database/ModelosDaEmpresa.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/TerminoPorSinal.h"
#include "registers/CamadaDeRegistros.h"

namespace {

int Uso() {
  std::fprintf(stderr, "uso: zevdb criar-principal <pasta>\n       zevdb criar-modelos <pasta>\n");
  return 2;
}

int JaExiste(const QString& arquivo) {
  std::fprintf(stderr, "zevdb: %s já existe.\n", qPrintable(arquivo));
  return 1;
}

void CriaPrincipalEm(const QString& base) {
  InicializaPrograma();
  CriaDMPrincipal();
  // Whatever stops the work, the connection is let go before the exit.
  struct TFimDoModulo {
    ~TFimDoModulo() { DestroiDMPrincipal(); }
  } fimDoModulo;
  DMPrincipal().DefineLinhaDeComando({base}, QDir::currentPath());
  BDPrincipal().DefineCaminhos();
  DefineInstalacao(BDPrincipal().PastaBase);
  {
    // A signal stops the build between two statements and nothing is left of
    // it; once the database is whole the check that follows runs to its end.
    TInterrompivelPorSinal interrompivel;
    CriaBasePrincipal(base);
  }
  DMPrincipal().ConectaBancoPrincipal();
  std::printf("%s\n", qPrintable(ArquivoPrincipalDe(base)));
}

int CriaPrincipal(const QString& pasta) {
  const QString base = QDir(pasta).absolutePath();
  if (QFileInfo::exists(ArquivoPrincipalDe(base))) return JaExiste(ArquivoPrincipalDe(base));
  CriaPrincipalEm(base);
  return 0;
}

// The templates need the installation's settings and login, which the main
// database brings along when it is made here.
int CriaModelos(const QString& pasta) {
  const QString base = QDir(pasta).absolutePath();
  for (const QString& arquivo : {ModeloDaEmpresaDe(base), ModeloDoESocialDe(base)})
    if (QFileInfo::exists(arquivo)) return JaExiste(arquivo);
  if (!QFileInfo::exists(ArquivoPrincipalDe(base))) CriaPrincipalEm(base);
  CriaModelosDaEmpresa(base);
  std::printf("%s\n%s\n", qPrintable(ModeloDaEmpresaDe(base)), qPrintable(ModeloDoESocialDe(base)));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A signal stops the work between two statements: the transaction under way
  // is rolled back and the tool ends with an error, like any other failure.
  InstalaTerminoPorSinal();
  QCoreApplication aplicacao(argc, argv);
  const QStringList args = aplicacao.arguments();
  if (args.size() != 3) return Uso();
  const QString verbo = args.at(1);
  if (verbo != QLatin1String("criar-principal") && verbo != QLatin1String("criar-modelos")) return Uso();
  RegistraCamadaDeRegistros();
  try {
    return verbo == QLatin1String("criar-modelos") ? CriaModelos(args.at(2)) : CriaPrincipal(args.at(2));
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "zevdb: %s\n", erro.what());
    return 1;
  }
}
