#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/TiposEventoeSocial.h"

// A totalizer this system reads: the type the batch answer writes in tot's
// tipo ("S5001"), its event type and the root element of its document.
struct TTotalizadorConhecido {
  const char* tipo;
  TTipoEvento tipoEvento;
  const char* raiz;
  std::shared_ptr<IEventoeSocial> (*cria)();
};

// Every totalizer with a reader, in event code order.
const std::vector<TTotalizadorConhecido>& TotalizadoresConhecidos();

// A new reader for the tot type, matched exactly ("S5001", not "S-5001" nor
// "s5001"); empty for any other type.
std::shared_ptr<IEventoeSocial> TotalizadorDoTipo(const QString& tipo);
