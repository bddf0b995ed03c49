#include "database/ScriptSql.h"

#include <QFile>
#include <stdexcept>

// Resources of a static library must be registered by hand, outside any namespace.
static void IniciaRecursos() { Q_INIT_RESOURCE(esquema); }

QStringList SeparaComandos(const QString& script) {
  QStringList comandos;
  QStringList atual;
  const auto fecha = [&] {
    const QString comando = atual.join(QLatin1Char('\n')).trimmed();
    if (!comando.isEmpty()) comandos << comando;
    atual.clear();
  };
  for (const QString& linha : script.split(QLatin1Char('\n'))) {
    const QString limpa = linha.trimmed();
    if (limpa == QLatin1String("^")) {
      fecha();
    } else if (!limpa.startsWith(QLatin1String("--"))) {
      atual << linha;
    }
  }
  fecha();
  return comandos;
}

QString ScriptEmbutido(const QString& nome) {
  IniciaRecursos();
  QFile arquivo(QStringLiteral(":/esquema/") + nome);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw std::runtime_error(("script não encontrado: " + nome).toStdString());
  return QString::fromUtf8(arquivo.readAll());
}
