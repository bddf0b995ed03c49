#include "esocial/framework/Totalizadores.h"

#include "esocial/framework/TotalizadorS5001.h"
#include "esocial/framework/TotalizadorS5002.h"
#include "esocial/framework/TotalizadorS5003.h"
#include "esocial/framework/TotalizadorS5011.h"
#include "esocial/framework/TotalizadorS5012.h"
#include "esocial/framework/TotalizadorS5013.h"
#include "esocial/framework/TotalizadorS5501.h"
#include "esocial/framework/TotalizadorS5503.h"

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
      {"S5011", TTipoEvento::teS5011, "evtCS", Cria<TS5011>},
      {"S5012", TTipoEvento::teS5012, "evtIrrf", Cria<TS5012>},
      {"S5013", TTipoEvento::teS5013, "evtFGTS", Cria<TS5013>},
      {"S5501", TTipoEvento::teS5501, "evtTribProcTrab", Cria<TS5501>},
      {"S5503", TTipoEvento::teS5503, "evtFGTSProcTrab", Cria<TS5503>},
  };
  return conhecidos;
}

std::shared_ptr<IEventoeSocial> TotalizadorDoTipo(const QString& tipo) {
  for (const TTotalizadorConhecido& conhecido : TotalizadoresConhecidos())
    if (tipo == QLatin1String(conhecido.tipo)) return conhecido.cria();
  return nullptr;
}
