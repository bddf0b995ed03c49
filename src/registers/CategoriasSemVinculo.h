#pragma once

#include <QStringList>
#include <QVariant>
#include <functional>

// Worker categories without an employment contract (partners, directors,
// self-employed, trainees, union leaders, elected officials...): their
// admission goes to eSocial as S-2300 instead of S-2200.
const QStringList& CategoriasSemVinculo();
// The categories of each worker event as the selections take them:
// "|101|102|...|" for S-2200, "|201|...|" for S-2300.
QString CategoriasDoEvento(bool semVinculo);
// The category as stored (ICONTRCODCATEG), compared as text; an empty one is
// a worker with a contract.
bool CategoriaSemVinculo(const QVariant& categoria);

// "Cria S-2300 Sócio/Prest" (true) or "&Cria S-2200 Funcionário" (false):
// asks whether to create the rows and, on "S", opens the eSocial creation of
// that event. Any other answer does nothing. The screen answers through
// `confirma` (true is "S").
void CriaAdmissaoESocial(bool semVinculo, const std::function<bool(const QString&)>& confirma);
