/*
 * Saves and loads a termination as a tree of rows: header, statements, establishments and items
 * paid. Saving goes from the top down, because a detail row needs the key of the row above it when
 * it is inserted. Loading rebuilds the same tree first, and only then does PoeNoEvento turn it
 * into the event's verbasResc group. The column lists tie the fields of the two middle levels to
 * their database columns.
 */
#include "esocial-company/uClassesDAOeSocial_S2299.h"

#include "esocial/events/EvtDeslig.h"
#include "esocial-company/ColunasDosEventosPeriodicos.h"

using namespace colunas_do_evento;

void TClsseSocialS2299_3Item::Limpa() {
  TClssDetalheESocial::Limpa();
  tpInsc.clear();
  nrInsc.clear();
  codLotacao.clear();
  indSimples.clear();
  grauExp.clear();
  // A record used again would otherwise carry the items of the row it held before.
  Itens.Limpa();
}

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
  if (auto* item = dynamic_cast<TS2299CollectionItem*>(ItemEvento)) item->Evento().Sequencial = 0;
  // The base call is qualified because a plain GravaRegistro() would call this same method without
  // end. The second step receives the header's key, under which the statements are inserted.
  return GravaCabecalhoComArvore(
      TTabelaDoESocial::S2299_1, Id, [this] { return TClssESocialDe::GravaRegistro(); },
      [this](qint32 id) { return GravaDetalhes(Itens, id); });
}

void TClsseSocialS2299_1::LeRegistro() {
  Limpa();
  if (!LeCabecalhoComArvore(TTabelaDoESocial::S2299_1, *this, Id, [this] { LeDetalhes(Itens); })) return;
  if (auto* item = dynamic_cast<TS2299CollectionItem*>(ItemEvento)) PoeNoEvento(item->Evento());
}

// Adds through Novo and removes nothing, so filling the same event twice would repeat its
// statements.
void TClsseSocialS2299_1::PoeNoEvento(TEvtDeslig& evento) const {
  // Leaves before verbasResc() is called, so a termination without statements does not touch that
  // group.
  if (Itens.Count() == 0) return;
  const bool simples = EmpresaNoSimples();
  s2299::TVerbasRescS2299& verbas = evento.infoDeslig.verbasResc();
  for (qsizetype d = 0; d < Itens.Count(); ++d) {
    const TClsseSocialS2299_2Item& registro = Itens.Item(d);
    s2299::TDMDevCollectionItemS2299& dmDev = verbas.dmDev.Novo();
    dmDev.ideDmDev = registro.ideDmDev;
    s2299::TInfoPerApur& apur = dmDev.infoPerApur();
    for (qsizetype e = 0; e < registro.Itens.Count(); ++e) {
      const TClsseSocialS2299_3Item& estab = registro.Itens.Item(e);
      TideEstabLotItem& ide = apur.ideEstabLot.Novo();
      ide.tpInsc = CodigoDoTexto(StrToTpInsc, estab.tpInsc);
      ide.nrInsc = RemovePontuacao(estab.nrInsc);
      ide.codLotacao = estab.codLotacao;
      // A code made only of blanks counts as none, and infoSimples() is then not called.
      if (simples && !estab.indSimples.trimmed().isEmpty())
        ide.infoSimples().indSimples = CodigoDoTexto(StrToIndSimples, estab.indSimples);
      // The allocation always carries its harmful-agent group: an empty code is the first one.
      ide.infoAgNocivo().grauExp = CodigoDoTexto(StrToGrauExp, estab.grauExp);
      PoeItensRemun(estab.Itens, ide.detVerbas);
    }
  }
}
