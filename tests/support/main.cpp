// Test program entry: offscreen Qt, a fixed C locale for the process, one
// application object for every case, remembered values in a folder of the run,
// and the second-process entry point.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <clocale>

#include "ProcessoFilho.h"
#include "database/FirebirdEmbutido.h"
#include "foundation/ValoresLembrados.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("LC_ALL")) qputenv("LC_ALL", "C.UTF-8");
  QApplication aplicacao(argc, argv);
  std::setlocale(LC_ALL, qgetenv("LC_ALL").constData());
  PreparaFirebirdEmbutido();
  // Window states and remembered values stay out of the user's configuration.
  QTemporaryDir valoresLembrados;
  DefinePastaDosValoresLembrados(valoresLembrados.path());

  int status = 0;
  if (EhProcessoFilho(argc, argv, status)) return status;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
