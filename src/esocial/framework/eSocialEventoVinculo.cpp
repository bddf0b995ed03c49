// The employment-link writers of the event base: the link itself, the CLT
// and statutory regimes, FGTS, temporary work, apprenticeship and the
// establishments they name.
#include "esocial/framework/EscritaDeGrupos.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

using T = TTipoCampoXML;

bool NaoAlteracaoContratual(const TVinculo&, const TContextoDaEscrita& c) { return c.tipoEvento != 3; }

const TElemento<TVinculo> kVinculo[] = {
    {T::tcTexto, "matricula", 1, 30, 1, [](const TVinculo& v) -> QVariant { return v.matricula; },
     NaoAlteracaoContratual},
    {T::tcTexto, "tpRegTrab", 1, 1, 1, [](const TVinculo& v) -> QVariant { return TpRegTrabToStr(v.tpRegTrab); },
     NaoAlteracaoContratual},
    {T::tcTexto, "tpRegPrev", 1, 1, 1, [](const TVinculo& v) -> QVariant { return TpRegPrevToStr(v.tpRegPrev); }},
    {T::tcTexto, "nrRecInfPrelim", 0, 40, 0, [](const TVinculo& v) -> QVariant { return v.nrRecInfPrelim; },
     [](const TVinculo&, const TContextoDaEscrita& c) {
       return c.tipoEvento == 2 && c.versao <= TVersaoeSocial::ve02_05_00;
     }},
    {T::tcTexto, "cadIni", 1, 1, 1, [](const TVinculo& v) -> QVariant { return SimNaoToStr(v.cadIni); },
     NaoAlteracaoContratual},
};

const TElemento<TInfoCeletista> kInfoCeletista[] = {
    {T::tcData, "dtAdm", 10, 10, 1, [](const TInfoCeletista& c) -> QVariant { return c.dtAdm; }},
    {T::tcTexto, "tpAdmissao", 1, 1, 1,
     [](const TInfoCeletista& c) -> QVariant { return TpAdmissaoToStr(c.tpAdmissao); }},
    {T::tcTexto, "indAdmissao", 1, 1, 1,
     [](const TInfoCeletista& c) -> QVariant { return IndAdmissaoToStr(c.indAdmissao); }},
    {T::tcTexto, "nrProcTrab", 1, 20, 0, [](const TInfoCeletista& c) -> QVariant { return c.nrProcTrab; },
     DesdeS10<TInfoCeletista>},
    {T::tcTexto, "tpRegJor", 1, 1, 1, [](const TInfoCeletista& c) -> QVariant { return TpRegJorToStr(c.tpRegJor); }},
    {T::tcTexto, "natAtividade", 1, 1, 1,
     [](const TInfoCeletista& c) -> QVariant { return NatAtividadeToStr(c.natAtividade); }},
    {T::tcInteiro, "dtBase", 1, 2, 1, [](const TInfoCeletista& c) -> QVariant { return c.dtBase; },
     [](const TInfoCeletista& c, const TContextoDaEscrita&) { return c.dtBase >= 1 && c.dtBase <= 12; }},
    {T::tcTexto, "cnpjSindCategProf", 14, 14, 1,
     [](const TInfoCeletista& c) -> QVariant { return c.cnpjSindCategProf; }},
    {T::tcTexto, "matAnotJud", 1, 30, 1, [](const TInfoCeletista& c) -> QVariant { return c.matAnotJud; },
     [](const TInfoCeletista& c, const TContextoDaEscrita& x) {
       return x.versao >= TVersaoeSocial::veS01_02_00 && !c.matAnotJud.isEmpty();
     }},
};

const TElemento<TFGTS> kFGTS[] = {
    {T::tcTexto, "opcFGTS", 1, 1, 1, [](const TFGTS& f) -> QVariant { return OpcFGTSToStr(f.opcFGTS); }, AteV25<TFGTS>},
    {T::tcData, "dtOpcFGTS", 0, 10, 0, [](const TFGTS& f) -> QVariant { return f.dtOpcFGTS; }},
};

const TElemento<TAprend> kAprend[] = {
    {T::tcTexto, "indAprend", 1, 1, 1, [](const TAprend& a) -> QVariant { return IndAprendToStr(a.indAprend); },
     DesdeS12<TAprend>},
    {T::tcTexto, "cnpjEntQual", 0, 15, 0, [](const TAprend& a) -> QVariant { return a.cnpjEntQual; },
     DesdeS12<TAprend>},
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TAprend& a) -> QVariant { return TpInscToStr(a.tpInsc); },
     [](const TAprend& a, const TContextoDaEscrita&) { return !a.nrInsc.isEmpty(); }},
    {T::tcTexto, "nrInsc", 1, 15, 1, [](const TAprend& a) -> QVariant { return a.nrInsc; },
     [](const TAprend& a, const TContextoDaEscrita&) { return !a.nrInsc.isEmpty(); }},
    {T::tcTexto, "cnpjPrat", 0, 15, 0, [](const TAprend& a) -> QVariant { return a.cnpjPrat; }, DesdeS12<TAprend>},
};

bool AbonoInformado(const TInfoEstatutario& e, const TContextoDaEscrita& c) {
  return c.versao >= TVersaoeSocial::veS01_00_00 && !SimNaoFacultativoToStr(e.indAbonoPerm).isEmpty();
}

const TElemento<TInfoEstatutario> kInfoEstatutario[] = {
    {T::tcTexto, "indProvim", 1, 1, 1,
     [](const TInfoEstatutario& e) -> QVariant { return IndProvimToStr(e.indProvim); }, AteV25<TInfoEstatutario>},
    {T::tcTexto, "tpProv", 1, 2, 1, [](const TInfoEstatutario& e) -> QVariant { return TpProvToStr(e.tpProv); }},
    {T::tcData, "dtExercicio", 10, 10, 1, [](const TInfoEstatutario& e) -> QVariant { return e.dtExercicio; },
     DesdeS10<TInfoEstatutario>},
    {T::tcData, "dtNomeacao", 10, 10, 1, [](const TInfoEstatutario& e) -> QVariant { return e.dtNomeacao; },
     AteV25<TInfoEstatutario>},
    {T::tcData, "dtPosse", 10, 10, 0, [](const TInfoEstatutario& e) -> QVariant { return e.dtPosse; },
     AteV25<TInfoEstatutario>},
    {T::tcData, "dtExercicio", 10, 10, 0, [](const TInfoEstatutario& e) -> QVariant { return e.dtExercicio; },
     AteV25<TInfoEstatutario>},
    {T::tcTexto, "tpPlanRP", 0, 1, 0, [](const TInfoEstatutario& e) -> QVariant { return TpPlanRPToStr(e.tpPlanRP); }},
    {T::tcTexto, "indTetoRGPS", 0, 1, 0,
     [](const TInfoEstatutario& e) -> QVariant { return SimNaoFacultativoToStr(e.indTetoRGPS); },
     DesdeS10<TInfoEstatutario>},
    {T::tcTexto, "indAbonoPerm", 0, 1, 0,
     [](const TInfoEstatutario& e) -> QVariant { return SimNaoFacultativoToStr(e.indAbonoPerm); },
     DesdeS10<TInfoEstatutario>},
    {T::tcData, "dtIniAbono", 10, 10, 1, [](const TInfoEstatutario& e) -> QVariant { return e.dtIniAbono; },
     [](const TInfoEstatutario& e, const TContextoDaEscrita& c) {
       return AbonoInformado(e, c) && DataInformada(e.dtIniAbono);
     }},
};

}  // namespace

void TeSocialEvento::GeraVinculo(const TVinculo& vinculo, int tipoEvento) {
  Gerador.EscreveGrupo(QStringLiteral("vinculo"));
  EscreveElementos(Gerador, {VersaoDF, tipoEvento}, vinculo, kVinculo);
  if (tipoEvento != 3) {
    GeraInfoRegimeTrab(vinculo.infoRegimeTrab);
    GeraInfoContrato(vinculo.infoContrato, tipoEvento, vinculo.infoRegimeTrab);
    GeraSucessaoVinc(vinculo.sucessaoVinc);
    GeraTransfDom(vinculo.transfDom);
    if (tipoEvento == 2) GeraMudancaCPF(vinculo.mudancaCPF);
    if (tipoEvento == 1 || tipoEvento == 2) {
      GeraAfastamento(vinculo.afastamento);
      GeraDesligamento(vinculo.desligamento);
      if (VersaoDF >= TVersaoeSocial::ve02_05_00) GeraCessao(vinculo.cessao);
    }
  }
  Gerador.EscreveGrupo(QStringLiteral("/vinculo"));
}

void TeSocialEvento::GeraInfoRegimeTrab(const TInfoRegimeTrab& infoRegimeTrab) {
  Gerador.EscreveGrupo(QStringLiteral("infoRegimeTrab"));
  GeraInfoCeletista(infoRegimeTrab.infoCeletista);
  GeraInfoEstatutario(infoRegimeTrab.infoEstatutario);
  Gerador.EscreveGrupo(QStringLiteral("/infoRegimeTrab"));
}

void TeSocialEvento::GeraInfoCeletista(const TInfoCeletista& infoCeletista) {
  // The group exists with its admission date: a worker without his union's
  // CNPJ keeps the group, and the missing element is what the alert and the
  // schema name, not the whole regime.
  if (!DataInformada(infoCeletista.dtAdm) && infoCeletista.cnpjSindCategProf.isEmpty()) return;
  Gerador.EscreveGrupo(QStringLiteral("infoCeletista"));
  EscreveElementos(Gerador, {VersaoDF}, infoCeletista, kInfoCeletista);
  if (DataInformada(infoCeletista.FGTS.dtOpcFGTS)) GeraFGTS(infoCeletista.FGTS);
  GeraTrabTemporario(infoCeletista.trabTemporario);
  GeraAprend(infoCeletista.aprend);
  Gerador.EscreveGrupo(QStringLiteral("/infoCeletista"));
}

void TeSocialEvento::GeraFGTS(const TFGTS& fgts) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("FGTS"), {VersaoDF}, fgts, kFGTS);
}

void TeSocialEvento::GeraTrabTemporario(const TTrabTemporario& trabTemporario) {
  if (trabTemporario.hipLeg <= 0) return;
  Gerador.EscreveGrupo(QStringLiteral("trabTemporario"));
  Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("hipLeg"), 1, 1, 1, trabTemporario.hipLeg);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("justContr"), 1, 999, 1, trabTemporario.justContr);
  if (VersaoDF >= TVersaoeSocial::veS01_00_00)
    GeraIdeEstabVinc(trabTemporario.ideEstabVinc);
  else
    GeraIdeTomadorServ(trabTemporario.ideTomadorServ);
  GeraIdeTrabSubstituido(trabTemporario.ideTrabSubstituido);
  Gerador.EscreveGrupo(QStringLiteral("/trabTemporario"));
}

void TeSocialEvento::GeraIdeTomadorServ(const TIdeTomadorServ& ideTomadorServ) {
  if (VersaoDF >= TVersaoeSocial::veS01_00_00) {
    GeraIdeEstabVinc(ideTomadorServ.ideEstabVinc);
    return;
  }
  Gerador.EscreveGrupo(QStringLiteral("ideTomadorServ"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpInsc"), 1, 1, 1, TpInscToStr(ideTomadorServ.tpInsc));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInsc"), 1, 15, 1, ideTomadorServ.nrInsc);
  GeraIdeEstabVinc(ideTomadorServ.ideEstabVinc);
  Gerador.EscreveGrupo(QStringLiteral("/ideTomadorServ"));
}

void TeSocialEvento::GeraIdeEstabVinc(const TIdeEstabVinc& ideEstabVinc) {
  if (ideEstabVinc.nrInsc.isEmpty()) return;
  Gerador.EscreveGrupo(QStringLiteral("ideEstabVinc"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpInsc"), 1, 1, 1, TpInscToStr(ideEstabVinc.tpInsc));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInsc"), 1, 15, 1, ideEstabVinc.nrInsc);
  Gerador.EscreveGrupo(QStringLiteral("/ideEstabVinc"));
}

void TeSocialEvento::GeraIdeTrabSubstituido(const TIdeTrabSubstituidoCollection& lista) {
  EscreveLista(Gerador, lista, QStringLiteral("ideTrabSubstituido"), 9,
               QStringLiteral("Lista de Trabalhadores Substituido"),
               [this](const TIdeTrabSubstituidoCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("ideTrabSubstituido"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfTrabSubst"), 11, 11, 1, item.cpfTrabSubst);
                 Gerador.EscreveGrupo(QStringLiteral("/ideTrabSubstituido"));
               });
}

void TeSocialEvento::GeraAprend(const TAprend& aprend) {
  if (aprend.nrInsc.isEmpty() && aprend.cnpjEntQual.isEmpty()) return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("aprend"), {VersaoDF}, aprend, kAprend);
}

void TeSocialEvento::GeraInfoEstatutario(const TInfoEstatutario& infoEstatutario) {
  const bool antigo = DataInformada(infoEstatutario.dtNomeacao) && VersaoDF <= TVersaoeSocial::ve02_05_00;
  const bool novo = DataInformada(infoEstatutario.dtExercicio) && VersaoDF >= TVersaoeSocial::ve02_05_00;
  if (!antigo && !novo) return;
  Gerador.EscreveGrupo(QStringLiteral("infoEstatutario"));
  EscreveElementos(Gerador, {VersaoDF}, infoEstatutario, kInfoEstatutario);
  if (VersaoDF <= TVersaoeSocial::ve02_05_00) GeraInfoDecJud(infoEstatutario.infoDecJud);
  Gerador.EscreveGrupo(QStringLiteral("/infoEstatutario"));
}

void TeSocialEvento::GeraInfoDecJud(const TInfoDecJud& infoDecJud) {
  if (infoDecJud.nrProcJud.isEmpty()) return;
  Gerador.EscreveGrupo(QStringLiteral("infoDecJud"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrProcJud"), 1, 20, 1, infoDecJud.nrProcJud);
  Gerador.EscreveGrupo(QStringLiteral("/infoDecJud"));
}
