/*
 * Prints the line at most once per process and flushes it, because a piped stdout would otherwise
 * hold it back.
 */
#include "foundation/AvisoDePronto.h"

#include <QtGlobal>
#include <cstdio>

void AvisaQueEstaPronto() {
  static bool avisado = false;
  if (avisado || qEnvironmentVariableIsEmpty("BRISCA_AVISA_PRONTO")) return;
  avisado = true;
  std::fputs("pronto\n", stdout);
  std::fflush(stdout);
}
