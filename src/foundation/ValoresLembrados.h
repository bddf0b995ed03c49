#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// What the program remembers on this machine between runs: window states, the
// last-run date, the last company, the wallpapers. The registry sections and the
// INI files of the Windows program become INI files in one folder of the user's
// configuration (by default the application's configuration folder).
QString PastaDosValoresLembrados();
// Tests point it at a folder of their own; an empty text goes back to the default.
void DefinePastaDosValoresLembrados(const QString& pasta);

// The file of `arquivo` in that folder.
std::unique_ptr<QSettings> ValoresLembrados(const QString& arquivo);

// Stand-in for the registry: its sections ("Tovan", "QDL") are groups of this file.
inline const QString kArquivoDoRegistro = QStringLiteral("Registro.ini");
