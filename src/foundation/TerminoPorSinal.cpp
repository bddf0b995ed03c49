#include "foundation/TerminoPorSinal.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <cerrno>
#include <unistd.h>

namespace {

// The three signals stay blocked in every thread (threads inherit the mask of
// the one that creates them, and ours is set before any exists), so in our
// threads they wait in this descriptor until the program reads them.
int g_descritor = -1;
int g_sinal = 0;
std::atomic<int> g_interrompiveis{0};
std::atomic<int> g_protegidos{0};
bool g_avisado = false;

// The engine starts threads of its own while it attaches a database, with
// the three signals unblocked, and later drops its handlers: a signal that
// reached one of those threads ended the process by the default action
// (status 143 or 130, nothing undone). So a handler of ours stays installed
// for the three as well: wherever a signal lands, it is only noted here and
// in a pipe the event loop watches, and read with the descriptor's.
volatile sig_atomic_t g_sinalDoTratador = 0;
int g_tubo[2] = {-1, -1};

void Tratador(int sinal) {
  if (g_sinalDoTratador == 0) g_sinalDoTratador = sinal;
  if (g_tubo[1] >= 0) {
    const int erro = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = write(g_tubo[1], &byte, 1);
    errno = erro;
  }
}

void InstalaTratador() {
  struct sigaction acao {};
  acao.sa_handler = Tratador;
  sigfillset(&acao.sa_mask);
  acao.sa_flags = SA_RESTART;
  for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) sigaction(sinal, &acao, nullptr);
}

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
  char bytes[16];
  while (g_tubo[0] >= 0 && read(g_tubo[0], bytes, sizeof bytes) > 0) {
  }
  if (g_sinal == 0 && g_sinalDoTratador != 0) g_sinal = g_sinalDoTratador;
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
  if (g_tubo[0] >= 0) {
    auto* doTratador = new QSocketNotifier(g_tubo[0], QSocketNotifier::Read, dono);
    QObject::connect(doTratador, &QSocketNotifier::activated, [] { Avisa(); });
  }
  QObject::connect(dono, &QObject::destroyed, [] { dono = nullptr; });
}

}  // namespace

void InstalaTerminoPorSinal() {
  const sigset_t sinais = Sinais();
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
  if (g_descritor < 0) g_descritor = signalfd(-1, &sinais, SFD_NONBLOCK | SFD_CLOEXEC);
  if (g_tubo[0] < 0 && pipe2(g_tubo, O_NONBLOCK | O_CLOEXEC) != 0) g_tubo[0] = g_tubo[1] = -1;
  InstalaTratador();
}

void ReinstalaTerminoPorSinal() {
  if (g_descritor < 0) return;
  // Whatever the engine did to this thread's mask while attaching.
  const sigset_t sinais = Sinais();
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
  // And whatever it did to the handlers.
  InstalaTratador();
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

TNaoInterrompivel::TNaoInterrompivel() { ++g_protegidos; }
TNaoInterrompivel::~TNaoInterrompivel() { --g_protegidos; }

ETerminoPorSinal::ETerminoPorSinal(int sinal)
    : m_sinal(sinal), m_texto(("Erro: operação interrompida pelo sinal " + NomeDoSinal(sinal)).toStdString()) {}

void VerificaTermino() {
  if (g_interrompiveis.load() == 0 || g_protegidos.load() > 0) return;
  // Never a second exception while one unwinds the stack (a connection let
  // go by a destructor): that would end the process with no clean-up at all.
  if (std::uncaught_exceptions() > 0) return;
  const int sinal = SinalDeTermino();
  if (sinal != 0 && g_interrompiveis.load() > 0) throw ETerminoPorSinal(sinal);
}

void EsqueceSinalDeTermino() {
  LeSinais();
  g_sinal = 0;
  g_sinalDoTratador = 0;
  g_avisado = false;
}

namespace {

// Up to the end of the input, or of its first line when `linha`: one byte at
// a time then, so nothing past the line is taken from whoever reads next.
QByteArray LeInterrompivel(int descritor, bool linha) {
  QByteArray lido;
  char bloco[65536];
  for (;;) {
    VerificaTermino();
    // A negative descriptor (signals never taken over) is left out by poll.
    pollfd espera[3] = {{descritor, POLLIN, 0}, {g_descritor, POLLIN, 0}, {g_tubo[0], POLLIN, 0}};
    if (poll(espera, 3, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Read here, or they would keep the wait awake outside interruptible work.
    if ((espera[1].revents | espera[2].revents) != 0) SinalDeTermino();
    if (espera[0].revents == 0) continue;
    const ssize_t n = read(descritor, bloco, linha ? 1 : sizeof bloco);
    if (n > 0) {
      if (linha && bloco[0] == '\n') break;
      lido.append(bloco, static_cast<qsizetype>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      break;
    }
  }
  return lido;
}

}  // namespace

QByteArray LeAteOFimInterrompivel(int descritor) { return LeInterrompivel(descritor, false); }

QByteArray LeLinhaInterrompivel(int descritor) { return LeInterrompivel(descritor, true); }
