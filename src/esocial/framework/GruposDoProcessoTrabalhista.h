#pragma once

// The amounts per revenue code of a labour lawsuit, that the lawsuit's
// contributions event S-2501 sends and its totalizer S-5501 gives back alike.
#include <QString>

#include "esocial/framework/ListaeSocial.h"
#include "foundation/NumeroDecimal.h"

namespace processoTrabalhista {

// A revenue code and its amount: a contribution due (infoCRContrib) or a tax
// withheld (infoCRIRRF).
class TValorDoCodigoDeReceita {
 public:
  QString tpCR;
  TNumeroDecimal vrCR;
};

using TInfoCRContribCollectionItem = TValorDoCodigoDeReceita;
class TInfoCRContribCollection : public TListaeSocial<TInfoCRContribCollectionItem> {};

}  // namespace processoTrabalhista
