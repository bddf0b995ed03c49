#pragma once

#include <QString>
#include <functional>

// An exclusive lock on a file kept beside what it guards (flock). The
// constructor waits while another process holds it; the system lets it go when
// the holder ends in any way, so a crash never leaves a stale lock behind.
class TTravaDeArquivo {
 public:
  // `aoEsperar` runs once, before the wait, when another process holds the lock.
  explicit TTravaDeArquivo(const QString& arquivo, const std::function<void()>& aoEsperar = {});
  ~TTravaDeArquivo();
  TTravaDeArquivo(const TTravaDeArquivo&) = delete;
  TTravaDeArquivo& operator=(const TTravaDeArquivo&) = delete;

 private:
  int m_descritor = -1;
};
