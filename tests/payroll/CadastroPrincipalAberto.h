#pragma once

#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "datamodules/uDMPrincipal.h"

// Entries look their event up from the moment they are made, so whatever
// makes one needs the main database's registers open, as the program has them.
class TComCadastroPrincipal : public ::testing::Test {
 protected:
  TComCadastroPrincipal() { EXPECT_TRUE(DMPrincipal().AbreTabelas()); }

  TBaseTemporaria base;
};
