#include "esocial/events/RegistraEventoseSocial.h"

#include "esocial/events/NaoPeriodicos.h"

void RegistraEventoseSocial() {
  RegistraContainerDeEventos(TContainerDeEventos::NaoPeriodicos, [](TComponenteeSocial* componente) {
    return std::make_unique<TNaoPeriodicos>(componente);
  });
}
