#pragma once

#include <QByteArray>
#include <QString>

// MD5 (RFC 1321) of the text's Windows-1252 bytes: 16 bytes. The stored login
// digests are made of it.
QByteArray MD5Texto(const QString& texto);

// Each byte as two upper-case hexadecimal digits; only the first `quantidade`
// bytes when given.
QString BytesParaHex(const QByteArray& bytes, qsizetype quantidade = -1);
