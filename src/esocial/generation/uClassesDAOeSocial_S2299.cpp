/*
 * Keeps an S-2299 event as a tree of rows: the header, its details in Itens, and further levels
 * below them. Each Limpa empties its level with the children, and each Colunas maps members to
 * database columns. The header's save passes its id on to the details.
 */
#include "esocial/generation/uClassesDAOeSocial_S2299.h"

#include "esocial/events/EvtDeslig.h"
#include "esocial/generation/ColunasDosEventosPeriodicos.h"

using namespace colunas_do_evento;

void TClsseSocialS2299_3Item::Limpa() {
  TClssDetalheESocial::Limpa();
  tpInsc.clear();
  nrInsc.clear();
  codLotacao.clear();
  indSimples.clear();
  grauExp.clear();
  Itens.Limpa();
}

// Built once and shared. nrInsc goes through Digitos, unlike the plain text of tpInsc and
// codLotacao.
const std::vector<TColunaDoDetalhe<TClsseSocialS2299_3Item>>& TClsseSocialS2299_3Item::Colunas() {
  using S = TClsseSocialS2299_3Item;
  static const std::vector<TColunaDoDetalhe<S>> colunas{
      ColDoDetalhe<Texto, S>("IDEESTLOT_TPINSC", &S::tpInsc),
      ColDoDetalhe<Digitos, S>("IDEESTLOT_NRINSC", &S::nrInsc),
      ColDoDetalhe<Texto, S>("IDEESTLOT_CODLOTACAO", &S::codLotacao),
      ColIndSimples<S>("IDEESTLOT_INDSIMPLES"),
      ColDoDetalhe<Texto, S>("IDEESTLOT_INFOAGNOCIVOGRAUEXP", &S::grauExp, kGravaSePreenchido),
  };
  return colunas;
}

void TClsseSocialS2299_2Item::Limpa() {
  TClssDetalheESocial::Limpa();
  ideDmDev.clear();
  Itens.Limpa();
}

const std::vector<TColunaDoDetalhe<TClsseSocialS2299_2Item>>& TClsseSocialS2299_2Item::Colunas() {
  using S = TClsseSocialS2299_2Item;
  static const std::vector<TColunaDoDetalhe<S>> colunas{
      ColDoDetalhe<Texto, S>("DMDEV_IDEDMDEV", &S::ideDmDev),
  };
  return colunas;
}

void TClsseSocialS2299_1::Limpa() {
  TClssESocialDe::Limpa();
  Itens.Limpa();
}

bool TClsseSocialS2299_1::GravaRegistro() {
  // Skipped when ItemEvento is null or belongs to another event type, since the cast then gives
  // null.
  if (auto* item = dynamic_cast<TS2299CollectionItem*>(ItemEvento)) item->Evento().Sequencial = 0;
  // The base class is named in the first step because an unqualified call would recurse into this
  // override.
  return GravaCabecalhoComArvore(
      TTabelaDoESocial::S2299_1, Id, [this] { return TClssESocialDe::GravaRegistro(); },
      [this](qint32 id) { return GravaDetalhes(Itens, id); });
}
