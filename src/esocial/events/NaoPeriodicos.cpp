#include "esocial/events/NaoPeriodicos.h"

namespace {

using T = TTipoEvento;
using S = TeSocialSchema;

using TLinha = TLinhaDoContainer;

template <typename TLista>
constexpr auto Cria = CriaLista<TLista>;

// The lists in the order of every pass and of the batch.
const TLinha kLinhas[TNaoPeriodicos::kListas] = {
    {T::teS2190, "evtAdmPrelim", S::schevtAdmPrelim, Cria<TS2190Collection>},
    {T::teS2200, "evtAdmissao", S::schevtAdmissao, Cria<TS2200Collection>},
    {T::teS2205, "evtAltCadastral", S::schevtAltCadastral, Cria<TS2205Collection>},
    {T::teS2206, "evtAltContratual", S::schevtAltContratual, Cria<TS2206Collection>},
    {T::teS2210, "evtCAT", S::schevtCAT, Cria<TS2210Collection>},
    {T::teS2220, "evtMonit", S::schevtMonit, Cria<TS2220Collection>},
    {T::teS2221, "evtToxic", S::schEvtToxic, Cria<TS2221Collection>},
    {T::teS2230, "evtAfastTemp", S::schevtAfastTemp, Cria<TS2230Collection>},
    {T::teS2231, "evtCessao", S::schevtCessao, Cria<TS2231Collection>},
    {T::teS2240, "evtExpRisco", S::schevtExpRisco, Cria<TS2240Collection>},
    {T::teS2245, "evtTreiCap", S::schEvtTreiCap, Cria<TS2245Collection>},
    {T::teS2250, "evtAvPrevio", S::schevtAvPrevio, Cria<TS2250Collection>},
    {T::teS2260, "evtConvInterm", S::schevtConvInterm, Cria<TS2260Collection>},
    {T::teS2298, "evtReintegr", S::schevtReintegr, Cria<TS2298Collection>},
    {T::teS2299, "evtDeslig", S::schevtDeslig, Cria<TS2299Collection>},
    {T::teS2300, "evtTSVInicio", S::schevtTSVInicio, Cria<TS2300Collection>},
    {T::teS2306, "evtTSVAltContr", S::schevtTSVAltContr, Cria<TS2306Collection>},
    {T::teS2399, "evtTSVTermino", S::schevtTSVTermino, Cria<TS2399Collection>},
    {T::teS2400, "evtCdBenefIn", S::schevtCdBenefIn, Cria<TS2400Collection>},
    {T::teS2405, "evtCdBenefAlt", S::schevtCdBenefAlt, Cria<TS2405Collection>},
    {T::teS2410, "evtCdBenIn", S::schevtCdBenIn, Cria<TS2410Collection>},
    {T::teS2416, "evtCdBenAlt", S::schevtCdBenAlt, Cria<TS2416Collection>},
    {T::teS2418, "evtReativBen", S::schevtReativBen, Cria<TS2418Collection>},
    {T::teS2420, "evtCdBenTerm", S::schevtCdBenTerm, Cria<TS2420Collection>},
    {T::teS2500, "evtProcTrab", S::schevtProcTrab, Cria<TS2500Collection>},
    {T::teS2501, "evtContProc", S::schevtContProc, Cria<TS2501Collection>},
    {T::teS3000, "evtExclusao", S::schevtExclusao, Cria<TS3000Collection>},
    {T::teS3500, "evtExcProcTrab", S::schevtExcProcTrab, Cria<TS3500Collection>},
};

}  // namespace

TNaoPeriodicos::TNaoPeriodicos(TComponenteeSocial* componente) : TContainerDeListas(componente, kLinhas) {}
