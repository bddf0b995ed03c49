#include "esocial/events/Periodicos.h"

namespace {

using T = TTipoEvento;
using S = TeSocialSchema;

// The lists in the order of every pass and of the batch. S-1298's schema file
// is spelled "evtReabreEvper"; the validator finds it whatever the case.
const TLinhaDoContainer kLinhas[TPeriodicos::kListas] = {
    {T::teS1200, "evtRemun", S::schevtRemun, CriaLista<TS1200Collection>},
    {T::teS1202, "evtRmnRPPS", S::schevtRmnRPPS, CriaLista<TS1202Collection>},
    {T::teS1207, "evtBenPrRP", S::schevtBenPrRP, CriaLista<TS1207Collection>},
    {T::teS1210, "evtPgtos", S::schevtPgtos, CriaLista<TS1210Collection>},
    {T::teS1220, "evtInfoIR", S::schevtInfoIR, CriaLista<TS1220Collection>},
    {T::teS1250, "evtAqProd", S::schevtAqProd, CriaLista<TS1250Collection>},
    {T::teS1260, "evtComProd", S::schevtComProd, CriaLista<TS1260Collection>},
    {T::teS1270, "evtContratAvNP", S::schevtContratAvNP, CriaLista<TS1270Collection>},
    {T::teS1280, "evtInfoComplPer", S::schevtInfoComplPer, CriaLista<TS1280Collection>},
    {T::teS1295, "evtTotConting", S::schevtTotConting, CriaLista<TS1295Collection>},
    {T::teS1298, "evtReabreEvPer", S::schevtReabreEvper, CriaLista<TS1298Collection>},
    {T::teS1299, "evtFechaEvPer", S::schevtFechaEvPer, CriaLista<TS1299Collection>},
    {T::teS1300, "evtContrSindPatr", S::schevtContrSindPatr, CriaLista<TS1300Collection>},
};

}  // namespace

TPeriodicos::TPeriodicos(TComponenteeSocial* componente) : TContainerDeListas(componente, kLinhas) {}
