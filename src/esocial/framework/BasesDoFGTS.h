#pragma once

// The FGTS bases of the period and of earlier periods as the government
// returns them, per worker (S-5003) and per employer (S-5013): the two events
// carry the same groups over items of their own, so the groups and their
// reading are declared once here.
#include <QString>

#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/ListaeSocial.h"

namespace basesDoFGTS {

template <typename TBasePerAntELista>
class TinfoBasePerAntEItem {
 public:
  QString perRef;
  QString tpAcConv;
  TBasePerAntELista& basePerAntE() { return m_basePerAntE.Obtem(); }
  bool TemBasePerAntE() const { return m_basePerAntE.Existe(); }

 private:
  TSobDemanda<TBasePerAntELista> m_basePerAntE;
};

template <typename TBasePerAntELista>
class TinfoBasePerAntELista : public TListaeSocial<TinfoBasePerAntEItem<TBasePerAntELista>> {};

template <typename TBasePerApurLista, typename TBasePerAntELista>
class TInfoBaseFGTS {
 public:
  using TinfoBasePerAntECollection = TinfoBasePerAntELista<TBasePerAntELista>;

  TBasePerApurLista& basePerApur() { return m_basePerApur.Obtem(); }
  bool TemBasePerApur() const { return m_basePerApur.Existe(); }
  TinfoBasePerAntECollection& infoBasePerAntE() { return m_infoBasePerAntE.Obtem(); }
  bool TemInfoBasePerAntE() const { return m_infoBasePerAntE.Existe(); }

 private:
  TSobDemanda<TBasePerApurLista> m_basePerApur;
  TSobDemanda<TinfoBasePerAntECollection> m_infoBasePerAntE;
};

// The reading of the groups over the tables of the event's own items; the
// earlier periods came with S-1.0. One table per event: the nested tables
// must outlive it, so they live here once per instantiation.
template <typename TBasePerApurLista, typename TBasePerAntELista, typename A, typename E>
const TTabela<TInfoBaseFGTS<TBasePerApurLista, TBasePerAntELista>>& TabelaDasBases(const TTabela<A>& basePerApur,
                                                                                   const TTabela<E>& basePerAntE) {
  using B = TInfoBaseFGTS<TBasePerApurLista, TBasePerAntELista>;
  using P = TinfoBasePerAntEItem<TBasePerAntELista>;
  static const TTabela<P> infoBasePerAntE{
      Campo("perRef", &P::perRef),
      Campo("tpAcConv", &P::tpAcConv),
      ListaSobDemanda("basePerAntE", &P::basePerAntE, &P::TemBasePerAntE, basePerAntE),
  };
  static const TTabela<B> tabela{
      ListaSobDemanda("basePerApur", &B::basePerApur, &B::TemBasePerApur, basePerApur),
      ListaSobDemanda("infoBasePerAntE", &B::infoBasePerAntE, &B::TemInfoBasePerAntE, infoBasePerAntE)
          .Desde(TVersaoeSocial::veS01_00_00),
  };
  return tabela;
}

}  // namespace basesDoFGTS
