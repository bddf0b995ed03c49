// Starts a program for a bench and writes the program's own peak resident
// memory: ./build/bench/bench_lancador ARQUIVO_DO_PICO PROGRAMA [ARGUMENTOS...]
//
// The kernel gives a process that executes another program the peak of the
// memory it had before as a floor of its own peak: a program forked from a
// bench that has grown (the snapshots and digests of 10 000 workers) and
// then executed would report the bench's size, not its own. This small
// program, executed first, is what the measured program is forked from, so
// the floor it inherits is this one's. Exits with the program's status.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: bench_lancador ARQUIVO_DO_PICO PROGRAMA [ARGUMENTOS...]\n");
    return 2;
  }
  const pid_t filho = ::fork();
  if (filho < 0) {
    std::fprintf(stderr, "bench_lancador: fork: %s\n", std::strerror(errno));
    return 126;
  }
  if (filho == 0) {
    ::execv(argv[2], argv + 2);
    std::fprintf(stderr, "bench_lancador: %s: %s\n", argv[2], std::strerror(errno));
    ::_exit(127);
  }
  int estado = 0;
  rusage uso{};
  if (::wait4(filho, &estado, 0, &uso) != filho) return 126;
  std::FILE* pico = std::fopen(argv[1], "w");
  if (pico == nullptr || std::fprintf(pico, "%ld\n", uso.ru_maxrss) < 0 || std::fclose(pico) != 0) return 126;
  if (WIFEXITED(estado)) return WEXITSTATUS(estado);
  return 128 + (WIFSIGNALED(estado) ? WTERMSIG(estado) : 0);
}
