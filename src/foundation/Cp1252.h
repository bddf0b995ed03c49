#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252 text: the code page of the stored digests, the legal files and the
// reference tables. Our own table, so nothing depends on the machine's codecs.
// Characters outside the page become '?'; ParaCp1252(DeCp1252(b)) gives b back.
QByteArray ParaCp1252(const QString& texto);
QString DeCp1252(const QByteArray& bytes);
