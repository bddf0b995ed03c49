#include "reports/NomesNoModelo.h"

#include <QFile>

std::optional<QSet<QString>> NomesNoModelo(const QString& arquivo) {
  QFile modelo(arquivo);
  if (!modelo.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString texto = QString::fromUtf8(modelo.readAll());
  QSet<QString> nomes;
  const auto doNome = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
  for (qsizetype i = 0; i < texto.size();) {
    if (!doNome(texto.at(i))) {
      ++i;
      continue;
    }
    qsizetype fim = i;
    while (fim < texto.size() && doNome(texto.at(fim))) ++fim;
    nomes.insert(texto.mid(i, fim - i).toUpper());
    i = fim;
  }
  return nomes;
}
