#include "esocial/framework/TotalizadorS5013.h"

namespace s5013 {

namespace {

constexpr TVersaoeSocial kUltimo2x = TVersaoeSocial::ve02_05_00;
constexpr TVersaoeSocial kPrimeiroS1 = TVersaoeSocial::veS01_00_00;

const TTabela<TInfoBaseFGTS>& InfoBaseFGTS() {
  using A = TBasePerApurCollectionItem;
  using E = TBasePerAntECollectionItem;
  static const TTabela<A> basePerApur{
      Campo("tpValor", &A::tpValor),
      Campo("indIncid", &A::indIncid).Desde(kPrimeiroS1),
      Campo("baseFGTS", &A::baseFGTS),
      Campo("vrFGTS", &A::vrFGTS).Desde(kPrimeiroS1),
  };
  static const TTabela<E> basePerAntE{
      Campo("tpValorE", &E::tpValorE),
      Campo("indIncidE", &E::indIncidE),
      Campo("baseFGTSE", &E::baseFGTSE),
      Campo("vrFGTSE", &E::vrFGTSE),
  };
  return basesDoFGTS::TabelaDasBases<TBasePerApurCollection, TBasePerAntECollection>(basePerApur, basePerAntE);
}

}  // namespace

const TTabela<TEvtFGTS>& TEvtFGTS::Tabela() {
  using L = TIdeLotacaoCollectionItem;
  static const TTabela<L> ideLotacao{
      Campo("codLotacao", &L::codLotacao),
      Campo("tpLotacao", &L::tpLotacao),
      Codigo("tpInsc", &L::tpInsc, StrToTpInsc).Se([](const L& l) { return LotacaoComInscricao(l.tpLotacao, true); }),
      Campo("nrInsc", &L::nrInsc).Se([](const L& l) { return LotacaoComInscricao(l.tpLotacao, true); }),
      GrupoSobDemanda("infoBaseFGTS", &L::infoBaseFGTS, &L::TemInfoBaseFGTS, InfoBaseFGTS()),
  };
  static const TTabela<TIdeEstabCollectionItem> ideEstab{
      Codigo("tpInsc", &TIdeEstabCollectionItem::tpInsc, StrToTpInsc),
      Campo("nrInsc", &TIdeEstabCollectionItem::nrInsc),
      ListaSobDemanda("ideLotacao", &TIdeEstabCollectionItem::ideLotacao, &TIdeEstabCollectionItem::TemIdeLotacao,
                      ideLotacao),
  };
  static const TTabela<TDpsPerApurCollectionItem> dpsPerApur{
      Campo("tpDps", &TDpsPerApurCollectionItem::tpDps),
      Campo("vrFGTS", &TDpsPerApurCollectionItem::vrFGTS),
  };
  static const TTabela<TInfoDpsFGTS> infoDpsFGTS{
      ListaSobDemanda("dpsPerApur", &TInfoDpsFGTS::dpsPerApur, &TInfoDpsFGTS::TemDpsPerApur, dpsPerApur),
  };
  static const TTabela<TInfoFGTS> infoFGTS{
      Campo("nrRecArqBase", &TInfoFGTS::nrRecArqBase),
      Campo("indExistInfo", &TInfoFGTS::indExistInfo),
      GrupoSobDemanda("infoBaseFGTS", &TInfoFGTS::infoBaseFGTS, &TInfoFGTS::TemInfoBaseFGTS, InfoBaseFGTS())
          .Ate(kUltimo2x),
      GrupoSobDemanda("infoDpsFGTS", &TInfoFGTS::infoDpsFGTS, &TInfoFGTS::TemInfoDpsFGTS, infoDpsFGTS).Ate(kUltimo2x),
      ListaSobDemanda("ideEstab", &TInfoFGTS::ideEstab, &TInfoFGTS::TemIdeEstab, ideEstab).Desde(kPrimeiroS1),
  };
  // The receipt of the base file is in infoFGTS.
  static const TTabela<TIdeEvento5> ideEvento =
      tabelas::IdeEvento5(TVersoes::Nunca(), TVersoes::Desde(kPrimeiroS1), TVersoes::Todas());
  static const TTabela<TEvtFGTS> tabela{
      Grupo("ideEvento", &TEvtFGTS::ideEvento, ideEvento),
      Grupo("ideEmpregador", &TEvtFGTS::ideEmpregador, tabelas::Inscricao()),
      Grupo("infoFGTS", &TEvtFGTS::infoFGTS, infoFGTS),
  };
  return tabela;
}

}  // namespace s5013
