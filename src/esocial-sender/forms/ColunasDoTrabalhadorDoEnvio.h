#pragma once

// How the worker windows (S-2200, S-2300) edit the columns of a worker row
// that holds a code: as the worker register edits the same data (its lists,
// lookups and captions), the code table files of the base folder, and the
// eSocial layer's own code tables for what the register does not edit. A
// row holds the codes the eSocial conversion writes, so a list never offers
// a code the row could not hold.

#include <QList>
#include <QPair>
#include <QString>
#include <vector>

#include "database/VisaoDoCadastro.h"

// The columns the worker register's pages edit under the same names, as it
// shows them (caption, editor, lists, lookups), completed with the columns of
// the rows' own names that hold a code. The pages of the worker windows take
// these, and the frame's own for every other column. Made once the
// registers' lookups are open.
std::vector<TColunaDaVisao> ColunasDoRegistroDeTrabalhadores();

// The codes of one of the eSocial layer's code tables (by its enumeration,
// "tpInfOnus"), shown as they are stored, after an empty value "(vazio)":
// the groups these codes belong to are optional, and clearing the code drops
// the group. Empty when the layer has no such table.
QList<QPair<QString, QString>> ListaDoLeiaute(const QString& enumeracao);
