#include "foundation/MD5.h"

#include <QCryptographicHash>

#include "foundation/Cp1252.h"

QByteArray MD5Texto(const QString& texto) {
  return QCryptographicHash::hash(ParaCp1252(texto), QCryptographicHash::Md5);
}

QString BytesParaHex(const QByteArray& bytes, qsizetype quantidade) {
  const QByteArray parte = quantidade < 0 ? bytes : bytes.left(quantidade);
  return QString::fromLatin1(parte.toHex().toUpper());
}
