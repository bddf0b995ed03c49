// SIGTERM sent from outside, as a service manager sends it, at many moments
// of an installation's first build, and how long each process takes from the
// signal to its end, with the status it ends with:
//   - zevdb criar-principal on an empty folder (status 1 when stopped, 0
//     when the build was already whole);
//   - zev800a's first start on an empty folder, up to its login (status 0).
// A clean run of each is timed first; the signals then fall at PONTOS moments
// spread evenly over that time, each run in a folder of its own.
//   ./build/bench/bench_sinal [PONTOS]     (28 by default)
// One line per moment, then per road the longest time from the signal to the
// end and how many went past 2 s.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ProgramasDoBench.h"

namespace {

[[noreturn]] void Falha(const QString& texto) {
  std::fprintf(stderr, "bench_sinal: %s\n", qPrintable(texto));
  std::exit(1);
}

struct TEstrada {
  const char* Nome;
  QString Programa;
  // The arguments for a build in `pasta`.
  QStringList (*Argumentos)(const QString& pasta);
  // zev800a says "pronto" at its login and waits there; zevdb ends by itself.
  bool AtePronto;
};

QStringList ArgumentosDoZevdb(const QString& pasta) { return {QStringLiteral("criar-principal"), pasta}; }
QStringList ArgumentosDoZev800a(const QString& pasta) { return {pasta}; }

struct TResultado {
  double Aos = 0;            // the signal's moment since the start
  double AteOFim = -1;       // from the signal to the end; -1: ended before it
  int Status = -1;           // -1: ended by the signal itself
  bool BancoInteiro = false;  // ZEV.FDB under its name
  bool PastaVazia = false;
};

// Runs a build in `pasta`; with `aos` >= 0, SIGTERM at that moment (or at the
// "pronto" of a program that gets there first). Returns the seconds to the
// end (or to "pronto") of a run with no signal.
TResultado Roda(const TEstrada& estrada, const QString& pasta, const QProcessEnvironment& ambiente, double aos) {
  QDir().mkpath(pasta);
  QProcess processo;
  processo.setProcessEnvironment(ambiente);
  processo.setProcessChannelMode(QProcess::MergedChannels);
  QElapsedTimer relogio;
  relogio.start();
  processo.start(estrada.Programa, estrada.Argumentos(pasta));
  if (!processo.waitForStarted(-1)) Falha(estrada.Programa + QStringLiteral(" não começou"));
  TResultado r;
  QByteArray lido;
  bool pronto = false;
  while (processo.state() == QProcess::Running && !pronto && (aos < 0 || Segundos(relogio) < aos)) {
    processo.waitForReadyRead(1);
    lido += processo.readAll();
    pronto = estrada.AtePronto && lido.contains("pronto\n");
  }
  if (aos < 0) {
    r.Aos = Segundos(relogio);
    if (pronto) ::kill(static_cast<pid_t>(processo.processId()), SIGTERM);
    processo.waitForFinished(-1);
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
      Falha(QStringLiteral("%1 sem sinal não terminou bem: %2").arg(estrada.Nome, QString::fromUtf8(lido.right(2000))));
    return r;
  }
  if (processo.state() == QProcess::Running) {
    QElapsedTimer desdeOSinal;
    r.Aos = Segundos(relogio);
    ::kill(static_cast<pid_t>(processo.processId()), SIGTERM);
    desdeOSinal.start();
    processo.waitForFinished(-1);
    r.AteOFim = Segundos(desdeOSinal);
  } else {
    processo.waitForFinished(-1);
    r.Aos = Segundos(relogio);
  }
  r.Status = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
  r.BancoInteiro = QFile::exists(QDir(pasta).filePath(QStringLiteral("ZEV.FDB")));
  r.PastaVazia = QDir(pasta).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  const int pontos = argc > 1 ? std::atoi(argv[1]) : 28;
  if (pontos < 1) Falha(QStringLiteral("uso: bench_sinal [PONTOS]"));
  const QString aqui = QCoreApplication::applicationDirPath();
  QTemporaryDir pasta;
  if (!pasta.isValid()) Falha(QStringLiteral("sem pasta temporária"));
  const QDir raiz(pasta.path());
  const QProcessEnvironment ambiente = AmbienteDosProgramas(raiz.filePath(QStringLiteral("configuracao")));

  QFile carga(QStringLiteral("/proc/loadavg"));
  if (carga.open(QIODevice::ReadOnly)) std::printf("carga: %s", carga.readLine().constData());
  const TEstrada estradas[] = {
      {"zevdb criar-principal", aqui + QStringLiteral("/../tools/zevdb"), ArgumentosDoZevdb, false},
      {"zev800a, primeiro início", aqui + QStringLiteral("/../programs/zev800a"), ArgumentosDoZev800a, true},
  };
  int rodada = 0;
  for (const TEstrada& estrada : estradas) {
    // The quickest of three clean runs: the moments then fall inside the
    // build, not after a run that got the machine warm.
    double total = 0;
    for (int i = 0; i < 3; ++i) {
      const double t = Roda(estrada, raiz.filePath(QStringLiteral("r%1").arg(rodada++)), ambiente, -1).Aos;
      total = i == 0 ? t : std::min(total, t);
    }
    std::printf("%s: %.3f s sem sinal (a mais rápida de 3)\n", estrada.Nome, total);
    std::vector<double> tempos;
    for (int i = 1; i <= pontos; ++i) {
      const QString lugar = raiz.filePath(QStringLiteral("r%1").arg(rodada++));
      const TResultado r = Roda(estrada, lugar, ambiente, total * i / (pontos + 1));
      if (r.AteOFim < 0) {
        std::printf("  %2d  terminou antes do sinal, aos %6.3f s, status %d\n", i, r.Aos, r.Status);
      } else {
        tempos.push_back(r.AteOFim);
        // -1: ended by the signal's default action (a signal that comes
        // while the loader is still at work, before main takes them over).
        std::printf("  %2d  sinal aos %6.3f s  até o fim %6.3f s  status %3d  ZEV.FDB %s%s\n", i, r.Aos, r.AteOFim,
                    r.Status, r.BancoInteiro ? "feito" : "ausente",
                    r.Status == -1 ? (r.PastaVazia ? "  (pasta vazia)" : "  (pasta com arquivos)") : "");
      }
      std::fflush(stdout);
      QDir(lugar).removeRecursively();
    }
    const double maior = tempos.empty() ? 0 : *std::max_element(tempos.begin(), tempos.end());
    const auto acima = std::count_if(tempos.begin(), tempos.end(), [](double t) { return t > 2.0; });
    std::printf("%s: %zu sinais, o mais longo até o fim %.3f s, %ld acima de 2 s\n", estrada.Nome, tempos.size(),
                maior, static_cast<long>(acima));
  }
  return 0;
}
