#pragma once

#include <QString>
#include <functional>

class TConexao;

// Makes a new main database ZEV.FDB in a base folder: the schema it had before
// the dated upgrade steps, its version row, the first user from the
// installation settings, what the upper layers registered for a new base (the
// seeds that must run before the dated steps), then every dated step, quietly,
// up to the current version. On any failure the partial file is removed.
// `Inicial` stops before the dated steps: a database as old installations have
// them, for what must be shown on an upgrade.
enum class TVersaoDaBase { Atual, Inicial };
void CriaBasePrincipal(const QString& pastaBase, TVersaoDaBase versao = TVersaoDaBase::Atual);

QString ArquivoPrincipalDe(const QString& pastaBase);

// Work to run on a just-created main database, in registration order.
void RegistraNaCriacaoDoPrincipal(std::function<void(TConexao&)> etapa);
