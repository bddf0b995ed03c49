#pragma once

#include <QString>

namespace dfe {

// Plain ASCII for the government's systems: the accented Latin-1 letters become
// their base letter (Ç -> C, ø -> 0, ÷ -> /...), and every other character but
// line feed, carriage return and blank-to-tilde becomes one blank, read by code
// point (so a character outside the first plane is one blank, not two).
QString TiraAcentos(const QString& texto);

}  // namespace dfe
