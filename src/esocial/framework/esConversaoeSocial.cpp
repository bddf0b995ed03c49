#include "esocial/framework/esConversaoeSocial.h"

#include "esocial/framework/TabelasDeCodigoseSocial.h"

// Each converter is the shared table routine bound to its enumeration; only
// the four enumerations with special rules have bodies of their own below.
#define CONVERSOR_PARA_CODIGO(Enumeracao, Nome) \
  QString Nome##ToStr(Enumeracao valor) { return CodigoDoValor(valor); }
#define CONVERSOR_DO_CODIGO(Enumeracao, Nome) \
  Enumeracao StrTo##Nome(bool& ok, const QString& texto) { return ValorDoCodigo<Enumeracao>(ok, texto); }
#define CONVERSORES(Enumeracao, Nome)        \
  CONVERSOR_PARA_CODIGO(Enumeracao, Nome) \
  CONVERSOR_DO_CODIGO(Enumeracao, Nome)
#define DECODIFICADOR_EXATO(Enumeracao, Nome) \
  Enumeracao StrTo##Nome(const QString& texto) { return ValorDoCodigoExato<Enumeracao>(texto); }

CONVERSORES(TTipoAmbiente, TipoAmbiente)
CONVERSOR_PARA_CODIGO(TTipoEmissao, TipoEmissao)

CONVERSORES(tpSimNaoFacultativo, SimNaoFacultativo)
CONVERSORES(tpSimFacultativo, SimFacultativo)
CONVERSORES(tpNatEstagio, NatEstagio)
CONVERSORES(tpIndConstr, IndConstr)
CONVERSORES(tpIndOptRegEletron, IndOptRegEletron)
CONVERSORES(tpIndAcordoIsenMulta, IndAcordoIsenMulta)
CONVERSORES(tpOpcFGTS, OpcFGTS)
CONVERSORES(tpIndProvim, IndProvim)
CONVERSORES(tpResAso, ResAso)
CONVERSORES(tpOrdExame, OrdExame)
CONVERSORES(tpExtDecisao, ExtDecisao)
CONVERSORES(tpTpInscContrat, TpInscContrat)
CONVERSORES(tpTpInscProp, TpInscProp)
CONVERSORES(tpIndAutoria, IndAutoria)
CONVERSORES(tpIndRetif, IndRetif)
CONVERSORES(tpIndApuracao, IndApuracao)
CONVERSORES(tpTpProcRRA, TpProcRRA)
CONVERSORES(tpTpProcRet, TpProcRet)
CONVERSORES(tpTpAval, TpAval)
CONVERSORES(tpTpProf, TpProf)
CONVERSORES(tpNacProf, NacProf)
CONVERSORES(tpRepercProc, RepercProc)
CONVERSORES(tpOrigem, Origem)
CONVERSORES(tpIndAprend, IndAprend)
CONVERSORES(tpIndApurIR, IndApurIR)
CONVERSOR_PARA_CODIGO(tpTpPenMorte, TpPenMorte)
DECODIFICADOR_EXATO(tpTpPenMorte, TpPenMorte)
CONVERSORES(tpTpRegTrab, TpRegTrab)
CONVERSORES(tpIndSubstPatr, IndSubstPatr)
CONVERSORES(tpIndDesFolha, IndDesFolha)
CONVERSORES(tpNatAtividade, NatAtividade)
CONVERSORES(tpUtilizEPC, UtilizEPC)
CONVERSORES(tpUtilizEPI, UtilizEPI)
CONVERSORES(tpTmpResid, TmpResid)
CONVERSORES(tpIndAdmissao, IndAdmissao)
CONVERSORES(tpTpContr, TpContr)
CONVERSORES(tpTpCat, TpCat)
CONVERSORES(tpIniciatCAT, IniciatCAT)
CONVERSORES(tpAliqRat, AliqRat)
CONVERSORES(tpIndMV, IndMV)
CONVERSORES(tpIndNIF, IndNIF)
CONVERSORES(tpLocalAmb, LocalAmb)
CONVERSORES(tpInfOnus, InfOnus)
CONVERSORES(tpInfOnusRemun, InfOnusRemun)
CONVERSORES(tpModTreiCap, ModTreiCap)
CONVERSORES(tpTpCCP, TpCCP)
CONVERSORES(tpIndReperc, IndReperc)
CONVERSORES(tpTpPrev, TpPrev)
CONVERSORES(tpIndTpDeducaoSusp, IndTpDeducaoSusp)
CONVERSORES(tpMtvSuspensao, MtvSuspensao)
CONVERSORES(tpModoLancamento, ModoLancamento)
CONVERSORES(tpTpPlanRP, TpPlanRP)
CONVERSORES(tpTpRegPrev, TpRegPrev)
CONVERSORES(tpTpRegPrevCedido, TpRegPrevCedido)
CONVERSORES(tpLateralidade, Lateralidade)
CONVERSORES(tpIndCoop, IndCoop)
CONVERSORES(tpIndSimples, IndSimples)
CONVERSORES(tpPensAlim, PensAlim)
CONVERSORES(tpIndRemun, IndRemun)
CONVERSORES(tpTpRegJor, TpRegJor)
CONVERSORES(tpIndResult, IndResult)
CONVERSORES(tpTpProc, TpProc)
CONVERSORES(tpTpTrib, TpTrib)
CONVERSORES(tpGrauExp, GrauExp)
CONVERSORES(tpTpRubr, TpRubr)
CONVERSORES(tpAcumCargo, AcumCargo)
CONVERSORES(tpContagemEsp, ContagemEsp)
CONVERSORES(tpTpAcidTransito, TpAcidTransito)
CONVERSORES(tpMtvAlter, MtvAlter)
CONVERSORES(tpTmpParc, TmpParc)
DECODIFICADOR_EXATO(tpPensaoAlim, PensaoAlim)
CONVERSORES(tpIndCumprParc, IndCumprParc)
CONVERSORES(tpTpPgto, TpPgto)
CONVERSORES(tpTpTreiCap, TpTreiCap)
CONVERSOR_DO_CODIGO(tpPercTransf, PercTransf)
CONVERSORES(tpIndComerc, IndComerc)
CONVERSORES(tpTpExameOcup, TpExameOcup)
CONVERSOR_PARA_CODIGO(tpIdeOC, IdeOC)
DECODIFICADOR_EXATO(tpIdeOC, IdeOC)
CONVERSORES(tpTpInsc, TpInsc)
CONVERSORES(tpIndAquis, IndAquis)
CONVERSORES(tpIndTpDeducao, IndTpDeducao)
CONVERSORES(tpTpReint, TpReint)
CONVERSORES(tpNivEstagio, NivEstagio)
CONVERSORES(tpProcEmi, ProcEmi)
CONVERSORES(tpUndSalFixo, UndSalFixo)
CONVERSORES(tpTpAdmissao, TpAdmissao)
CONVERSORES(tpTpLocal, TpLocal)
CONVERSORES(tpTpAcConv, TpAcConv)
CONVERSORES(tpCodIncFGTS, CodIncFGTS)
CONVERSORES(tpCondIng, CondIng)
CONVERSORES(tpDia, Dia)
CONVERSORES(tpTpJornada, TpJornada)
CONVERSORES(tpCodIncCPRP, CodIncCPRP)
CONVERSOR_PARA_CODIGO(tpRelDep, RelDep)
CONVERSORES(tpTpContrProcTrab, TpContrProcTrab)
CONVERSORES(tpIndMatProc, IndMatProc)
CONVERSORES(tpCategoriaCnh, CategoriaCnh)
CONVERSORES(tpTpProv, TpProv)
CONVERSORES(tpTpDep, TpDep)
CONVERSOR_PARA_CODIGO(tpMotCessBenef, MotCessBenef)
DECODIFICADOR_EXATO(tpMotCessBenef, MotCessBenef)
CONVERSORES(tpClassTrabEstrang, ClassTrabEstrang)
CONVERSORES(tpIndSusp, IndSusp)
CONVERSORES(tpClassTrib, ClassTrib)
CONVERSORES(tpCodIncCP, CodIncCP)
CONVERSORES(tpCodMotAfast, CodMotAfast)
CONVERSORES(tpCodIncIRRF, CodIncIRRF)

// The special rules below take the place of the table where they apply.

CONVERSOR_PARA_CODIGO(tpSimNao, SimNao)
tpSimNao StrToSimNao(bool& ok, const QString& texto) {
  if (texto.trimmed().isEmpty()) return tpSimNao::vN;
  return ValorDoCodigo<tpSimNao>(ok, texto);
}

CONVERSOR_PARA_CODIGO(tpIndOpcCP, IndOpcCP)
tpIndOpcCP StrToIndOpcCP(bool& ok, const QString& texto) {
  if (texto.trimmed().isEmpty()) return tpIndOpcCP::vNaoInformado;
  return ValorDoCodigo<tpIndOpcCP>(ok, texto);
}

QString IndSubstPatrObraToStr(tpIndSubstPatrObra valor) {
  if (valor == tpIndSubstPatrObra::v0) return QString();
  return CodigoDoValor(valor);
}
tpIndSubstPatrObra StrToIndSubstPatrObra(bool& ok, const QString& texto) {
  if (texto.trimmed().isEmpty()) {
    ok = true;
    return tpIndSubstPatrObra::v0;
  }
  return ValorDoCodigo<tpIndSubstPatrObra>(ok, texto);
}

QString TpCaepfToStr(tpTpCaepf valor) {
  if (valor == tpTpCaepf::v0) return QString();
  return CodigoDoValor(valor);
}
tpTpCaepf StrToTpCaepf(bool& ok, const QString& texto) {
  if (texto.trimmed().isEmpty()) return tpTpCaepf::v0;
  return ValorDoCodigo<tpTpCaepf>(ok, texto);
}
