#pragma once

// The groups the events of workers without an employment link share (S-2300
// and S-2306): post and function, and the internship with its school, agent
// and supervisor. Each is one table that both its writer and its INI reader
// walk.
#include "esocial/framework/Gerador.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/LeitorINI.h"
#include "esocial/framework/TiposEventoeSocial.h"

// Any of codCargo, nmCargo, CBOCargo, nmFuncao and CBOFuncao is filled.
bool TemCargoFuncao(const TcargoFuncao& cargoFuncao);
void EscreveCargoFuncao(TGerador& gerador, TVersaoeSocial versao, const TcargoFuncao& cargoFuncao);
void LeCargoFuncao(const TLeitorINI& ini, TcargoFuncao& cargoFuncao);

// Written when dtPrevTerm is set. A school without a CNPJ is named by its name
// and address in every layout: S-1.x asks for them then.
bool TemInfoEstagiario(const TinfoEstagiario& infoEstagiario);
void EscreveInfoEstagiario(TGerador& gerador, TVersaoeSocial versao, const TinfoEstagiario& infoEstagiario);
// Only when natEstagio is given, and then the school, the agent (when
// cnpjAgntInteg) and the supervisor (when cpfSupervisor). Whether it was read.
bool LeInfoEstagiario(const TLeitorINI& ini, TinfoEstagiario& infoEstagiario);

// The worker of S-2306 and S-2399: codCateg goes up to 2.5, or from S-1.0
// when there is no matricula.
void EscreveIdeTrabSemVinculo(TGerador& gerador, TVersaoeSocial versao, const TideTrabSemVinc& ide);
void LeIdeTrabSemVinculo(const TLeitorINI& ini, TideTrabSemVinc& ide);
