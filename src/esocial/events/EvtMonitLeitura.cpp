// S-2220 read from its INI text and back from its own XML: one plan of groups
// (INI section, path under evtMonit, presence) and one table per group.
#include "esocial/events/EvtMonit.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"

using namespace s2220;

namespace {

using namespace campos;

const TCampo<TAso> kAso[] = {
    {{"dtAso", "0"}, Data<&TAso::dtAso>},
    {{"resAso", "1"}, Codigo<&TAso::resAso, StrToResAso>},
};
const TCampo<TexMedOcup> kExMedOcup[] = {
    {{"tpExameOcup", "0"}, Codigo<&TexMedOcup::tpExameOcup, StrToTpExameOcup>},
};
// The first field stops the list.
const TCampo<TExameCollectionItem> kExame[] = {
    {{"dtExm", "0"}, Data<&TExameCollectionItem::dtExm>},
    {{"procRealizado"}, Texto<&TExameCollectionItem::procRealizado>},
    {{"obsProc"}, Texto<&TExameCollectionItem::obsProc>},
    {{"ordExame", "1"}, Codigo<&TExameCollectionItem::ordExame, StrToOrdExame>},
    {{"indResult", "1"}, Codigo<&TExameCollectionItem::indResult, StrToIndResult>},
};
const TCampo<TRespMonit> kRespMonit[] = {
    {{"cpfResp"}, Texto<&TRespMonit::cpfResp>},
    {{"nmResp"}, Texto<&TRespMonit::nmResp>},
    {{"nrCRM"}, Texto<&TRespMonit::nrCRM>},
    {{"ufCRM", "SP"}, Texto<&TRespMonit::ufCRM>},
};
const TCampo<TMedico> kMedico[] = {
    {{"cpfMed"}, Texto<&TMedico::cpfMed>},
    {{"nisMed"}, Texto<&TMedico::nisMed>},
    {{"nmMed"}, Texto<&TMedico::nmMed>},
    {{"nrCRM"}, Texto<&TMedico::nrCRM>},
    {{"ufCRM", "SP"}, Texto<&TMedico::ufCRM>},
};

// The plan both readers walk, in the INI's reading order.
void LeMonit(TevtMonit& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeVinculo(l, e.ideVinculo);
  TexMedOcup& ex = e.exMedOcup;
  TAso& aso = ex.aso;
  l.Grupo("aso", "exMedOcup/aso", {}, kAso, aso);
  l.Grupo("exMedOcup", "exMedOcup", {}, kExMedOcup, ex);
  l.Lista("exame", 2, "exMedOcup/aso/exame", kExame, aso.exame);
  l.Grupo("respMonit", "exMedOcup/respMonit", {}, kRespMonit, ex.respMonit);
  l.Grupo("medico", "exMedOcup/aso/medico", {}, kMedico, aso.medico);
}

}  // namespace

bool TevtMonit::LeINI(const QString& textoOuArquivo) { return LeINIPeloPlano(*this, textoOuArquivo, LeMonit); }

bool TevtMonit::LeXML() { return LeXMLPeloPlano(*this, u"evtMonit", LeMonit); }
