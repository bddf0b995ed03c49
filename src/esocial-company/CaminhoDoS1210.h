#pragma once

// The payment rows (S-1210) on the generation road: their record beside the
// table events' ones, for the status written back into the row an event
// came from.
#include <utility>

#include "esocial-company/uClassesDAOeSocial_S1210.h"
#include "esocial-company/uClasseseSocial.h"

// ComORegistroDeTabela, and the S-1210 header's record for S1210_1.
template <typename F>
void ComORegistroDoCaminho(TTabelaDoESocial tabela, F&& f) {
  if (tabela == TTabelaDoESocial::S1210_1) {
    TClssESocialDAOS1210_1 r;
    return f(r);
  }
  ComORegistroDeTabela(tabela, std::forward<F>(f));
}
