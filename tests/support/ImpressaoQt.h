#pragma once

// Lets failed expectations print Qt values as text. Included in every test
// source by the build.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

inline void PrintTo(const QStringList& lista, std::ostream* saida) {
  *saida << '{';
  for (qsizetype i = 0; i < lista.size(); ++i) *saida << (i ? ", " : "") << '"' << lista.at(i).toStdString() << '"';
  *saida << '}';
}

inline void PrintTo(const QDate& data, std::ostream* saida) {
  *saida << data.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

inline void PrintTo(const QDateTime& data, std::ostream* saida) {
  *saida << data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz")).toStdString();
}

inline void PrintTo(const QVariant& valor, std::ostream* saida) {
  *saida << valor.typeName() << '(' << valor.toString().toStdString() << ')';
}
