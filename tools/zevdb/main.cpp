// zevdb: database chores from the shell, without a screen.
//   zevdb criar-principal <pasta> [/SERVIDOR=host/porta]
//                                   creates <pasta>/ZEV.FDB at the current version (through
//                                   the Firebird server of this machine when one is named)
//   zevdb criar-modelos <pasta>     creates the company templates <pasta>/Dados/ZEVxxx.FDB and
//                                   ZEVxxxES.FDB at the current version (and ZEV.FDB when missing)
//   zevdb criar-empresa <pasta> <codigo> <nome>
//                                   adds a company to the list and opens it (its two
//                                   databases made from the templates); prints both paths
//   zevdb abrir-empresa <pasta> <codigo>
//                                   opens a listed company (upgrade included); prints both paths
//   zevdb senha <pasta> <seção/chave>
//                                   reads a secret from standard input and stores it
//                                   encrypted in <pasta>/ZEVInstalacao.ini
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

#include "app/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "Empresas.h"
#include "database/ModelosDaEmpresa.h"
#include "database/TabelasDeCodigos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/TerminoPorSinal.h"
#include "registers/CamadaDeRegistros.h"

namespace {

int Uso() {
  std::fprintf(stderr, "uso: zevdb criar-principal <pasta> [/SERVIDOR=servidor/porta]\n"
                       "       zevdb criar-modelos <pasta>\n"
                       "       zevdb criar-empresa <pasta> <codigo> <nome>\n"
                       "       zevdb abrir-empresa <pasta> <codigo>\n"
                       "       zevdb senha <pasta> <seção/chave>   (a senha vem da entrada padrão)\n");
  return 2;
}

int JaExiste(const QString& arquivo) {
  std::fprintf(stderr, "zevdb: %s já existe.\n", qPrintable(arquivo));
  return 1;
}

// The secret is read, never taken as an argument: the process list and the
// shell history would show it.
int GravaSenha(const QString& pasta, const QString& lugar) {
  static const QRegularExpression kLugar(QStringLiteral("^[A-Za-z0-9_]+/[A-Za-z0-9_]+$"));
  if (!kLugar.match(lugar).hasMatch() ||
      lugar.compare(QLatin1String("Seguranca/ChaveDeSegredos"), Qt::CaseInsensitive) == 0) {
    std::fprintf(stderr, "zevdb: \"%s\" não é uma seção/chave de senha.\n", qPrintable(lugar));
    return 2;
  }
  QFile entrada;
  if (!entrada.open(stdin, QIODevice::ReadOnly)) return 1;
  QByteArray linha = entrada.readLine();
  while (linha.endsWith('\n') || linha.endsWith('\r')) linha.chop(1);
  // Nothing typed (or no input at all) is no password: storing it would
  // silently take the one in place away.
  if (linha.isEmpty()) {
    std::fprintf(stderr, "zevdb: nenhuma senha na entrada padrão; nada foi gravado.\n");
    return 1;
  }
  TConfiguracaoDaInstalacao instalacao(QDir(pasta).absolutePath());
  instalacao.DefineSegredo(lugar, QString::fromUtf8(linha));
  return 0;
}

// False when another program made the database meanwhile.
bool CriaPrincipalEm(const QString& base, const QString& servidor = QString()) {
  InicializaPrograma();
  CriaDMPrincipal();
  // Whatever stops the work, the connection is let go before the exit.
  struct TFimDoModulo {
    ~TFimDoModulo() { DestroiDMPrincipal(); }
  } fimDoModulo;
  DMPrincipal().DefineLinhaDeComando(servidor.isEmpty() ? QStringList{base} : QStringList{base, servidor},
                                     QDir::currentPath());
  BDPrincipal().DefineCaminhos();
  DefineInstalacao(BDPrincipal().PastaBase);
  {
    // A signal stops the build between two statements and nothing is left of
    // it; once the database is whole the check that follows runs to its end.
    TInterrompivelPorSinal interrompivel;
    if (!CriaBasePrincipal(base, TVersaoDaBase::Atual, BDPrincipal().PrefixoServidor)) return false;
  }
  DMPrincipal().ConectaBancoPrincipal();
  CopiaTabelasDeCodigos(BDPrincipal().PastaBase);
  std::printf("%s\n", qPrintable(ArquivoPrincipalDe(base)));
  return true;
}

int CriaPrincipal(const QString& pasta, const QString& servidor) {
  const QString base = QDir(pasta).absolutePath();
  if (QFileInfo::exists(ArquivoPrincipalDe(base))) return JaExiste(ArquivoPrincipalDe(base));
  return CriaPrincipalEm(base, servidor) ? 0 : JaExiste(ArquivoPrincipalDe(base));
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
  const QString verbo = args.value(1);
  const bool principal =
      verbo == QLatin1String("criar-principal") &&
      (args.size() == 3 ||
       (args.size() == 4 && args.at(3).startsWith(QLatin1String("/SERVIDOR="), Qt::CaseInsensitive)));
  const bool modelos = verbo == QLatin1String("criar-modelos") && args.size() == 3;
  const bool senha = verbo == QLatin1String("senha") && args.size() == 4;
  const bool criaEmpresa = verbo == QLatin1String("criar-empresa") && args.size() == 5;
  const bool abreEmpresa = verbo == QLatin1String("abrir-empresa") && args.size() == 4;
  if (!principal && !modelos && !senha && !criaEmpresa && !abreEmpresa) return Uso();
  RegistraCamadaDeRegistros();
  try {
    if (senha) return GravaSenha(args.at(2), args.at(3));
    if (criaEmpresa) return CriaEmpresa(args.at(2), args.at(3), args.at(4));
    if (abreEmpresa) return AbreEmpresaDaLista(args.at(2), args.at(3));
    return modelos ? CriaModelos(args.at(2)) : CriaPrincipal(args.at(2), args.value(3));
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "zevdb: %s\n", erro.what());
    return 1;
  } catch (const ETerminoPorSinal& termino) {
    std::fprintf(stderr, "zevdb: %s\n", termino.what());
    return 1;
  }
}
