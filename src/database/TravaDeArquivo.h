#pragma once

#include <QString>

// An exclusive lock on a file kept beside what it guards (flock). The
// constructor waits while another process holds it; the system lets it go when
// the holder ends in any way, so a crash never leaves a stale lock behind.
class TTravaDeArquivo {
 public:
  explicit TTravaDeArquivo(const QString& arquivo);
  ~TTravaDeArquivo();
  TTravaDeArquivo(const TTravaDeArquivo&) = delete;
  TTravaDeArquivo& operator=(const TTravaDeArquivo&) = delete;

 private:
  int m_descritor = -1;
};
