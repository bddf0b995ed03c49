#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252 text: the code page of the stored digests, the legal files and the
// reference tables. Our own table, so nothing depends on the machine's codecs.
QByteArray ParaCp1252(const QString& texto);   // characters outside the page become '?'
QString DeCp1252(const QByteArray& bytes);
