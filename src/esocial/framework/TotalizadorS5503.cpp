#include "esocial/framework/TotalizadorS5503.h"

namespace s5503 {

const TTabela<TevtFGTSProcTrab>& TevtFGTSProcTrab::Tabela() {
  using B = TbasePerRefCollectionItem;
  static const TTabela<B> basePerRef{
      Campo("perRef", &B::perRef),
      Campo("codCateg", &B::codCateg),
      Campo("tpValorProcTrab", &B::tpValorProcTrab),
      Campo("remFGTSProcTrab", &B::remFGTSProcTrab),
      Campo("dpsFGTSProcTrab", &B::dpsFGTSProcTrab),
      Campo("remFGTSSefip", &B::remFGTSSefip),
      Campo("dpsFGTSSefip", &B::dpsFGTSSefip),
      Campo("remFGTSDecAnt", &B::remFGTSDecAnt),
      Campo("dpsFGTSDecAnt", &B::dpsFGTSDecAnt),
  };
  static const TTabela<TideEstab> ideEstab{
      Codigo("tpInsc", &TideEstab::tpInsc, StrToTpInsc),
      Campo("nrInsc", &TideEstab::nrInsc),
      Lista("basePerRef", &TideEstab::basePerRef, basePerRef),
  };
  static const TTabela<TinfoFGTSProcTrab> infoFGTSProcTrab{
      Campo("totalFGTS", &TinfoFGTSProcTrab::totalFGTS),
      Grupo("ideEstab", &TinfoFGTSProcTrab::ideEstab, ideEstab),
  };
  // A contract's category is its own, never that of one of its periods.
  static const TTabela<TinfoTrabFGTSCollectionItem> infoTrabFGTS{
      Campo("matricula", &TinfoTrabFGTSCollectionItem::matricula),
      Campo("codCateg", &TinfoTrabFGTSCollectionItem::codCateg),
      Campo("categOrig", &TinfoTrabFGTSCollectionItem::categOrig),
      Grupo("infoFGTSProcTrab", &TinfoTrabFGTSCollectionItem::infoFGTSProcTrab, infoFGTSProcTrab),
  };
  static const TTabela<TideProc> ideProc{
      Codigo("origem", &TideProc::origem, StrToOrigem),
      Campo("nrProcTrab", &TideProc::nrProcTrab),
  };
  static const TTabela<TideTrabalhador> ideTrabalhador{Campo("cpfTrab", &TideTrabalhador::cpfTrab)};
  static const TTabela<TIdeEvento5> ideEvento =
      tabelas::IdeEvento5(TVersoes::Todas(), TVersoes::Nunca(), TVersoes::Todas());
  static const TTabela<TevtFGTSProcTrab> tabela{
      Grupo("ideEvento", &TevtFGTSProcTrab::ideEvento, ideEvento),
      Grupo("ideEmpregador", &TevtFGTSProcTrab::ideEmpregador, tabelas::Inscricao()),
      Grupo("ideProc", &TevtFGTSProcTrab::ideProc, ideProc),
      Grupo("ideTrabalhador", &TevtFGTSProcTrab::ideTrabalhador, ideTrabalhador),
      Lista("infoTrabFGTS", &TevtFGTSProcTrab::infoTrabFGTS, infoTrabFGTS),
  };
  return tabela;
}

}  // namespace s5503
