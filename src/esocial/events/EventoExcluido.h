#pragma once

// The event an exclusion names (S-3000 and S-3500): its type and its receipt,
// the first two elements of their infoExclusao, read and written alike.
#include <QString>

#include "esocial/framework/TiposEventoeSocial.h"

class TGerador;
class TLeitorDeGrupos;

class TEventoExcluido {
 public:
  TTipoEvento tpEvento = TTipoEvento::teNaoIdentificado;
  QString nrRecEvt;
};

// From the group infoExclusao: an empty type is the unidentified one (its
// empty code); a code in no table is refused, never taken for S-1000.
void LeEventoExcluido(TLeitorDeGrupos& leitor, TEventoExcluido& evento);
// tpEvento and nrRecEvt inside the open infoExclusao.
void GeraEventoExcluido(TGerador& gerador, const TEventoExcluido& evento);
