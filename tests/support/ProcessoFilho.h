#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Work a test runs in a second process of the same test program, for what one
// process cannot show (two programs on one database). The child's exit status
// is what `trabalho` returns; its standard output goes back to the test.
void RegistraProcessoFilho(const QString& nome, std::function<int(const QStringList&)> trabalho);

struct TResultadoDoFilho {
  int status;
  QString saida;
};
// Starts the child without waiting; `Espera` collects it.
class TProcessoFilho {
 public:
  TProcessoFilho(const QString& nome, const QStringList& argumentos);
  ~TProcessoFilho();
  TResultadoDoFilho Espera(int milissegundos = 120000);

 private:
  struct Dados;
  Dados* m_dados;
};

// Called by the test main: runs the child work when the program was started as one.
bool EhProcessoFilho(int argc, char** argv, int& status);
