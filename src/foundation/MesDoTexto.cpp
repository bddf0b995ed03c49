#include "foundation/MesDoTexto.h"

#include <QRegularExpression>

QDate MesDoTexto(const QString& texto, bool comHifen) {
  static const QRegularExpression kJunto(QStringLiteral("^([0-9]{4})(0[1-9]|1[0-2])$"));
  static const QRegularExpression kComHifen(QStringLiteral("^([0-9]{4})-(0[1-9]|1[0-2])$"));
  const QRegularExpressionMatch m = (comHifen ? kComHifen : kJunto).match(texto.trimmed());
  if (!m.hasMatch()) return QDate();
  return QDate(m.captured(1).toInt(), m.captured(2).toInt(), 1);
}
