#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The screens were drawn with Windows faces ("Segoe UI" and its weights). Where
// a face is missing, free faces of the same kind stand in, in this order, so a
// Debian machine without Segoe shows the same layout in a near face.
QStringList FamiliasDaFonte(const QString& familia);

// The reports were drawn in "Swis721 LtCn BT", a condensed Windows face that
// no Debian package has. A condensed sans-serif of the package the program
// installs stands in for it (first in its stand-in list).
inline const QString kFonteDosRelatorios = QStringLiteral("Swis721 LtCn BT");
inline const QString kFonteCondensada = QStringLiteral("DejaVu Sans Condensed");
inline const QString kPacoteDaFonteCondensada = QStringLiteral("fonts-dejavu-extra");
// The fixed-pitch face of the dot-matrix printouts and of the screens that
// align columns with spaces.
inline const QString kFonteMonoespacada = QStringLiteral("DejaVu Sans Mono");
inline const QString kPacoteDaFonteMonoespacada = QStringLiteral("fonts-dejavu-core");

// The face `familia` ("Segoe UI", "Segoe UI Light", "Segoe UI Semibold") with
// its stand-ins, at a height in pixels as the layouts give it.
QFont FonteEmPixels(const QString& familia, int pixels);
// The same face at a size in points (the user's font size).
QFont FonteEmPontos(const QString& familia, int pontos);

// The stand-in list written for a style sheet's font-family.
QString FamiliasParaEstilo(const QString& familia);
