#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "DialogosRoteirizados.h"

// A fresh installation in a temporary folder: its settings file and a new main
// database ZEV.FDB, copied from one built once per test process. It sets the
// program's globals and main data module on it, as the start-up does.
class TBaseTemporaria {
 public:
  // `conecta`: also connect the main data module (and run its upgrade).
  explicit TBaseTemporaria(bool conecta = true);
  ~TBaseTemporaria();

  QString Pasta() const;            // ends with "/"
  QString ArquivoPrincipal() const;

  // Runs a statement on a connection of its own and returns the first column
  // of every row, as text.
  QStringList Consulta(const QString& sql, const QVariantList& parametros = {}) const;

  TDialogosRoteirizados Dialogos;

 private:
  QTemporaryDir m_pasta;
};

// Path of the template main database of this process (built on first use).
QString ModeloDoBancoPrincipal();
