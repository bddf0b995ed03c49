#include "esocial/framework/TotalizadorS5501.h"

namespace s5501 {

const TTabela<TEvtTribProcTrab>& TEvtTribProcTrab::Tabela() {
  static const TTabela<TInfoCRContribCollectionItem> infoCRContrib{
      Campo("tpCR", &TInfoCRContribCollectionItem::tpCR),
      Campo("vrCR", &TInfoCRContribCollectionItem::vrCR),
  };
  static const TTabela<TInfoTributosCollectionItem> infoTributos{
      Campo("perRef", &TInfoTributosCollectionItem::perRef),
      ListaSobDemanda("infoCRContrib", &TInfoTributosCollectionItem::infoCRContrib,
                      &TInfoTributosCollectionItem::TemInfoCRContrib, infoCRContrib),
  };
  static const TTabela<TInfoCRIRRFCollectionItem> infoCRIRRF{
      Campo("tpCR", &TInfoCRIRRFCollectionItem::tpCR),
      Campo("vrCR", &TInfoCRIRRFCollectionItem::vrCR),
  };
  static const TTabela<TIdeProc> ideProc{
      Campo("nrProcTrab", &TIdeProc::nrProcTrab),
      Campo("perApur", &TIdeProc::perApur),
      ListaSobDemanda("infoTributos", &TIdeProc::infoTributos, &TIdeProc::TemInfoTributos, infoTributos),
      ListaSobDemanda("infoCRIRRF", &TIdeProc::infoCRIRRF, &TIdeProc::TemInfoCRIRRF, infoCRIRRF),
  };
  // Only the receipt of the base file: the period is the lawsuit's (ideProc).
  static const TTabela<TIdeEvento5> ideEvento =
      tabelas::IdeEvento5(TVersoes::Todas(), TVersoes::Nunca(), TVersoes::Nunca());
  static const TTabela<TEvtTribProcTrab> tabela{
      Grupo("ideEvento", &TEvtTribProcTrab::ideEvento, ideEvento),
      Grupo("ideEmpregador", &TEvtTribProcTrab::ideEmpregador, tabelas::Inscricao()),
      Grupo("ideProc", &TEvtTribProcTrab::ideProc, ideProc),
  };
  return tabela;
}

}  // namespace s5501
