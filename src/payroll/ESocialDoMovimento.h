#pragma once

#include <functional>

class TClssMovtoFuncionarioCtrl;
class TClssLogDeProcesso;

// The eSocial events of a worker's month that the month's screens ask for.
// The eSocial generation, a floor above, registers how they are created; the
// payroll knows neither its form nor its screens.
enum class TEventoDoMovimento { S1200, S2299 };
using TCriacaoDoMovimento =
    std::function<void(TEventoDoMovimento evento, TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log)>;
// Empty: none registered.
void DefineCriacaoDoMovimento(TCriacaoDoMovimento cria);

// False, with nothing done, when this program has no eSocial generation: the
// caller tells the user the option is not available.
bool CriaS1200DoMovimento(TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log);
bool CriaS2299DoMovimento(TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log);
