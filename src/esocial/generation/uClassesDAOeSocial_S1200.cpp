/*
 * Keeps an S-1200 event as a tree of rows, each level holding the next in Itens. Limpa empties a
 * level together with its children, and Colunas ties the members of a detail row to their database
 * columns. Saving starts at the header, whose id is handed to the details.
 */
#include "esocial/generation/uClassesDAOeSocial_S1200.h"

#include "esocial/events/EvtRemun.h"
#include "esocial/generation/ColunasDosEventosPeriodicos.h"

using namespace colunas_do_evento;

void TClsseSocialS1200_3BItem::Limpa() {
  TClssDetalheESocial::Limpa();
  matricula.clear();
  indSimples.clear();
  grauExp.clear();
  Itens.Limpa();
}

// The table is built on the first call and shared by all rows. Column and member names may differ:
// grauExp goes to REMPERAPUR_INFOAGNOCIVO.
const std::vector<TColunaDoDetalhe<TClsseSocialS1200_3BItem>>& TClsseSocialS1200_3BItem::Colunas() {
  using S = TClsseSocialS1200_3BItem;
  static const std::vector<TColunaDoDetalhe<S>> colunas{
      ColDoDetalhe<Texto, S>("REMPERAPUR_MATRICULA", &S::matricula),
      ColIndSimples<S>("REMPERAPUR_INDSIMPLES"),
      ColDoDetalhe<Texto, S>("REMPERAPUR_INFOAGNOCIVO", &S::grauExp, kGravaSePreenchido),
  };
  return colunas;
}

void TClsseSocialS1200_3Item::Limpa() {
  TClssDetalheESocial::Limpa();
  tpInsc.clear();
  nrInsc.clear();
  codLotacao.clear();
  qtdDiasAv = 0;
  Itens.Limpa();
}

const std::vector<TColunaDoDetalhe<TClsseSocialS1200_3Item>>& TClsseSocialS1200_3Item::Colunas() {
  using S = TClsseSocialS1200_3Item;
  static const std::vector<TColunaDoDetalhe<S>> colunas{
      ColDoDetalhe<Texto, S>("IDEESTLOT_TPINSC", &S::tpInsc),
      ColDoDetalhe<Digitos, S>("IDEESTLOT_NRINSC", &S::nrInsc),
      ColDoDetalhe<Texto, S>("IDEESTLOT_CODLOTACAO", &S::codLotacao),
      ColDoDetalhe<Inteiro, S>("IDEESTLOT_QTDDIASAV", &S::qtdDiasAv),
  };
  return colunas;
}

void TClsseSocialS1200_2Item::Limpa() {
  TClssDetalheESocial::Limpa();
  ideDmDev.clear();
  codCateg = 0;
  Itens.Limpa();
}

// codCateg is a number in memory, while its column goes through InteiroEmTexto.
const std::vector<TColunaDoDetalhe<TClsseSocialS1200_2Item>>& TClsseSocialS1200_2Item::Colunas() {
  using S = TClsseSocialS1200_2Item;
  static const std::vector<TColunaDoDetalhe<S>> colunas{
      ColDoDetalhe<Texto, S>("DMDEV_IDEDMDEV", &S::ideDmDev),
      ColDoDetalhe<InteiroEmTexto, S>("DMDEV_CODCATEG", &S::codCateg),
  };
  return colunas;
}

void TClsseSocialS1200_1::Limpa() {
  TClssESocialDe::Limpa();
  Itens.Limpa();
}

bool TClsseSocialS1200_1::GravaRegistro() {
  // The cast gives null when ItemEvento is empty or of another event type, and the reset is then
  // skipped.
  if (auto* item = dynamic_cast<TS1200CollectionItem*>(ItemEvento)) item->evtRemun().Sequencial = 0;
  // The header's save is passed as a step that names the base class: an unqualified call would
  // enter this same method again.
  return GravaCabecalhoComArvore(
      TTabelaDoESocial::S1200_1, Id, [this] { return TClssESocialDe::GravaRegistro(); },
      [this](qint32 id) { return GravaDetalhes(Itens, id); });
}
