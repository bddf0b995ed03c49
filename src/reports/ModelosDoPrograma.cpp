/*
 * Lists the templates embedded under :/modelos, sorted by name, and copies those a base folder
 * lacks; a base folder that does not exist gives an empty list.
 */
#include "reports/ModelosDoPrograma.h"

#include <QDir>

#include "foundation/Arquivos.h"

// Kept outside any namespace, as Q_INIT_RESOURCE requires.
static void IniciaModelosDoPrograma() { Q_INIT_RESOURCE(modelos); }

QStringList ModelosDoPrograma() {
  IniciaModelosDoPrograma();
  return QDir(QStringLiteral(":/modelos")).entryList(QDir::Files, QDir::Name);
}

QStringList CopiaModelosDeRelatorio(const QString& pastaBase) {
  const QStringList modelos = ModelosDoPrograma();
  const QString pasta = QDir(pastaBase).filePath(QStringLiteral("Relatorios"));
  if (!QDir(pastaBase).exists() || !QDir().mkpath(pasta)) return {};
  return CopiaArquivosQueFaltam(QStringLiteral(":/modelos/"), modelos, pasta);
}
