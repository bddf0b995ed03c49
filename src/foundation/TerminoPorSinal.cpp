#include "foundation/TerminoPorSinal.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// The three signals stay blocked in every thread (threads inherit the mask of
// the one that creates them, and ours is set before any exists), so no
// handler, ours or the engine's, ever runs for them: they wait in this
// descriptor until the program reads them.
int g_descritor = -1;
int g_sinal = 0;
std::atomic<int> g_interrompiveis{0};
bool g_avisado = false;

std::function<void()>& AoTerminar() {
  static std::function<void()> aoTerminar;
  return aoTerminar;
}

sigset_t Sinais() {
  sigset_t sinais;
  sigemptyset(&sinais);
  for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&sinais, sinal);
  return sinais;
}

void LeSinais() {
  if (g_descritor < 0) return;
  signalfd_siginfo info;
  while (read(g_descritor, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
    if (g_sinal == 0) g_sinal = static_cast<int>(info.ssi_signo);
}

void Avisa() {
  LeSinais();
  if (g_sinal == 0 || g_avisado || !AoTerminar()) return;
  g_avisado = true;
  AoTerminar()();
}

// The notifier lives in the thread of the application object and goes with it.
void Notificador() {
  static QObject* dono = nullptr;
  if (!QCoreApplication::instance() || g_descritor < 0 || dono == QCoreApplication::instance()) return;
  dono = QCoreApplication::instance();
  auto* notificador = new QSocketNotifier(g_descritor, QSocketNotifier::Read, dono);
  QObject::connect(notificador, &QSocketNotifier::activated, [] { Avisa(); });
  QObject::connect(dono, &QObject::destroyed, [] { dono = nullptr; });
}

}  // namespace

void InstalaTerminoPorSinal() {
  const sigset_t sinais = Sinais();
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
  if (g_descritor < 0) g_descritor = signalfd(-1, &sinais, SFD_NONBLOCK | SFD_CLOEXEC);
}

void ReinstalaTerminoPorSinal() {
  if (g_descritor < 0) return;
  // Whatever the engine did to this thread's mask while attaching.
  const sigset_t sinais = Sinais();
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
}

void AoReceberSinalDeTermino(std::function<void()> aoTerminar) {
  AoTerminar() = std::move(aoTerminar);
  g_avisado = false;
  if (!AoTerminar()) return;
  Notificador();
  // A signal that came before anyone listened is told as soon as the loop runs.
  if (g_sinal != 0 && QCoreApplication::instance())
    QTimer::singleShot(0, QCoreApplication::instance(), [] { Avisa(); });
}

int SinalDeTermino() {
  LeSinais();
  return g_sinal;
}

QString NomeDoSinal(int sinal) {
  switch (sinal) {
    case SIGTERM:
      return QStringLiteral("SIGTERM");
    case SIGINT:
      return QStringLiteral("SIGINT");
    case SIGHUP:
      return QStringLiteral("SIGHUP");
    default:
      return QStringLiteral("sinal %1").arg(sinal);
  }
}

TInterrompivelPorSinal::TInterrompivelPorSinal() { ++g_interrompiveis; }
TInterrompivelPorSinal::~TInterrompivelPorSinal() { --g_interrompiveis; }

ETerminoPorSinal::ETerminoPorSinal(int sinal)
    : m_sinal(sinal), m_texto(("Erro: operação interrompida pelo sinal " + NomeDoSinal(sinal)).toStdString()) {}

void VerificaTermino() {
  if (g_interrompiveis.load() == 0) return;
  const int sinal = SinalDeTermino();
  if (sinal != 0 && g_interrompiveis.load() > 0) throw ETerminoPorSinal(sinal);
}

void EsqueceSinalDeTermino() {
  LeSinais();
  g_sinal = 0;
  g_avisado = false;
}
