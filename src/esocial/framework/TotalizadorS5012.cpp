#include "esocial/framework/TotalizadorS5012.h"

namespace s5012 {

const TTabela<TEvtIrrf>& TEvtIrrf::Tabela() {
  constexpr TVersaoeSocial kUltimo2x = TVersaoeSocial::ve02_05_00;
  constexpr TVersaoeSocial kS11 = TVersaoeSocial::veS01_01_00;
  static const TTabela<TInfoCRContribCollectionItem> infoCRContrib{
      Campo("tpCR", &TInfoCRContribCollectionItem::tpCR),
      Campo("vrCR", &TInfoCRContribCollectionItem::vrCR),
  };
  // The suspended amounts stood in the layout S-1.1 only.
  static const TTabela<TInfoCRMenCollectionItem> infoCRMen{
      Campo("CRMen", &TInfoCRMenCollectionItem::CRMen),
      Campo("vrCRMen", &TInfoCRMenCollectionItem::vrCRMen),
      Campo("vrCRMenSusp", &TInfoCRMenCollectionItem::vrCRMenSusp).Em(TVersoes::So(kS11)),
  };
  static const TTabela<TInfoCRDiaCollectionItem> infoCRDia{
      Campo("perApurDia", &TInfoCRDiaCollectionItem::perApurDia),
      Campo("CRDia", &TInfoCRDiaCollectionItem::CRDia),
      Campo("vrCRDia", &TInfoCRDiaCollectionItem::vrCRDia),
      Campo("vrCRDiaSusp", &TInfoCRDiaCollectionItem::vrCRDiaSusp).Em(TVersoes::So(kS11)),
  };
  static const TTabela<TInfoIRRF> infoIRRF{
      Campo("nrRecArqBase", &TInfoIRRF::nrRecArqBase),
      Campo("indExistInfo", &TInfoIRRF::indExistInfo),
      Lista("infoCRContrib", &TInfoIRRF::infoCRContrib, infoCRContrib).Ate(kUltimo2x),
      ListaSobDemanda("infoCRMen", &TInfoIRRF::infoCRMen, &TInfoIRRF::TemInfoCRMen, infoCRMen).Desde(kS11),
      ListaSobDemanda("infoCRDia", &TInfoIRRF::infoCRDia, &TInfoIRRF::TemInfoCRDia, infoCRDia).Desde(kS11),
  };
  // The receipt of the base file is in infoIRRF.
  static const TTabela<TIdeEvento5> ideEvento =
      tabelas::IdeEvento5(TVersoes::Nunca(), TVersoes::Nunca(), TVersoes::Todas());
  static const TTabela<TEvtIrrf> tabela{
      Grupo("ideEvento", &TEvtIrrf::ideEvento, ideEvento),
      Grupo("ideEmpregador", &TEvtIrrf::ideEmpregador, tabelas::Inscricao()),
      Grupo("infoIRRF", &TEvtIrrf::infoIRRF, infoIRRF),
  };
  return tabela;
}

}  // namespace s5012
