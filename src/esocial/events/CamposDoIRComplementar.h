#pragma once

// The field tables of the complementary income-tax groups that the payments
// event S-1210 and the lawsuit contributions S-2501 read alike, from INI or
// back from XML. Each event has its own group types with the same members,
// so a table is made for the type that reads it.
#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/GruposDoIRComplementar.h"
#include "esocial/framework/esConversaoeSocial.h"

namespace campos_do_ir_complementar {

template <typename G>
inline const TCampo<G> kInfoIRComplem[] = {
    {{"dtLaudo", "0"}, campos::Data<&G::dtLaudo>},
};
// The dependant's type through `DecodificaTpDep`: the events differ in what
// they take as a code.
template <typename G, auto DecodificaTpDep>
inline const TCampo<G> kInfoDep[] = {
    {{"cpfDep"}, campos::Texto<&G::cpfDep>},
    {{"dtNascto", "0"}, campos::Data<&G::dtNascto>},
    {{"nome"}, campos::Texto<&G::nome>},
    {{"depIRRF"}, campos::Codigo<&G::depIRRF, StrToSimNaoFacultativo>},
    {{"tpDep", "01"}, campos::Codigo<&G::tpDep, DecodificaTpDep>},
    {{"descrDep"}, campos::Texto<&G::descrDep>},
};
template <typename G>
inline const TCampo<G> kInfoProcRet[] = {
    {{"tpProcRet"}, campos::Codigo<&G::tpProcRet, StrToTpProcRet>},
    {{"nrProcRet"}, campos::Texto<&G::nrProcRet>},
    {{"codSusp"}, campos::Texto<&G::codSusp>},
};
// An amount left out of the INI is zero: the reader takes no default for it.
template <typename G>
inline const TCampo<G> kInfoValores[] = {
    {{"indApuracao"}, campos::Codigo<&G::indApuracao, StrToIndApuracao>},
    {{"vlrNRetido"}, campos::Decimal<&G::vlrNRetido>},
    {{"vlrDepJud"}, campos::Decimal<&G::vlrDepJud>},
    {{"vlrCmpAnoCal"}, campos::Decimal<&G::vlrCmpAnoCal>},
    {{"vlrCmpAnoAnt"}, campos::Decimal<&G::vlrCmpAnoAnt>},
    {{"vlrRendSusp"}, campos::Decimal<&G::vlrRendSusp>},
};
inline const TCampo<irComplementar::TbenefPenCollectionItem> kBenefPen[] = {
    {{"cpfDep"}, campos::Texto<&irComplementar::TbenefPenCollectionItem::cpfDep>},
    {{"vlrDepenSusp"}, campos::Decimal<&irComplementar::TbenefPenCollectionItem::vlrDepenSusp>},
};

}  // namespace campos_do_ir_complementar
