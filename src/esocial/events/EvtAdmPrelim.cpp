/*
 * Writes the S-2190 event and fills it from INI text. Writing and reading have separate tables for
 * the same two groups, infoRegPrelim and the infoRegCTPS nested in it, so a new field needs an
 * entry in both. LeINI passes the plan LeAdmPrelim to the shared reader, which walks it over the
 * text; GeraXML passes two callbacks to MontaXML. The layout version decides which identification
 * is written and whether the S-1.0 elements and infoRegCTPS appear.
 */
#include "esocial/events/EvtAdmPrelim.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2190;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// Layout 2.x knows only the worker's CPF and the two dates.
const TElemento<TInfoRegPrelim> kInfoRegPrelim[] = {
    {T::tcTexto, "cpfTrab", 11, 11, 1, [](const TInfoRegPrelim& i) -> QVariant { return i.cpfTrab; }},
    {T::tcData, "dtNascto", 10, 10, 1, [](const TInfoRegPrelim& i) -> QVariant { return i.dtNascto; }},
    {T::tcData, "dtAdm", 10, 10, 1, [](const TInfoRegPrelim& i) -> QVariant { return i.dtAdm; }},
    {T::tcTexto, "matricula", 1, 30, 1, [](const TInfoRegPrelim& i) -> QVariant { return i.matricula; },
     DesdeS10<TInfoRegPrelim>},
    {T::tcInteiro, "codCateg", 1, 3, 1, [](const TInfoRegPrelim& i) -> QVariant { return i.codCateg; },
     DesdeS10<TInfoRegPrelim>},
    {T::tcTexto, "natAtividade", 1, 1, 1,
     [](const TInfoRegPrelim& i) -> QVariant { return NatAtividadeToStr(i.natAtividade); },
     [](const TInfoRegPrelim& i, const TContextoDaEscrita& c) {
       // Here v0 means that no activity was given, so the element is left out even under S-1.0
       // instead of going out with a code for nothing.
       return c.versao >= V::veS01_00_00 && i.natAtividade != tpNatAtividade::v0;
     }},
};

// The elements of the work card group in written order. dtTerm is the optional one: a contract
// without an end has no date to give, so it is written only when informed.
const TElemento<TinfoRegCTPS> kInfoRegCTPS[] = {
    {T::tcTexto, "CBOCargo", 6, 6, 1, [](const TinfoRegCTPS& c) -> QVariant { return c.CBOCargo; }},
    {T::tcDecimal2, "vrSalFx", 1, 14, 1,
     [](const TinfoRegCTPS& c) -> QVariant { return QVariant::fromValue(c.vrSalFx); }},
    {T::tcTexto, "undSalFixo", 1, 1, 1,
     [](const TinfoRegCTPS& c) -> QVariant { return UndSalFixoToStr(c.undSalFixo); }},
    {T::tcTexto, "tpContr", 1, 1, 1, [](const TinfoRegCTPS& c) -> QVariant { return TpContrToStr(c.tpContr); }},
    {T::tcData, "dtTerm", 10, 10, 0, [](const TinfoRegCTPS& c) -> QVariant { return c.dtTerm; },
     [](const TinfoRegCTPS& c, const TContextoDaEscrita&) { return DataInformada(c.dtTerm); }},
};

using namespace campos;

// An INI without natAtividade takes the default "1", whereas a record filled in code starts at v0,
// which the writer skips. The two can therefore give different documents from the same missing
// information.
const TCampo<TInfoRegPrelim> kLeituraInfoRegPrelim[] = {
    {{"cpfTrab"}, Texto<&TInfoRegPrelim::cpfTrab>},
    {{"dtNascto", "0"}, Data<&TInfoRegPrelim::dtNascto>},
    {{"dtAdm", "0"}, Data<&TInfoRegPrelim::dtAdm>},
    {{"codCateg", "0"}, Inteiro<&TInfoRegPrelim::codCateg>},
    {{"matricula"}, Texto<&TInfoRegPrelim::matricula>},
    {{"natAtividade", "1"}, Codigo<&TInfoRegPrelim::natAtividade, StrToNatAtividade>},
};
const TCampo<TinfoRegCTPS> kLeituraInfoRegCTPS[] = {
    {{"CBOCargo"}, Texto<&TinfoRegCTPS::CBOCargo>},
    {{"vrSalFx"}, Decimal<&TinfoRegCTPS::vrSalFx>},
    {{"undSalFixo", "1"}, Codigo<&TinfoRegCTPS::undSalFixo, StrToUndSalFixo>},
    {{"tpContr", "1"}, Codigo<&TinfoRegCTPS::tpContr, StrToTpContr>},
    {{"dtTerm", "0"}, Data<&TinfoRegCTPS::dtTerm>},
};

// The identification of event and employer comes first, then the two groups. Neither group has a
// presence key, so whether infoRegCTPS counts is settled later, by the writer's test of CBOCargo.
void LeAdmPrelim(TEvtAdmPrelim& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  l.Grupo("infoRegPrelim", "infoRegPrelim", {}, kLeituraInfoRegPrelim, e.infoRegPrelim);
  l.Grupo("infoRegCTPS", "infoRegPrelim/infoRegCTPS", {}, kLeituraInfoRegCTPS, e.infoRegPrelim.infoRegCTPS);
}

}  // namespace

bool TEvtAdmPrelim::GeraXML() {
  return MontaXML(
      QStringLiteral("evtAdmPrelim"), ideEmpregador,
      [this] {
        // Up to 2.5 this event takes the plain identification; from S-1.0 on it takes the one the
        // other worker events use.
        if (VersaoDF <= V::ve02_05_00)
          GeraIdeEvento(ideEvento);
        else
          GeraIdeEvento2(ideEvento, true, true, false);
      },
      [this] { GeraInfoRegPrelim(infoRegPrelim); });
}

void TEvtAdmPrelim::GeraInfoRegPrelim(const TInfoRegPrelim& info) {
  const TContextoDaEscrita contexto{VersaoDF};
  Gerador.EscreveGrupo(QStringLiteral("infoRegPrelim"));
  EscreveElementos(Gerador, contexto, info, kInfoRegPrelim);
  // infoRegCTPS must be written before infoRegPrelim closes, since it is its child. CBOCargo
  // stands for the whole group: if it is empty, a salary or contract type that was filled in is
  // not written either.
  if (VersaoDF >= V::veS01_00_00 && !info.infoRegCTPS.CBOCargo.isEmpty())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("infoRegCTPS"), contexto, info.infoRegCTPS, kInfoRegCTPS);
  Gerador.EscreveGrupo(QStringLiteral("/infoRegPrelim"));
}

// The shared reader does the whole work; what is particular to this event is the plan it is given.
bool TEvtAdmPrelim::LeINI(const QString& textoOuArquivo) {
  return LeINIPeloPlano(*this, textoOuArquivo, LeAdmPrelim);
}
