#pragma once

#include <QString>

class QTableView;

// Writes the grid's shown columns and all its rows to a file the user names
// ("HTML" or "XML"), in the program's temporary folder by default, and offers
// to open it. Closing the file choice exports to the proposed name. A file
// that cannot be written is reported and nothing is asked. Returns the file
// written, empty when nothing was.
QString ExportaGrade(const QString& formato, const QTableView& grade, const QString& nomeBase);

// The program's temporary folder: the system's temporary location followed by
// the program's short name; created when missing.
QString PastaTemporariaDoPrograma();
