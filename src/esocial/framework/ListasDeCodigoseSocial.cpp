#include "esocial/framework/ListasDeCodigoseSocial.h"

#include "esocial/framework/TabelasDeCodigoseSocial.h"

namespace {

template <typename E>
int Quantidade() {
  return static_cast<int>(TCodigosDe<E>::quantidade);
}

// Both directions; only written; only read (the codes as the table holds
// them); and the exact decoders, which raise instead of reporting ok.
#define AMBOS(E, Nome)                                                                \
  TListaDeCodigos {                                                                   \
    #E, Quantidade<E>(), [](int i) { return Nome##ToStr(static_cast<E>(i)); },        \
        [](bool& ok, const QString& t) { return static_cast<int>(StrTo##Nome(ok, t)); } \
  }
#define PARA_CODIGO(E, Nome) \
  TListaDeCodigos { #E, Quantidade<E>(), [](int i) { return Nome##ToStr(static_cast<E>(i)); }, nullptr }
#define DO_CODIGO(E, Nome)                                                            \
  TListaDeCodigos {                                                                   \
    #E, Quantidade<E>(), [](int i) { return CodigoDoValor(static_cast<E>(i)); },      \
        [](bool& ok, const QString& t) { return static_cast<int>(StrTo##Nome(ok, t)); } \
  }
#define EXATO(E, Nome)                                                                \
  TListaDeCodigos {                                                                   \
    #E, Quantidade<E>(), [](int i) { return Nome##ToStr(static_cast<E>(i)); },        \
        [](bool&, const QString& t) { return static_cast<int>(StrTo##Nome(t)); }      \
  }
#define SO_EXATO(E, Nome)                                                             \
  TListaDeCodigos {                                                                   \
    #E, Quantidade<E>(), [](int i) { return CodigoDoValor(static_cast<E>(i)); },      \
        [](bool&, const QString& t) { return static_cast<int>(StrTo##Nome(t)); }      \
  }

}  // namespace

const std::vector<TListaDeCodigos>& ListasDeCodigoseSocial() {
  static const std::vector<TListaDeCodigos> listas = {
      AMBOS(TTipoAmbiente, TipoAmbiente),
      PARA_CODIGO(TTipoEmissao, TipoEmissao),
      AMBOS(TTipoEvento, TipoEvento),
      EXATO(TVersaoeSocial, VersaoeSocial),
      PARA_CODIGO(TeSocialSchema, SchemaeSocial),
      AMBOS(TServicoeSocial, ServicoeSocial),
      AMBOS(tpSimNao, SimNao),
      AMBOS(tpSimNaoFacultativo, SimNaoFacultativo),
      PARA_CODIGO(tpSimFacultativo, SimFacultativo),
      AMBOS(tpNatEstagio, NatEstagio),
      AMBOS(tpIndConstr, IndConstr),
      AMBOS(tpIndOptRegEletron, IndOptRegEletron),
      AMBOS(tpIndAcordoIsenMulta, IndAcordoIsenMulta),
      AMBOS(tpOpcFGTS, OpcFGTS),
      AMBOS(tpIndProvim, IndProvim),
      AMBOS(tpResAso, ResAso),
      AMBOS(tpOrdExame, OrdExame),
      AMBOS(tpIndOpcCP, IndOpcCP),
      AMBOS(tpExtDecisao, ExtDecisao),
      AMBOS(tpTpInscContrat, TpInscContrat),
      AMBOS(tpTpInscProp, TpInscProp),
      AMBOS(tpIndAutoria, IndAutoria),
      AMBOS(tpIndRetif, IndRetif),
      AMBOS(tpIndApuracao, IndApuracao),
      AMBOS(tpTpProcRRA, TpProcRRA),
      AMBOS(tpTpProcRet, TpProcRet),
      AMBOS(tpTpAval, TpAval),
      AMBOS(tpTpProf, TpProf),
      AMBOS(tpNacProf, NacProf),
      AMBOS(tpRepercProc, RepercProc),
      AMBOS(tpOrigem, Origem),
      AMBOS(tpIndAprend, IndAprend),
      AMBOS(tpIndApurIR, IndApurIR),
      EXATO(tpTpPenMorte, TpPenMorte),
      AMBOS(tpTpRegTrab, TpRegTrab),
      AMBOS(tpIndSubstPatr, IndSubstPatr),
      AMBOS(tpIndDesFolha, IndDesFolha),
      AMBOS(tpIndSubstPatrObra, IndSubstPatrObra),
      AMBOS(tpNatAtividade, NatAtividade),
      AMBOS(tpUtilizEPC, UtilizEPC),
      AMBOS(tpUtilizEPI, UtilizEPI),
      AMBOS(tpTmpResid, TmpResid),
      AMBOS(tpIndAdmissao, IndAdmissao),
      AMBOS(tpTpContr, TpContr),
      AMBOS(tpTpCat, TpCat),
      AMBOS(tpIniciatCAT, IniciatCAT),
      AMBOS(tpAliqRat, AliqRat),
      AMBOS(tpIndMV, IndMV),
      AMBOS(tpIndNIF, IndNIF),
      AMBOS(tpLocalAmb, LocalAmb),
      AMBOS(tpInfOnus, InfOnus),
      AMBOS(tpInfOnusRemun, InfOnusRemun),
      AMBOS(tpModTreiCap, ModTreiCap),
      AMBOS(tpTpCCP, TpCCP),
      PARA_CODIGO(tpIndReperc, IndReperc),
      AMBOS(tpTpPrev, TpPrev),
      AMBOS(tpIndTpDeducaoSusp, IndTpDeducaoSusp),
      AMBOS(tpMtvSuspensao, MtvSuspensao),
      AMBOS(tpModoLancamento, ModoLancamento),
      AMBOS(tpTpPlanRP, TpPlanRP),
      AMBOS(tpTpRegPrev, TpRegPrev),
      AMBOS(tpTpRegPrevCedido, TpRegPrevCedido),
      AMBOS(tpLateralidade, Lateralidade),
      AMBOS(tpIndCoop, IndCoop),
      AMBOS(tpIndSimples, IndSimples),
      AMBOS(tpTpCaepf, TpCaepf),
      AMBOS(tpPensAlim, PensAlim),
      AMBOS(tpIndRemun, IndRemun),
      AMBOS(tpTpRegJor, TpRegJor),
      AMBOS(tpIndResult, IndResult),
      AMBOS(tpTpProc, TpProc),
      AMBOS(tpTpTrib, TpTrib),
      AMBOS(tpGrauExp, GrauExp),
      AMBOS(tpTpRubr, TpRubr),
      AMBOS(tpAcumCargo, AcumCargo),
      AMBOS(tpContagemEsp, ContagemEsp),
      AMBOS(tpTpAcidTransito, TpAcidTransito),
      AMBOS(tpMtvAlter, MtvAlter),
      AMBOS(tpTmpParc, TmpParc),
      SO_EXATO(tpPensaoAlim, PensaoAlim),
      AMBOS(tpIndCumprParc, IndCumprParc),
      AMBOS(tpTpPgto, TpPgto),
      AMBOS(tpTpTreiCap, TpTreiCap),
      DO_CODIGO(tpPercTransf, PercTransf),
      AMBOS(tpIndComerc, IndComerc),
      AMBOS(tpTpExameOcup, TpExameOcup),
      EXATO(tpIdeOC, IdeOC),
      AMBOS(tpTpInsc, TpInsc),
      AMBOS(tpIndAquis, IndAquis),
      AMBOS(tpIndTpDeducao, IndTpDeducao),
      AMBOS(tpTpReint, TpReint),
      AMBOS(tpNivEstagio, NivEstagio),
      AMBOS(tpProcEmi, ProcEmi),
      AMBOS(tpUndSalFixo, UndSalFixo),
      AMBOS(tpTpAdmissao, TpAdmissao),
      AMBOS(tpTpLocal, TpLocal),
      AMBOS(tpTpAcConv, TpAcConv),
      AMBOS(tpCodIncFGTS, CodIncFGTS),
      AMBOS(tpCondIng, CondIng),
      AMBOS(tpDia, Dia),
      AMBOS(tpTpJornada, TpJornada),
      AMBOS(tpCodIncCPRP, CodIncCPRP),
      PARA_CODIGO(tpRelDep, RelDep),
      AMBOS(tpTpContrProcTrab, TpContrProcTrab),
      AMBOS(tpIndMatProc, IndMatProc),
      AMBOS(tpCategoriaCnh, CategoriaCnh),
      AMBOS(tpTpProv, TpProv),
      AMBOS(tpTpDep, TpDep),
      EXATO(tpMotCessBenef, MotCessBenef),
      AMBOS(tpClassTrabEstrang, ClassTrabEstrang),
      AMBOS(tpIndSusp, IndSusp),
      AMBOS(tpClassTrib, ClassTrib),
      AMBOS(tpCodIncCP, CodIncCP),
      AMBOS(tpCodMotAfast, CodMotAfast),
      AMBOS(tpCodIncIRRF, CodIncIRRF),
  };
  return listas;
}

const TListaDeCodigos* ListaDeCodigoseSocial(const QString& nome) {
  for (const TListaDeCodigos& lista : ListasDeCodigoseSocial())
    if (nome == QLatin1String(lista.Nome)) return &lista;
  return nullptr;
}
