#pragma once

// The columns of the employer and table event rows (S1000 ... S1050) and the
// event fields they hold: one table per event (column, field, when it is
// written, when it is read) that the writer and the reader both walk, so a
// field stored is a field read back.
#include <QList>
#include <optional>
#include <utility>

#include "esocial-company/TabelasDoESocial.h"

class TComponenteeSocial;
class TCursorDeDados;
class TEventoDeTabela;
class TTabela;
class TeSocialCollectionItem;

// Whether the rows of `tabela` hold an event this system has a class for.
bool TemColunasDeEvento(TTabelaDoESocial tabela);

// The event of `item` into the row being inserted or edited (nothing posted).
// An item of another event raises.
void GravaColunasDoEvento(TTabelaDoESocial tabela, TTabela& linha, const TeSocialCollectionItem& item);
// The row into the event of a new item. A filled column whose text is no code
// of its list raises EeSocialException ("Código inválido para ...").
void LeColunasDoEvento(TTabelaDoESocial tabela, const TCursorDeDados& linha, TeSocialCollectionItem& item);

// A new item of the component's list for the table's event; nullopt for the
// tables without an event class.
TeSocialCollectionItem* NovoItemDaTabela(TComponenteeSocial& componente, TTabelaDoESocial tabela);
// The table event an item of these lists holds.
TEventoDeTabela& EventoDoItem(TeSocialCollectionItem& item);
// Every employer and table event the component holds, with the table its rows
// go to, in list order (S-1000, S-1005, S-1010, S-1020, S-1030, S-1050).
QList<std::pair<TTabelaDoESocial, TeSocialCollectionItem*>> ItensDeTabela(TComponenteeSocial& componente);
