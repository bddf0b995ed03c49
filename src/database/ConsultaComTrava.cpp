#include "database/ConsultaComTrava.h"

#include <QRegularExpression>

bool TravaAoLer(const QString& sql) {
  static const QRegularExpression kComTrava(QStringLiteral("\\bWITH\\s+LOCK\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  return kComTrava.match(sql).hasMatch();
}
