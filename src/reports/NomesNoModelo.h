#pragma once

#include <QSet>
#include <QString>
#include <optional>

// The names a template's file holds, in upper case: each run of letters,
// digits and "_" in its text. A column a template prints, tests, groups or
// links by is written in it, bare or after its dataset's name
// ("CDSAuxMovDiarioRelatorios.VALOR"), so a column whose name is none of
// these is read by nothing the template does. Nothing when the file cannot be
// read.
std::optional<QSet<QString>> NomesNoModelo(const QString& arquivo);
