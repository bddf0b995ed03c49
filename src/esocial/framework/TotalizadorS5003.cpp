#include "esocial/framework/TotalizadorS5003.h"

namespace s5003 {

namespace {

constexpr TVersaoeSocial kUltimo2x = TVersaoeSocial::ve02_05_00;
constexpr TVersaoeSocial kPrimeiroS1 = TVersaoeSocial::veS01_00_00;

const TTabela<TdetRubrSuspCollectionItem>& DetRubrSusp() {
  using D = TdetRubrSuspCollectionItem;
  static const TTabela<TideProcessoFGTSCollectionItem> ideProcessoFGTS{
      Campo("nrProc", &TideProcessoFGTSCollectionItem::nrProc),
  };
  static const TTabela<D> tabela{
      Campo("codRubr", &D::codRubr),
      Campo("ideTabRubr", &D::ideTabRubr),
      Campo("vrRubr", &D::vrRubr),
      ListaSobDemanda("ideProcessoFGTS", &D::ideProcessoFGTS, &D::TemIdeProcessoFGTS, ideProcessoFGTS),
  };
  return tabela;
}

const TTabela<TInfoBaseFGTS>& InfoBaseFGTS() {
  using A = TBasePerApurCollectionItem;
  using E = TBasePerAntECollectionItem;
  static const TTabela<A> basePerApur{
      Campo("tpValor", &A::tpValor),
      Campo("indIncid", &A::indIncid).Desde(kPrimeiroS1),
      Campo("remFGTS", &A::remFGTS),
      Campo("dpsFGTS", &A::dpsFGTS).Desde(kPrimeiroS1),
      ListaSobDemanda("detRubrSusp", &A::detRubrSusp, &A::TemDetRubrSusp, DetRubrSusp()).Desde(kPrimeiroS1),
  };
  static const TTabela<E> basePerAntE{
      Campo("tpValorE", &E::tpValorE),
      Campo("indIncidE", &E::indIncidE),
      Campo("remFGTSE", &E::remFGTSE),
      Campo("dpsFGTSE", &E::dpsFGTSE),
      ListaSobDemanda("detRubrSusp", &E::detRubrSusp, &E::TemDetRubrSusp, DetRubrSusp()),
  };
  return basesDoFGTS::TabelaDasBases<TBasePerApurCollection, TBasePerAntECollection>(basePerApur, basePerAntE);
}

const TTabela<TInfoTrabFGTSCollectionItem>& InfoTrabFGTS() {
  using I = TInfoTrabFGTSCollectionItem;
  static const TTabela<TsucessaoVinc> sucessaoVinc{
      Codigo("tpInsc", &TsucessaoVinc::tpInsc, StrToTpInsc),
      Campo("nrInsc", &TsucessaoVinc::nrInsc),
      Campo("matricAnt", &TsucessaoVinc::matricAnt),
      Campo("dtAdm", &TsucessaoVinc::dtAdm),
  };
  static const TTabela<TProcCS> procCS{Campo("nrProcJud", &TProcCS::nrProcJud)};
  static const TTabela<I> tabela{
      Campo("matricula", &I::matricula),
      Campo("codCateg", &I::codCateg),
      Campo("categOrig", &I::categOrig).Desde(kPrimeiroS1),
      Codigo("tpRegTrab", &I::tpRegTrab, StrToTpRegTrab).Desde(kPrimeiroS1),
      Codigo("remunSuc", &I::remunSuc, StrToSimNaoFacultativo).Desde(kPrimeiroS1),
      Campo("dtAdm", &I::dtAdm).Ate(kUltimo2x),
      Campo("dtDeslig", &I::dtDeslig),
      Campo("dtInicio", &I::dtInicio).Ate(kUltimo2x),
      Campo("mtvDeslig", &I::mtvDeslig),
      Campo("dtTerm", &I::dtTerm),
      Campo("mtvDesligTSV", &I::mtvDesligTSV),
      Grupo("sucessaoVinc", &I::sucessaoVinc, sucessaoVinc).Desde(kPrimeiroS1),
      // The older layouts put the bases straight inside the worker.
      Grupo("infoBaseFGTS", &I::infoBaseFGTS, InfoBaseFGTS())
          .LidaPor([](I& i, const TElementoXml& trabalhador, const TContextoDeLeitura& c) {
            const bool antigo = c.Versao && *c.Versao <= kUltimo2x;
            if (const TElementoXml* bases = antigo ? &trabalhador : trabalhador.Filho(u"infoBaseFGTS"))
              InfoBaseFGTS().Le(i.infoBaseFGTS, *bases, c);
          }),
      // The worker's lawsuit, with or without bases.
      Grupo("procCS", &I::procCS, procCS).Desde(kPrimeiroS1),
  };
  return tabela;
}

const TTabela<TInfoFGTS>& InfoFGTS() {
  using L = TideLotacaoCOllectionItem;
  static const TTabela<L> ideLotacao{
      Campo("codLotacao", &L::codLotacao),
      Campo("tpLotacao", &L::tpLotacao),
      Codigo("tpInsc", &L::tpInsc, StrToTpInsc).Se([](const L& l) { return LotacaoComInscricao(l.tpLotacao, false); }),
      Campo("nrInsc", &L::nrInsc).Se([](const L& l) { return LotacaoComInscricao(l.tpLotacao, false); }),
      ListaSobDemanda("infoTrabFGTS", &L::infoTrabFGTS, &L::TemInfoTrabFGTS, InfoTrabFGTS()),
  };
  static const TTabela<TIdeEstabCollectionItem> ideEstab{
      Codigo("tpInsc", &TIdeEstabCollectionItem::tpInsc, StrToTpInsc),
      Campo("nrInsc", &TIdeEstabCollectionItem::nrInsc),
      ListaSobDemanda("ideLotacao", &TIdeEstabCollectionItem::ideLotacao, &TIdeEstabCollectionItem::TemIdeLotacao,
                      ideLotacao),
  };
  static const TTabela<TIdeEstabLot2CollectionItem> ideEstabLot{
      Codigo("tpInsc", &TIdeEstabLot2CollectionItem::tpInsc, StrToTpInsc),
      Campo("nrInsc", &TIdeEstabLot2CollectionItem::nrInsc),
      Campo("codLotacao", &TIdeEstabLot2CollectionItem::codLotacao),
      ListaSobDemanda("infoTrabFGTS", &TIdeEstabLot2CollectionItem::infoTrabFGTS,
                      &TIdeEstabLot2CollectionItem::TemInfoTrabFGTS, InfoTrabFGTS()),
  };
  static const TTabela<TDpsPerApurCollectionItem> dpsPerApur{
      Campo("tpDps", &TDpsPerApurCollectionItem::tpDps),
      Campo("dpsFGTS", &TDpsPerApurCollectionItem::dpsFGTS),
  };
  static const TTabela<TInfoTrabDpsCollectionItem> infoTrabDps{
      Campo("matricula", &TInfoTrabDpsCollectionItem::matricula),
      Campo("codCateg", &TInfoTrabDpsCollectionItem::codCateg),
      ListaSobDemanda("dpsPerApur", &TInfoTrabDpsCollectionItem::dpsPerApur,
                      &TInfoTrabDpsCollectionItem::TemDpsPerApur, dpsPerApur),
  };
  static const TTabela<TInfoDpsFGTS> depositos{
      ListaSobDemanda("infoTrabDps", &TInfoDpsFGTS::infoTrabDps, &TInfoDpsFGTS::TemInfoTrabDps, infoTrabDps),
  };
  static const TTabela<TInfoFGTS> tabela{
      Campo("dtVenc", &TInfoFGTS::dtVenc),
      Codigo("classTrib", &TInfoFGTS::classTrib, StrToClassTrib).Desde(kPrimeiroS1),
      ListaSobDemanda("ideEstabLot", &TInfoFGTS::ideEstabLot, &TInfoFGTS::TemIdeEstabLot, ideEstabLot)
          .Ate(kUltimo2x),
      // Every infoDpsFGTS of the older layouts goes into the one group.
      GrupoSobDemanda("infoDpsFGTS", &TInfoFGTS::infoDpsFGTS, &TInfoFGTS::TemInfoDpsFGTS, depositos)
          .LidaPor([](TInfoFGTS& f, const TElementoXml& grupo, const TContextoDeLeitura& c) {
            for (const TElementoXml* elemento : grupo.Todos(u"infoDpsFGTS"))
              depositos.Le(f.infoDpsFGTS(), *elemento, c);
          })
          .Ate(kUltimo2x),
      ListaSobDemanda("ideEstab", &TInfoFGTS::ideEstab, &TInfoFGTS::TemIdeEstab, ideEstab).Desde(kPrimeiroS1),
  };
  return tabela;
}

}  // namespace

const TTabela<TEvtBasesFGTS>& TEvtBasesFGTS::Tabela() {
  static const TTabela<TideTrabalhador2> ideTrabalhador{
      Campo("cpfTrab", &TideTrabalhador2::cpfTrab),
      Campo("nisTrab", &TideTrabalhador2::nisTrab).Ate(kUltimo2x),
  };
  static const TTabela<TIdeEvento5> ideEvento =
      tabelas::IdeEvento5(TVersoes::Todas(), TVersoes::Todas(), TVersoes::Todas());
  static const TTabela<TEvtBasesFGTS> tabela{
      Grupo("ideEvento", &TEvtBasesFGTS::ideEvento, ideEvento),
      Grupo("ideEmpregador", &TEvtBasesFGTS::ideEmpregador, tabelas::Inscricao()),
      Grupo("ideTrabalhador", &TEvtBasesFGTS::ideTrabalhador, ideTrabalhador),
      Grupo("infoFGTS", &TEvtBasesFGTS::infoFGTS, InfoFGTS()),
  };
  return tabela;
}

}  // namespace s5003
