#pragma once

// The identification groups every event reads the same way from INI and from
// its XML: ideEvento and ideEmpregador.
#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/GruposIdentificacao.h"

// procEmi ("1") and verProc.
void LeIdeEvento(TLeitorDeGrupos& leitor, TIdeEvento& ideEvento);
// indRetif ("1"), nrRecibo and, when the event has it, indGuia; then LeIdeEvento.
void LeIdeEvento2(TLeitorDeGrupos& leitor, TIdeEvento2& ideEvento, bool comIndGuia);
// tpInsc ("1") and nrInsc; OrgaoPublico is the settings' employer kind.
void LeIdeEmpregador(TLeitorDeGrupos& leitor, TIdeEmpregador& ideEmpregador, bool orgaoPublico);
// cpfTrab, nisTrab, matricula and codCateg (0) of ideVinculo.
void LeIdeVinculo(TLeitorDeGrupos& leitor, TIdeVinculo& ideVinculo);
// tpInsc ("1") and nrInsc of a group that names an inscription.
void LeInscricao(TLeitorDeGrupos& leitor, const QString& secao, const char* caminho, const TPresenca& presenca,
                 TInscricao& inscricao);
