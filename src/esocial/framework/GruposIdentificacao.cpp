#include "esocial/framework/GruposIdentificacao.h"

#include "esocial/framework/GruposRemuneracao.h"

// The lawsuit list is declared with the pay groups, which include this file.
TideTrabalhador3::TideTrabalhador3() : m_procJudTrab(std::make_unique<TProcJudTrabCollection>()) {}
TideTrabalhador3::~TideTrabalhador3() = default;
