#pragma once

#include <QString>
#include <functional>

class TConexao;

// Makes a new main database ZEV.FDB in a base folder: the schema it had before
// the dated upgrade steps, its version row, the first user from the
// installation settings, then what the upper layers registered for a new base
// (the seeds that must run before the upgrade). The start-up upgrade brings it
// to the current version. On any failure the partial file is removed.
void CriaBasePrincipal(const QString& pastaBase);

QString ArquivoPrincipalDe(const QString& pastaBase);

// Work to run on a just-created main database, in registration order.
void RegistraNaCriacaoDoPrincipal(std::function<void(TConexao&)> etapa);
