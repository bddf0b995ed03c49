#pragma once

#include "esocial/dfe/DFeException.h"

// Faults of the eSocial component itself (settings, events, services); a
// caller that catches the platform's error catches these too.
class EeSocialException : public dfe::EDFeException {
 public:
  using dfe::EDFeException::EDFeException;
};
