#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

// SIGTERM, SIGINT and SIGHUP (a service manager, Ctrl+C, the end of a session)
// end our programs and tools the way closing them does: open transactions
// rolled back, windows closed, connections detached, no question asked.
//
// The embedded database engine installs handlers of its own for SIGTERM and
// SIGINT when it attaches a database, and they shut the engine down under the
// program's feet and leave the process running; the threads it starts may
// have them unblocked, and once it drops its handlers the default action
// would end the process half-way. So the three signals are blocked in every
// thread of ours and read from a descriptor by the program itself, and a
// handler of ours, put back after each attachment, only notes one that lands
// in a thread of the engine. Programs that start other programs must unblock
// them in the child.

// Takes the three signals over: a program or tool calls it once, first thing,
// before any thread starts. Every tool and both programs do.
void InstalaTerminoPorSinal();
// Blocks them again in this thread after the engine had its way with the
// mask; nothing in a process that never took them over (tests keep the
// default behaviour).
void ReinstalaTerminoPorSinal();

// For a program with an event loop: `aoTerminar` runs in the loop's thread
// once a signal has arrived (as soon as the loop runs when one already has). Empty: nobody
// listens any more.
void AoReceberSinalDeTermino(std::function<void()> aoTerminar);

// The signal received, or 0.
int SinalDeTermino();
QString NomeDoSinal(int sinal);

// Work that a signal stops where it is, as a tool's whole run or a program's
// start-up: while one of these lives, VerificaTermino throws.
class TInterrompivelPorSinal {
 public:
  TInterrompivelPorSinal();
  ~TInterrompivelPorSinal();
  TInterrompivelPorSinal(const TInterrompivelPorSinal&) = delete;
  TInterrompivelPorSinal& operator=(const TInterrompivelPorSinal&) = delete;
};

// Clean-up that must run whole even inside interruptible work (closing a
// session's connections, from a destructor): VerificaTermino does not throw
// while one of these lives.
class TNaoInterrompivel {
 public:
  TNaoInterrompivel();
  ~TNaoInterrompivel();
  TNaoInterrompivel(const TNaoInterrompivel&) = delete;
  TNaoInterrompivel& operator=(const TNaoInterrompivel&) = delete;
};

// Deliberately no std::exception: the work it stops is full of handlers that
// take any std::exception as a refusal to report (a register's error box, a
// seed's message) and would keep the program waiting on a window. It passes
// them all up to whoever started the interruptible work.
class ETerminoPorSinal {
 public:
  explicit ETerminoPorSinal(int sinal);
  int Sinal() const { return m_sinal; }
  // "Erro: operação interrompida pelo sinal SIGTERM"
  const char* what() const noexcept { return m_texto.c_str(); }

 private:
  int m_sinal;
  std::string m_texto;
};

// Throws ETerminoPorSinal when a signal has arrived inside interruptible work.
void VerificaTermino();

// Reads a descriptor (a tool's standard input) to its end. With the signals
// taken over, a read blocked on a terminal or on a pipe nobody closes would
// never hear one: inside interruptible work a signal ends the wait with
// ETerminoPorSinal; outside it is only noted.
QByteArray LeAteOFimInterrompivel(int descritor);
// The same for one line (a password typed at the prompt), without its end.
QByteArray LeLinhaInterrompivel(int descritor);

// Tests: forgets a signal received.
void EsqueceSinalDeTermino();
