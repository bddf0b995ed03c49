#include "esocial/framework/Totalizadores.h"

#include "esocial/framework/TotalizadorS5001.h"
#include "esocial/framework/TotalizadorS5002.h"
#include "esocial/framework/TotalizadorS5003.h"

namespace {

template <typename T>
std::shared_ptr<IEventoeSocial> Cria() {
  return std::make_shared<T>();
}

}  // namespace

const std::vector<TTotalizadorConhecido>& TotalizadoresConhecidos() {
  static const std::vector<TTotalizadorConhecido> conhecidos{
      {"S5001", TTipoEvento::teS5001, "evtBasesTrab", Cria<TS5001>},
      {"S5002", TTipoEvento::teS5002, "evtIrrfBenef", Cria<TS5002>},
      {"S5003", TTipoEvento::teS5003, "evtBasesFGTS", Cria<TS5003>},
  };
  return conhecidos;
}

std::shared_ptr<IEventoeSocial> TotalizadorDoTipo(const QString& tipo) {
  for (const TTotalizadorConhecido& conhecido : TotalizadoresConhecidos())
    if (tipo == QLatin1String(conhecido.tipo)) return conhecido.cria();
  return nullptr;
}
