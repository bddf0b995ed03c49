#include "esocial/events/RegistraEventoseSocial.h"

#include "esocial/events/NaoPeriodicos.h"
#include "esocial/events/Periodicos.h"
#include "esocial/events/RegistraExemplos.h"

void RegistraEventoseSocial() {
  RegistraContainerDeEventos(TContainerDeEventos::NaoPeriodicos, [](TComponenteeSocial* componente) {
    return std::make_unique<TNaoPeriodicos>(componente);
  });
  RegistraContainerDeEventos(TContainerDeEventos::Periodicos, [](TComponenteeSocial* componente) {
    return std::make_unique<TPeriodicos>(componente);
  });
  RegistraExemplosDeTabelas();
  RegistraExemplosNaoPeriodicos();
  RegistraExemplosPeriodicos();
}
