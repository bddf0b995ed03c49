#pragma once

#include <QString>

// The coded fields of the eSocial layout and the two enumerations of the
// platform's general settings. Each value stands for one code of the layout;
// the writers turn values into codes and the INI and answer readers turn codes
// back into values through the converters named after the enumeration.
//
// The values of the `tp` enumerations are named by one rule: "v" followed by
// the code (tpSimNao::vS, tpCodIncIRRF::v9831, tpModoLancamento::vinclusao),
// and vNaoInformado for the value whose code is the empty text. A search for
// a code finds its value.
//
// Ordinary decoders never raise: an unknown text gives ok False and the first
// value. The exact decoders (StrToIdeOC, StrToPensaoAlim, StrToTpPenMorte,
// StrToMotCessBenef) raise dfe::EDFeException instead, because a wrong code
// there would silently change a legal fact.

// The environment of a document (tpAmb). The last three are the government's
// own, which answers may name; the settings choose only the first two.
enum class TTipoAmbiente { taProducao, taHomologacao, taValidacao, taTeste, taDesenvolvimento };
QString TipoAmbienteToStr(TTipoAmbiente valor);
TTipoAmbiente StrToTipoAmbiente(bool& ok, const QString& texto);

enum class TTipoEmissao { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };
QString TipoEmissaoToStr(TTipoEmissao valor);

enum class tpSimNao { vS, vN };
QString SimNaoToStr(tpSimNao valor);
// A blank text (after trimming) is "N"; ok is left as it was.
tpSimNao StrToSimNao(bool& ok, const QString& texto);

enum class tpSimNaoFacultativo { vNaoInformado, vS, vN };
QString SimNaoFacultativoToStr(tpSimNaoFacultativo valor);
tpSimNaoFacultativo StrToSimNaoFacultativo(bool& ok, const QString& texto);

enum class tpSimFacultativo { vNaoInformado, vS };
QString SimFacultativoToStr(tpSimFacultativo valor);
tpSimFacultativo StrToSimFacultativo(bool& ok, const QString& texto);

enum class tpNatEstagio { vO, vN };
QString NatEstagioToStr(tpNatEstagio valor);
tpNatEstagio StrToNatEstagio(bool& ok, const QString& texto);

enum class tpIndConstr { v0, v1 };
QString IndConstrToStr(tpIndConstr valor);
tpIndConstr StrToIndConstr(bool& ok, const QString& texto);

enum class tpIndOptRegEletron { v0, v1 };
QString IndOptRegEletronToStr(tpIndOptRegEletron valor);
tpIndOptRegEletron StrToIndOptRegEletron(bool& ok, const QString& texto);

enum class tpIndAcordoIsenMulta { v0, v1 };
QString IndAcordoIsenMultaToStr(tpIndAcordoIsenMulta valor);
tpIndAcordoIsenMulta StrToIndAcordoIsenMulta(bool& ok, const QString& texto);

enum class tpOpcFGTS { v1, v2 };
QString OpcFGTSToStr(tpOpcFGTS valor);
tpOpcFGTS StrToOpcFGTS(bool& ok, const QString& texto);

enum class tpIndProvim { v1, v2 };
QString IndProvimToStr(tpIndProvim valor);
tpIndProvim StrToIndProvim(bool& ok, const QString& texto);

// The result of the certificate, the order of an exam and its result may be
// not informed: vNaoInformado has no code and is not written.
enum class tpResAso { v1, v2, vNaoInformado };
QString ResAsoToStr(tpResAso valor);
tpResAso StrToResAso(bool& ok, const QString& texto);

enum class tpOrdExame { v1, v2, vNaoInformado };
QString OrdExameToStr(tpOrdExame valor);
tpOrdExame StrToOrdExame(bool& ok, const QString& texto);

// vNaoInformado has no code: it is written as the empty text and read from a
// blank text (after trimming), which leaves ok as it was.
enum class tpIndOpcCP { v1, v2, vNaoInformado };
QString IndOpcCPToStr(tpIndOpcCP valor);
tpIndOpcCP StrToIndOpcCP(bool& ok, const QString& texto);

enum class tpExtDecisao { v1, v2 };
QString ExtDecisaoToStr(tpExtDecisao valor);
tpExtDecisao StrToExtDecisao(bool& ok, const QString& texto);

enum class tpTpInscContrat { v1, v2 };
QString TpInscContratToStr(tpTpInscContrat valor);
tpTpInscContrat StrToTpInscContrat(bool& ok, const QString& texto);

enum class tpTpInscProp { v1, v2 };
QString TpInscPropToStr(tpTpInscProp valor);
tpTpInscProp StrToTpInscProp(bool& ok, const QString& texto);

enum class tpIndAutoria { v1, v2 };
QString IndAutoriaToStr(tpIndAutoria valor);
tpIndAutoria StrToIndAutoria(bool& ok, const QString& texto);

enum class tpIndRetif { v1, v2 };
QString IndRetifToStr(tpIndRetif valor);
tpIndRetif StrToIndRetif(bool& ok, const QString& texto);

enum class tpIndApuracao { v1, v2 };
QString IndApuracaoToStr(tpIndApuracao valor);
tpIndApuracao StrToIndApuracao(bool& ok, const QString& texto);

enum class tpTpProcRRA { v1, v2 };
QString TpProcRRAToStr(tpTpProcRRA valor);
tpTpProcRRA StrToTpProcRRA(bool& ok, const QString& texto);

enum class tpTpProcRet { v1, v2 };
QString TpProcRetToStr(tpTpProcRet valor);
tpTpProcRet StrToTpProcRet(bool& ok, const QString& texto);

enum class tpTpAval { v1, v2 };
QString TpAvalToStr(tpTpAval valor);
tpTpAval StrToTpAval(bool& ok, const QString& texto);

enum class tpTpProf { v1, v2 };
QString TpProfToStr(tpTpProf valor);
tpTpProf StrToTpProf(bool& ok, const QString& texto);

enum class tpNacProf { v1, v2 };
QString NacProfToStr(tpNacProf valor);
tpNacProf StrToNacProf(bool& ok, const QString& texto);

enum class tpRepercProc { v1, v2 };
QString RepercProcToStr(tpRepercProc valor);
tpRepercProc StrToRepercProc(bool& ok, const QString& texto);

enum class tpOrigem { v1, v2 };
QString OrigemToStr(tpOrigem valor);
tpOrigem StrToOrigem(bool& ok, const QString& texto);

enum class tpIndAprend { v1, v2 };
QString IndAprendToStr(tpIndAprend valor);
tpIndAprend StrToIndAprend(bool& ok, const QString& texto);

enum class tpIndApurIR { vNaoInformado, v0, v1 };
QString IndApurIRToStr(tpIndApurIR valor);
tpIndApurIR StrToIndApurIR(bool& ok, const QString& texto);

enum class tpTpPenMorte { vNaoInformado, v1, v2 };
QString TpPenMorteToStr(tpTpPenMorte valor);
tpTpPenMorte StrToTpPenMorte(const QString& texto);

enum class tpTpRegTrab { v0, v1, v2 };
QString TpRegTrabToStr(tpTpRegTrab valor);
tpTpRegTrab StrToTpRegTrab(bool& ok, const QString& texto);

enum class tpIndSubstPatr { v0, v1, v2 };
QString IndSubstPatrToStr(tpIndSubstPatr valor);
tpIndSubstPatr StrToIndSubstPatr(bool& ok, const QString& texto);

enum class tpIndDesFolha { v0, v1, v2 };
QString IndDesFolhaToStr(tpIndDesFolha valor);
tpIndDesFolha StrToIndDesFolha(bool& ok, const QString& texto);

// v0 means not informed: "0" is never written, and a blank text reads as v0
// with ok True.
enum class tpIndSubstPatrObra { v0, v1, v2 };
QString IndSubstPatrObraToStr(tpIndSubstPatrObra valor);
tpIndSubstPatrObra StrToIndSubstPatrObra(bool& ok, const QString& texto);

enum class tpNatAtividade { v0, v1, v2 };
QString NatAtividadeToStr(tpNatAtividade valor);
tpNatAtividade StrToNatAtividade(bool& ok, const QString& texto);

enum class tpUtilizEPC { v0, v1, v2 };
QString UtilizEPCToStr(tpUtilizEPC valor);
tpUtilizEPC StrToUtilizEPC(bool& ok, const QString& texto);

enum class tpUtilizEPI { v0, v1, v2 };
QString UtilizEPIToStr(tpUtilizEPI valor);
tpUtilizEPI StrToUtilizEPI(bool& ok, const QString& texto);

enum class tpTmpResid { v0, v1, v2 };
QString TmpResidToStr(tpTmpResid valor);
tpTmpResid StrToTmpResid(bool& ok, const QString& texto);

enum class tpIndAdmissao { v1, v2, v3 };
QString IndAdmissaoToStr(tpIndAdmissao valor);
tpIndAdmissao StrToIndAdmissao(bool& ok, const QString& texto);

enum class tpTpContr { v1, v2, v3 };
QString TpContrToStr(tpTpContr valor);
tpTpContr StrToTpContr(bool& ok, const QString& texto);

enum class tpTpCat { v1, v2, v3 };
QString TpCatToStr(tpTpCat valor);
tpTpCat StrToTpCat(bool& ok, const QString& texto);

enum class tpIniciatCAT { v1, v2, v3 };
QString IniciatCATToStr(tpIniciatCAT valor);
tpIniciatCAT StrToIniciatCAT(bool& ok, const QString& texto);

enum class tpAliqRat { v1, v2, v3 };
QString AliqRatToStr(tpAliqRat valor);
tpAliqRat StrToAliqRat(bool& ok, const QString& texto);

enum class tpIndMV { v1, v2, v3 };
QString IndMVToStr(tpIndMV valor);
tpIndMV StrToIndMV(bool& ok, const QString& texto);

enum class tpIndNIF { v1, v2, v3 };
QString IndNIFToStr(tpIndNIF valor);
tpIndNIF StrToIndNIF(bool& ok, const QString& texto);

enum class tpLocalAmb { v1, v2, v3 };
QString LocalAmbToStr(tpLocalAmb valor);
tpLocalAmb StrToLocalAmb(bool& ok, const QString& texto);

enum class tpInfOnus { v1, v2, v3 };
QString InfOnusToStr(tpInfOnus valor);
tpInfOnus StrToInfOnus(bool& ok, const QString& texto);

enum class tpInfOnusRemun { v1, v2, v3 };
QString InfOnusRemunToStr(tpInfOnusRemun valor);
tpInfOnusRemun StrToInfOnusRemun(bool& ok, const QString& texto);

enum class tpModTreiCap { v1, v2, v3 };
QString ModTreiCapToStr(tpModTreiCap valor);
tpModTreiCap StrToModTreiCap(bool& ok, const QString& texto);

enum class tpTpCCP { v1, v2, v3 };
QString TpCCPToStr(tpTpCCP valor);
tpTpCCP StrToTpCCP(bool& ok, const QString& texto);

enum class tpIndReperc { v1, v2, v3 };
QString IndRepercToStr(tpIndReperc valor);
tpIndReperc StrToIndReperc(bool& ok, const QString& texto);

enum class tpTpPrev { v1, v2, v3 };
QString TpPrevToStr(tpTpPrev valor);
tpTpPrev StrToTpPrev(bool& ok, const QString& texto);

enum class tpIndTpDeducaoSusp { v1, v5, v7 };
QString IndTpDeducaoSuspToStr(tpIndTpDeducaoSusp valor);
tpIndTpDeducaoSusp StrToIndTpDeducaoSusp(bool& ok, const QString& texto);

enum class tpMtvSuspensao { v00, v01, v99 };
QString MtvSuspensaoToStr(tpMtvSuspensao valor);
tpMtvSuspensao StrToMtvSuspensao(bool& ok, const QString& texto);

enum class tpModoLancamento { vinclusao, valteracao, vexclusao };
QString ModoLancamentoToStr(tpModoLancamento valor);
tpModoLancamento StrToModoLancamento(bool& ok, const QString& texto);

enum class tpTpPlanRP { v0, v1, v2, v3 };
QString TpPlanRPToStr(tpTpPlanRP valor);
tpTpPlanRP StrToTpPlanRP(bool& ok, const QString& texto);

enum class tpTpRegPrev { v0, v1, v2, v3, v4 };
QString TpRegPrevToStr(tpTpRegPrev valor);
tpTpRegPrev StrToTpRegPrev(bool& ok, const QString& texto);

enum class tpTpRegPrevCedido { v0, v1, v2, v3 };
QString TpRegPrevCedidoToStr(tpTpRegPrevCedido valor);
tpTpRegPrevCedido StrToTpRegPrevCedido(bool& ok, const QString& texto);

enum class tpLateralidade { v0, v1, v2, v3 };
QString LateralidadeToStr(tpLateralidade valor);
tpLateralidade StrToLateralidade(bool& ok, const QString& texto);

enum class tpIndCoop { v0, v1, v2, v3 };
QString IndCoopToStr(tpIndCoop valor);
tpIndCoop StrToIndCoop(bool& ok, const QString& texto);

enum class tpIndSimples { v0, v1, v2, v3 };
QString IndSimplesToStr(tpIndSimples valor);
tpIndSimples StrToIndSimples(bool& ok, const QString& texto);

// v0 means not informed: "0" is never written, and a blank text reads as v0
// leaving ok as it was.
enum class tpTpCaepf { v0, v1, v2, v3 };
QString TpCaepfToStr(tpTpCaepf valor);
tpTpCaepf StrToTpCaepf(bool& ok, const QString& texto);

enum class tpPensAlim { v0, v1, v2, v3 };
QString PensAlimToStr(tpPensAlim valor);
tpPensAlim StrToPensAlim(bool& ok, const QString& texto);

enum class tpIndRemun { v0, v1, v2, v3 };
QString IndRemunToStr(tpIndRemun valor);
tpIndRemun StrToIndRemun(bool& ok, const QString& texto);

enum class tpTpRegJor { v1, v2, v3, v4 };
QString TpRegJorToStr(tpTpRegJor valor);
tpTpRegJor StrToTpRegJor(bool& ok, const QString& texto);

enum class tpIndResult { v1, v2, v3, v4, vNaoInformado };
QString IndResultToStr(tpIndResult valor);
tpIndResult StrToIndResult(bool& ok, const QString& texto);

enum class tpTpProc { v1, v2, v3, v4 };
QString TpProcToStr(tpTpProc valor);
tpTpProc StrToTpProc(bool& ok, const QString& texto);

enum class tpTpTrib { v1, v2, v3, v4 };
QString TpTribToStr(tpTpTrib valor);
tpTpTrib StrToTpTrib(bool& ok, const QString& texto);

enum class tpGrauExp { v1, v2, v3, v4 };
QString GrauExpToStr(tpGrauExp valor);
tpGrauExp StrToGrauExp(bool& ok, const QString& texto);

enum class tpTpRubr { v1, v2, v3, v4 };
QString TpRubrToStr(tpTpRubr valor);
tpTpRubr StrToTpRubr(bool& ok, const QString& texto);

enum class tpAcumCargo { v1, v2, v3, v4 };
QString AcumCargoToStr(tpAcumCargo valor);
tpAcumCargo StrToAcumCargo(bool& ok, const QString& texto);

enum class tpContagemEsp { v1, v2, v3, v4 };
QString ContagemEspToStr(tpContagemEsp valor);
tpContagemEsp StrToContagemEsp(bool& ok, const QString& texto);

enum class tpTpAcidTransito { v1, v2, v3, v4 };
QString TpAcidTransitoToStr(tpTpAcidTransito valor);
tpTpAcidTransito StrToTpAcidTransito(bool& ok, const QString& texto);

enum class tpMtvAlter { v1, v2, v3, v9 };
QString MtvAlterToStr(tpMtvAlter valor);
tpMtvAlter StrToMtvAlter(bool& ok, const QString& texto);

enum class tpTmpParc { v0, v1, v2, v3, vNaoInformado };
QString TmpParcToStr(tpTmpParc valor);
tpTmpParc StrToTmpParc(bool& ok, const QString& texto);

enum class tpPensaoAlim { v0, v1, v2, v3, vNaoInformado };
tpPensaoAlim StrToPensaoAlim(const QString& texto);

enum class tpIndCumprParc { v0, v1, v2, v3, v4 };
QString IndCumprParcToStr(tpIndCumprParc valor);
tpIndCumprParc StrToIndCumprParc(bool& ok, const QString& texto);

enum class tpTpPgto { v1, v2, v3, v4, v5 };
QString TpPgtoToStr(tpTpPgto valor);
tpTpPgto StrToTpPgto(bool& ok, const QString& texto);

enum class tpTpTreiCap { v1, v2, v3, v4, v5 };
QString TpTreiCapToStr(tpTpTreiCap valor);
tpTpTreiCap StrToTpTreiCap(bool& ok, const QString& texto);

enum class tpPercTransf { v1, v2, v3, v4, v5 };
tpPercTransf StrToPercTransf(bool& ok, const QString& texto);

enum class tpIndComerc { v2, v3, v7, v8, v9 };
QString IndComercToStr(tpIndComerc valor);
tpIndComerc StrToIndComerc(bool& ok, const QString& texto);

enum class tpTpExameOcup { v0, v1, v2, v3, v4, v9 };
QString TpExameOcupToStr(tpTpExameOcup valor);
tpTpExameOcup StrToTpExameOcup(bool& ok, const QString& texto);

enum class tpIdeOC { v0, v1, v2, v3, v4, v9 };
QString IdeOCToStr(tpIdeOC valor);
tpIdeOC StrToIdeOC(const QString& texto);

enum class tpTpInsc { v1, v2, v3, v4, v5, v6 };
QString TpInscToStr(tpTpInsc valor);
tpTpInsc StrToTpInsc(bool& ok, const QString& texto);

enum class tpIndAquis { v1, v2, v3, v4, v5, v6 };
QString IndAquisToStr(tpIndAquis valor);
tpIndAquis StrToIndAquis(bool& ok, const QString& texto);

enum class tpIndTpDeducao { v1, v2, v3, v4, v5, v7 };
QString IndTpDeducaoToStr(tpIndTpDeducao valor);
tpIndTpDeducao StrToIndTpDeducao(bool& ok, const QString& texto);

enum class tpTpReint { v1, v2, v3, v4, v5, v6, v9 };
QString TpReintToStr(tpTpReint valor);
tpTpReint StrToTpReint(bool& ok, const QString& texto);

enum class tpNivEstagio { v1, v2, v3, v4, v8, v9 };
QString NivEstagioToStr(tpNivEstagio valor);
tpNivEstagio StrToNivEstagio(bool& ok, const QString& texto);

enum class tpProcEmi { v1, v2, v3, v4, v8, v9, v22 };
QString ProcEmiToStr(tpProcEmi valor);
tpProcEmi StrToProcEmi(bool& ok, const QString& texto);

enum class tpUndSalFixo { v1, v2, v3, v4, v5, v6, v7 };
QString UndSalFixoToStr(tpUndSalFixo valor);
tpUndSalFixo StrToUndSalFixo(bool& ok, const QString& texto);

enum class tpTpAdmissao { v1, v2, v3, v4, v5, v6, v7 };
QString TpAdmissaoToStr(tpTpAdmissao valor);
tpTpAdmissao StrToTpAdmissao(bool& ok, const QString& texto);

enum class tpTpLocal { v1, v2, v3, v4, v5, v6, v9 };
QString TpLocalToStr(tpTpLocal valor);
tpTpLocal StrToTpLocal(bool& ok, const QString& texto);

enum class tpTpAcConv { vA, vB, vC, vD, vE, vF, vG, vH, vI, vJ };
QString TpAcConvToStr(tpTpAcConv valor);
tpTpAcConv StrToTpAcConv(bool& ok, const QString& texto);

enum class tpCodIncFGTS { v00, v11, v12, v21, v31, v91, v92, v93 };
QString CodIncFGTSToStr(tpCodIncFGTS valor);
tpCodIncFGTS StrToCodIncFGTS(bool& ok, const QString& texto);

enum class tpCondIng { v0, v1, v2, v3, v4, v5, v6, v7 };
QString CondIngToStr(tpCondIng valor);
tpCondIng StrToCondIng(bool& ok, const QString& texto);

enum class tpDia { v1, v2, v3, v4, v5, v6, v7, v8 };
QString DiaToStr(tpDia valor);
tpDia StrToDia(bool& ok, const QString& texto);

enum class tpTpJornada { v1, v2, v3, v4, v5, v6, v7, v9, vNaoInformado };
QString TpJornadaToStr(tpTpJornada valor);
tpTpJornada StrToTpJornada(bool& ok, const QString& texto);

enum class tpCodIncCPRP { v00, v11, v12, v31, v32, v91, v92, v99 };
QString CodIncCPRPToStr(tpCodIncCPRP valor);
tpCodIncCPRP StrToCodIncCPRP(bool& ok, const QString& texto);

enum class tpRelDep { v01, v02, v03, v04, v05, v06, v07, v99 };
QString RelDepToStr(tpRelDep valor);

enum class tpTpContrProcTrab { v1, v2, v3, v4, v5, v6, v7, v8, v9 };
QString TpContrProcTrabToStr(tpTpContrProcTrab valor);
tpTpContrProcTrab StrToTpContrProcTrab(bool& ok, const QString& texto);

enum class tpIndMatProc { v1, v2, v3, v4, v5, v6, v7, v8, v99 };
QString IndMatProcToStr(tpIndMatProc valor);
tpIndMatProc StrToIndMatProc(bool& ok, const QString& texto);

enum class tpCategoriaCnh { vA, vB, vC, vD, vE, vAB, vAC, vAD, vAE };
QString CategoriaCnhToStr(tpCategoriaCnh valor);
tpCategoriaCnh StrToCategoriaCnh(bool& ok, const QString& texto);

enum class tpTpProv { v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v99 };
QString TpProvToStr(tpTpProv valor);
tpTpProv StrToTpProv(bool& ok, const QString& texto);

// The last value, with the empty code, means not informed.
enum class tpTpDep { v01, v02, v03, v04, v06, v07, v09, v10, v11, v12, v99, vNaoInformado };
QString TpDepToStr(tpTpDep valor);
tpTpDep StrToTpDep(bool& ok, const QString& texto);

enum class tpMotCessBenef { vNaoInformado, v01, v02, v03, v04, v05, v06, v07, v08, v09, v10, v11 };
QString MotCessBenefToStr(tpMotCessBenef valor);
tpMotCessBenef StrToMotCessBenef(const QString& texto);

enum class tpClassTrabEstrang { v01, v02, v03, v04, v05, v06, v07, v08, v09, v10, v11, v12, v99 };
QString ClassTrabEstrangToStr(tpClassTrabEstrang valor);
tpClassTrabEstrang StrToClassTrabEstrang(bool& ok, const QString& texto);

enum class tpIndSusp { v01, v02, v03, v04, v05, v08, v09, v10, v11, v12, v13, v14, v90, v92 };
QString IndSuspToStr(tpIndSusp valor);
tpIndSusp StrToIndSusp(bool& ok, const QString& texto);

enum class tpClassTrib { v00, v01, v02, v03, v04, v06, v07, v08, v09, v10, v11, v13, v14, v21, v22, v60, v70, v80, v85, v99 };
QString ClassTribToStr(tpClassTrib valor);
tpClassTrib StrToClassTrib(bool& ok, const QString& texto);

enum class tpCodIncCP { v00, v01, v11, v12, v13, v14, v15, v16, v21, v22, v23, v24, v25, v26, v31, v32, v34, v35, v51, v61, v91, v92, v93, v94, v95, v96, v97, v98 };
QString CodIncCPToStr(tpCodIncCP valor);
tpCodIncCP StrToCodIncCP(bool& ok, const QString& texto);

enum class tpCodMotAfast { v01, v03, v05, v06, v07, v08, v10, v11, v12, v13, v14, v15, v16, v17, v18, v19, v20, v21, v22, v23, v24, v25, v26, v27, v28, v29, v30, v31, v33, v34, v35, v36, v37, v38, v39, v40 };
QString CodMotAfastToStr(tpCodMotAfast valor);
tpCodMotAfast StrToCodMotAfast(bool& ok, const QString& texto);

enum class tpCodIncIRRF { v00, v01, v09, v11, v12, v13, v14, v15, v31, v32, v33, v34, v35, v41, v42, v43, v44, v46, v47, v48, v51, v52, v53, v54, v55, v61, v62, v63, v64, v65, v66, v67, v70, v71, v72, v73, v74, v75, v76, v77, v78, v79, v81, v82, v83, v91, v92, v93, v94, v95, v700, v701, v9011, v9012, v9013, v9014, v9031, v9032, v9033, v9034, v9831, v9832, v9833, v9834, v9041, v9042, v9043, v9046, v9047, v9048, v9051, v9052, v9053, v9054, v9061, v9062, v9063, v9064, v9065, v9066, v9067, v9082, v9083 };
QString CodIncIRRFToStr(tpCodIncIRRF valor);
tpCodIncIRRF StrToCodIncIRRF(bool& ok, const QString& texto);
