#pragma once

// The header columns of the remuneration, termination and payment rows
// (S1200_1, S2299_1, S1210_1) and the event fields they hold: one table per
// event that the writer and the reader both walk. Their detail rows are the
// records' own (uClassesDAOeSocial_S1200, _S2299, _S1210).
#include "esocial-company/TabelasDoESocial.h"

class TCursorDeDados;
class TLinhaNaInsercao;
class TTabela;
class TeSocialCollectionItem;

bool TemColunasDePeriodico(TTabelaDoESocial tabela);
// The event of `item` into the header row being inserted or edited (nothing
// posted); an item of another event raises.
void GravaColunasDoPeriodico(TTabelaDoESocial tabela, TTabela& linha, const TeSocialCollectionItem& item);
// The same into a new row of a prepared insert, each value converted and
// refused alike.
void GravaColunasDoPeriodico(TTabelaDoESocial tabela, TLinhaNaInsercao& linha, const TeSocialCollectionItem& item);
void LeColunasDoPeriodico(TTabelaDoESocial tabela, const TCursorDeDados& linha, TeSocialCollectionItem& item);
