#pragma once

// The worker the sending program sends: the one admission (S2200) or
// bond-less start (S2300) row the user chose in its window, read into its
// event. It lives here, not with the main program's worker selection in the
// report data module: the main program picks workers from the registers,
// while the sending program takes the staging row it is standing on, and only
// this program needs that.

#include <QString>
#include <memory>
#include <vector>

#include "esocial/framework/eSocialBase.h"
#include "esocial-company/TabelasDoESocial.h"
#include "esocial-company/uClasseseSocial.h"

struct TDadosParaRelatorio;

// A chosen worker row: its record (key, status, as read) and the event the
// data module's reader built from it, an item of the component that is in
// none of its lists yet.
struct TTrabalhadorESocial {
  TTabelaDoESocial Tabela = TTabelaDoESocial::S2200;
  std::unique_ptr<TClssESocialEvento> Registro;
  std::unique_ptr<TeSocialCollectionItem> Item;
};

// Appends the current row of TabelaS2200 ("S-2200") or TabelaS2300 ("S-2300")
// when it is to be sent: its category between bars is in `dados.Categorias`
// (an empty list takes any), its status is "1" or "2", and the row read has
// a registration number (S-2300: a CPF). The search copy is brought to that
// same row by its key before it is looked at, so the test and the reading are
// of one row. The dates of `dados` are not used. Any other event: nothing.
// A code the reader does not know raises, as the reader does.
void ListaTrabalhadoresESocial(const TDadosParaRelatorio& dados, std::vector<TTrabalhadorESocial>& lista,
                               const QString& evento, TComponenteeSocial& componente);
