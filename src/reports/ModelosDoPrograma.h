#pragma once

#include <QString>
#include <QStringList>

// The templates the program ships (src/reports/modelos): each missing one is
// copied into <base>/Relatorios/ when a base folder is prepared, as the code
// tables are, never over a template the office has there.
QStringList ModelosDoPrograma();
QStringList CopiaModelosDeRelatorio(const QString& pastaBase);
