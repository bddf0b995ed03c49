#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "EmpresaTemporaria.h"

class TCursorDeDados;

class TDMeSocial;

// A temporary company (TEmpresaTemporaria) whose eSocial file belongs to the
// eSocial data module, as in the program once the generation layer is
// registered: its tables open, the message log bound to the company.
class TESocialTemporario : public TEmpresaTemporaria {
 public:
  explicit TESocialTemporario(const QString& codigo = QStringLiteral("001"));
  ~TESocialTemporario();

  TDMeSocial& Modulo() const;
  // A statement on the eSocial file through a connection of its own.
  void ExecutaNoESocial(const QString& sql, const QVariantList& parametros = {}) const;
  // The company closed (its files let go, so they can be changed by hand) and
  // opened again as the company choice opens it.
  void FechaEmpresa();
  bool ReabreEmpresa();
  // The keys of the rows of a dataset of the module, in its order.
  static QList<int> Chaves(const TCursorDeDados& tabela);
};
