#pragma once

#include <QVariant>
#include <functional>

// "&Cria eSocial S-1010" of the event register: asks whether to create the
// rows and whether for every marked event or only the current one ("N": the
// code `codigoAtual` followed by "|"; anything else: every event), then hands
// both to the eSocial creation (CriaS1010DosEventos). The screen answers
// through `confirma` (true is "S"): the register asks nothing itself.
void CriaS1010DoCadastroDeEventos(const QVariant& codigoAtual, const std::function<bool(const QString&)>& confirma);
