/*
 * Writes the S-2220 event as XML from the groups filled in TevtMonit. GeraXML hands MontaXML one
 * callback for the event's identification and one for its body, which goes through exMedOcup to
 * the ASO, its exams and doctor, and last to the programme's doctor. Leaf fields stand in constant
 * tables whose rows give a name, limits, a value lambda and sometimes a condition. VersaoDF goes
 * along with each table, so layout differences are settled row by row, apart from the respMonit
 * group, which GeraExMedOcup decides.
 */
#include "esocial/events/EvtMonit.h"

#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2220;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// Text made of spaces only counts as not filled, so it cannot bring in an optional element or
// group.
bool Preenchido(const QString& texto) { return !texto.trimmed().isEmpty(); }

// ordExame and indResult carry a condition because their enums have a not-informed state, which
// must not reach the document as if it were an answer. For ordExame the condition matters even
// though the row is marked required.
const TElemento<TExameCollectionItem> kExame[] = {
    {T::tcData, "dtExm", 10, 10, 1, [](const TExameCollectionItem& e) -> QVariant { return e.dtExm; }},
    {T::tcTexto, "procRealizado", 1, 4, 1, [](const TExameCollectionItem& e) -> QVariant { return e.procRealizado; }},
    {T::tcTexto, "obsProc", 1, 999, 0, [](const TExameCollectionItem& e) -> QVariant { return e.obsProc; }},
    {T::tcInteiro, "ordExame", 1, 1, 1,
     [](const TExameCollectionItem& e) -> QVariant { return OrdExameToStr(e.ordExame); },
     [](const TExameCollectionItem& e, const TContextoDaEscrita&) {
       return e.ordExame != tpOrdExame::vNaoInformado;
     }},
    {T::tcInteiro, "indResult", 1, 1, 0,
     [](const TExameCollectionItem& e) -> QVariant { return IndResultToStr(e.indResult); },
     [](const TExameCollectionItem& e, const TContextoDaEscrita&) {
       return e.indResult != tpIndResult::vNaoInformado;
     }},
};

// The council's number and state became optional with S-1.2.
bool AteS11(const TMedico&, const TContextoDaEscrita& c) { return c.versao <= V::veS01_01_00; }

// nrCRM and ufCRM appear twice, once per rule: the AteS11 rows are required (1), the DesdeS12 rows
// optional (0). The two conditions must stay complementary, or some version would get the elements
// twice or not at all. cpfMed and nisMed go out only up to 02_05_00 and only when filled.
const TElemento<TMedico> kMedico[] = {
    {T::tcTexto, "cpfMed", 11, 11, 0, [](const TMedico& m) -> QVariant { return m.cpfMed; },
     [](const TMedico& m, const TContextoDaEscrita& c) { return c.versao <= V::ve02_05_00 && Preenchido(m.cpfMed); }},
    {T::tcTexto, "nisMed", 1, 11, 0, [](const TMedico& m) -> QVariant { return m.nisMed; },
     [](const TMedico& m, const TContextoDaEscrita& c) { return c.versao <= V::ve02_05_00 && Preenchido(m.nisMed); }},
    {T::tcTexto, "nmMed", 1, 70, 1, [](const TMedico& m) -> QVariant { return m.nmMed; }},
    {T::tcTexto, "nrCRM", 1, 10, 1, [](const TMedico& m) -> QVariant { return m.nrCRM; }, AteS11},
    {T::tcTexto, "ufCRM", 2, 2, 1, [](const TMedico& m) -> QVariant { return m.ufCRM; }, AteS11},
    {T::tcTexto, "nrCRM", 1, 10, 0, [](const TMedico& m) -> QVariant { return m.nrCRM; }, DesdeS12<TMedico>},
    {T::tcTexto, "ufCRM", 2, 2, 0, [](const TMedico& m) -> QVariant { return m.ufCRM; }, DesdeS12<TMedico>},
};

// nrCRM and ufCRM are required in every version here, unlike the examining doctor's in kMedico.
const TElemento<TRespMonit> kRespMonit[] = {
    {T::tcTexto, "cpfResp", 11, 11, 0, [](const TRespMonit& r) -> QVariant { return r.cpfResp; },
     [](const TRespMonit& r, const TContextoDaEscrita&) { return Preenchido(r.cpfResp); }},
    {T::tcTexto, "nmResp", 1, 70, 1, [](const TRespMonit& r) -> QVariant { return r.nmResp; }},
    {T::tcTexto, "nrCRM", 1, 10, 1, [](const TRespMonit& r) -> QVariant { return r.nrCRM; }},
    {T::tcTexto, "ufCRM", 2, 2, 1, [](const TRespMonit& r) -> QVariant { return r.ufCRM; }},
};

}  // namespace

bool TevtMonit::GeraXML() {
  return MontaXML(
      QStringLiteral("evtMonit"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeVinculo(ideVinculo, true);
        GeraExMedOcup(exMedOcup);
      });
}

void TevtMonit::GeraExMedOcup(const TexMedOcup& ex) {
  Gerador.EscreveGrupo(QStringLiteral("exMedOcup"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpExameOcup"), 1, 1, 1, TpExameOcupToStr(ex.tpExameOcup));
  GeraAso(ex.aso);
  // From S-1.0 the programme's doctor is told only when fully named.
  const TRespMonit& r = ex.respMonit;
  // With ufCRM blank, a 02_05_00 document still gets the group, while an S-1.0 one goes without
  // it. cpfResp has no say, being optional in the table.
  if (VersaoDF <= V::ve02_05_00 || (Preenchido(r.nmResp) && Preenchido(r.nrCRM) && Preenchido(r.ufCRM)))
    GeraRespMonit(r);
  Gerador.EscreveGrupo(QStringLiteral("/exMedOcup"));
}

void TevtMonit::GeraAso(const TAso& aso) {
  Gerador.EscreveGrupo(QStringLiteral("aso"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtAso"), 10, 10, 1, aso.dtAso);
  // The field is passed as required, so the not-informed state has to be stopped before the call.
  if (aso.resAso != tpResAso::vNaoInformado)
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("resAso"), 1, 1, 1, ResAsoToStr(aso.resAso));
  GeraExame(aso.exame);
  GeraMedico(aso.medico);
  Gerador.EscreveGrupo(QStringLiteral("/aso"));
}

void TevtMonit::GeraExame(const TExameCollection& exame) {
  EscreveLista(Gerador, exame, QStringLiteral("exame"), 99, QStringLiteral("Lista de Exames"),
               [this](const TExameCollectionItem& item) {
                 EscreveGrupoDeElementos(Gerador, QStringLiteral("exame"), {VersaoDF}, item, kExame);
               });
}

void TevtMonit::GeraMedico(const TMedico& medico) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("medico"), {VersaoDF}, medico, kMedico);
}

void TevtMonit::GeraRespMonit(const TRespMonit& respMonit) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("respMonit"), {VersaoDF}, respMonit, kRespMonit);
}
