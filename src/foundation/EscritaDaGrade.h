#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A grid's columns and rows written as a file the user opens elsewhere: "HTML"
// (a page with one table) or "XML" (one element per row). Texts are escaped;
// the file is written whole or not at all. False with `erro` filled when the
// format is unknown or the file cannot be written.
bool EscreveGrade(const QString& formato, const QString& arquivo, const QString& titulo,
                  const QStringList& colunas, const std::vector<QStringList>& linhas, QString* erro);
