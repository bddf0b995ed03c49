/*
 * Describes the element tree of the S-5001 event as static tables that pair each element name with
 * the member holding its value. Campo binds a plain value, Codigo adds a converter from text to a
 * code, Grupo nests a single object and Lista a repeated one. The tables are built from the leaves
 * up, since a parent names the table of its child, and the last one joins the branches into the
 * event. As function-local statics they are created on the first call and live until the program
 * ends, which lets Tabela return a reference.
 */
#include "esocial/framework/TotalizadorS5001.h"

namespace s5001 {

const TTabela<TEvtBasesTrab>& TEvtBasesTrab::Tabela() {
  static const TTabela<TProcJudTrabCollectionItem> procJudTrab{
      Campo("nrProcJud", &TProcJudTrabCollectionItem::nrProcJud),
      Campo("codSusp", &TProcJudTrabCollectionItem::codSusp),
  };
  static const TTabela<TInfoComplContCollectionItem> infoComplCont{
      Campo("codCBO", &TInfoComplContCollectionItem::codCBO),
      Codigo("natAtividade", &TInfoComplContCollectionItem::natAtividade, StrToNatAtividade),
      Campo("qtdDiasTrab", &TInfoComplContCollectionItem::qtdDiasTrab),
  };
  static const TTabela<TInfoCompl5001> infoCompl{
      Lista("infoComplCont", &TInfoCompl5001::infoComplCont, infoComplCont),
  };
  // cpfTrab and procJudTrab are inherited from TideTrabalhador3, and only infoCompl is declared in
  // the derived class. The order of entries here is therefore independent of the class layout.
  static const TTabela<TIdeTrabalhador4> ideTrabalhador{
      Campo("cpfTrab", &TIdeTrabalhador4::cpfTrab),
      Grupo("infoCompl", &TIdeTrabalhador4::infoCompl, infoCompl),
      Lista("procJudTrab", &TIdeTrabalhador4::procJudTrab, procJudTrab),
  };
  static const TTabela<TInfoCpCalcCollectionItem> infoCpCalc{
      Campo("tpCR", &TInfoCpCalcCollectionItem::tpCR),
      Campo("vrCpSeg", &TInfoCpCalcCollectionItem::vrCpSeg),
      Campo("vrDescSeg", &TInfoCpCalcCollectionItem::vrDescSeg),
  };
  static const TTabela<TInfoBaseCSCollectionItem> infoBaseCS{
      Campo("ind13", &TInfoBaseCSCollectionItem::ind13),
      Campo("tpValor", &TInfoBaseCSCollectionItem::tpValor),
      Campo("valor", &TInfoBaseCSCollectionItem::valor),
  };
  static const TTabela<TCalcTercCollectionItem> calcTerc{
      Campo("tpCR", &TCalcTercCollectionItem::tpCR),
      Campo("vrCsSegTerc", &TCalcTercCollectionItem::vrCsSegTerc),
      Campo("vrDescTerc", &TCalcTercCollectionItem::vrDescTerc),
  };
  static const TTabela<TDetInfoPerRefCollectionItem> detInfoPerRef{
      Campo("ind13", &TDetInfoPerRefCollectionItem::ind13),
      Campo("tpVrPerRef", &TDetInfoPerRefCollectionItem::tpVrPerRef),
      Campo("vrPerRef", &TDetInfoPerRefCollectionItem::vrPerRef),
  };
  // The details sit behind a private on-demand holder, so the entry takes two methods instead of a
  // data member: one reaches the list and the other tells whether it exists, which allows a
  // presence test without calling the accessor.
  static const TTabela<TInfoPerRefCollectionItem> infoPerRef{
      Campo("perRef", &TInfoPerRefCollectionItem::perRef),
      ListaSobDemanda("detInfoPerRef", &TInfoPerRefCollectionItem::detInfoPerRef,
                      &TInfoPerRefCollectionItem::TemDetInfoPerRef, detInfoPerRef),
  };
  // The three lists are siblings under one category item. What links a base to a contribution or a
  // reference period is that shared parent, not a key in the entries.
  static const TTabela<TInfoCategIncidCollectionItem> infoCategIncid{
      Campo("matricula", &TInfoCategIncidCollectionItem::matricula),
      Campo("codCateg", &TInfoCategIncidCollectionItem::codCateg),
      Codigo("indSimples", &TInfoCategIncidCollectionItem::indSimples, StrToIndSimples),
      Lista("infoBaseCS", &TInfoCategIncidCollectionItem::infoBaseCS, infoBaseCS),
      Lista("calcTerc", &TInfoCategIncidCollectionItem::calcTerc, calcTerc),
      Lista("infoPerRef", &TInfoCategIncidCollectionItem::infoPerRef, infoPerRef),
  };
  static const TTabela<TIdeEstabLotCollection5001Item> ideEstabLot{
      Codigo("tpInsc", &TIdeEstabLotCollection5001Item::tpInsc, StrToTpInsc),
      Campo("nrInsc", &TIdeEstabLotCollection5001Item::nrInsc),
      Campo("codLotacao", &TIdeEstabLotCollection5001Item::codLotacao),
      Lista("infoCategIncid", &TIdeEstabLotCollection5001Item::infoCategIncid, infoCategIncid),
  };
  // The longest branch starts here: a vrPerRef is reached through infoCp, ideEstabLot,
  // infoCategIncid, infoPerRef and detInfoPerRef, that is, through four nested lists.
  static const TTabela<TInfoCp> infoCp{
      Codigo("classTrib", &TInfoCp::classTrib, StrToClassTrib),
      Lista("ideEstabLot", &TInfoCp::ideEstabLot, ideEstabLot),
  };
  static const TTabela<TIdeEvento5> ideEvento =
      tabelas::IdeEvento5(TVersoes::Todas(), TVersoes::Todas(), TVersoes::Todas());
  // ideEvento and ideEmpregador are inherited members, described by tables shared through tabelas.
  // infoCpCalc hangs directly from the event beside infoCp, so its amounts are not divided by
  // establishment or category.
  static const TTabela<TEvtBasesTrab> tabela{
      Grupo("ideEvento", &TEvtBasesTrab::ideEvento, ideEvento),
      Grupo("ideEmpregador", &TEvtBasesTrab::ideEmpregador, tabelas::Inscricao()),
      Grupo("ideTrabalhador", &TEvtBasesTrab::ideTrabalhador, ideTrabalhador),
      Lista("infoCpCalc", &TEvtBasesTrab::infoCpCalc, infoCpCalc),
      Grupo("infoCp", &TEvtBasesTrab::infoCp, infoCp),
  };
  return tabela;
}

}  // namespace s5001
