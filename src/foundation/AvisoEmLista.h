#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A notice of several lines under a title (the fields a legal file lacks, a
// template's errors), from the work below the screens: the programs and the
// tests show it in their list window. Where nobody installed one (the tools)
// it leaves through AvisoAoUsuario as the title and the lines one under the
// other, which is how a console shows a list anyway.
using TAvisoEmLista = std::function<void(const QString& titulo, const QStringList& linhas)>;

void AvisoEmLista(const QString& titulo, const QStringList& linhas);
// Installs `aviso` (empty: back to AvisoAoUsuario); returns the one it replaces.
TAvisoEmLista InstalaAvisoEmLista(TAvisoEmLista aviso);
