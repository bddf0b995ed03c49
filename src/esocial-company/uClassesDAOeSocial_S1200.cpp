/*
 * Stores and reloads the S-1200 remuneration as a tree: header, statements, establishments,
 * registrations and items. Each level describes its columns in Colunas and holds the list of the
 * level below, so writing and reading descend from the header one level at a time. GravaRegistro
 * writes through the table and GravaPeloLote through the batch inserts, while LeRegistro rebuilds
 * the tree and hands it to PoeNoEvento, which turns the records into event statements.
 */
#include "esocial-company/uClassesDAOeSocial_S1200.h"

#include "esocial/events/EvtRemun.h"
#include "esocial/framework/RegrasDoLeiaute.h"
#include "esocial-company/ColunasDosEventosPeriodicos.h"

using namespace colunas_do_evento;

void TClsseSocialS1200_3BItem::Limpa() {
  TClssDetalheESocial::Limpa();
  matricula.clear();
  indSimples.clear();
  grauExp.clear();
  // Emptying the list drops the records below as well, so a reused record carries no items over
  // from the previous one.
  Itens.Limpa();
}

const std::vector<TColunaDoDetalhe<TClsseSocialS1200_3BItem>>& TClsseSocialS1200_3BItem::Colunas() {
  using S = TClsseSocialS1200_3BItem;
  // Built on the first call and shared by all records of this type; it holds member pointers, not
  // values, so it depends on no single record.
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

// The header goes first because its key, passed to the second lambda as `id`, is what the
// statements are stored under.
bool TClsseSocialS1200_1::GravaRegistro() {
  if (auto* item = dynamic_cast<TS1200CollectionItem*>(ItemEvento)) item->evtRemun().Sequencial = 0;
  return GravaCabecalhoComArvore(
      TTabelaDoESocial::S1200_1, Id, [this] { return TClssESocialDe::GravaRegistro(); },
      [this](qint32 id) { return GravaDetalhes(Itens, id); });
}

// A negative `reescrita` inserts a new header; zero or above is taken as the key of a header
// already written in this batch.
bool TClsseSocialS1200_1::GravaPeloLote(qint32 reescrita) {
  if (auto* item = dynamic_cast<TS1200CollectionItem*>(ItemEvento)) item->evtRemun().Sequencial = 0;
  constexpr TTabelaDoESocial kTabela = TTabelaDoESocial::S1200_1;
  return GravaCabecalhoComArvore(
      kTabela, Id,
      [this, reescrita] {
        TDMeSocial& modulo = DMeSocial();
        if (reescrita < 0) return modulo.InsereCabecalhoNovo(kTabela, *this);
        // The old tree must go before the new one is written under the same header, or the
        // statements of both would remain.
        RemoveDetalhes(modulo, kTabela, reescrita);
        return modulo.ReescreveCabecalhoDoLote(kTabela, reescrita, *this);
      },
      [this](qint32 id) { return GravaDetalhes(Itens, id); });
}

void TClsseSocialS1200_1::LeRegistro() {
  Limpa();
  // With no header read, the event is left without statements and the record stays as Limpa left
  // it.
  if (!LeCabecalhoComArvore(TTabelaDoESocial::S1200_1, *this, Id, [this] { LeDetalhes(Itens); })) return;
  if (auto* item = dynamic_cast<TS1200CollectionItem*>(ItemEvento)) PoeNoEvento(item->evtRemun());
}

// Statements are appended, never replaced: running this twice on one event doubles them. The
// nesting of the loops mirrors the tree, so a statement with two establishments of three
// registrations each gives one dmDev, two ideEstabLot and six remunPerApur.
void TClsseSocialS1200_1::PoeNoEvento(TEvtRemun& evento) const {
  // Asked once, since the answer is the company's and holds for every registration below.
  const bool simples = EmpresaNoSimples();
  for (qsizetype d = 0; d < Itens.Count(); ++d) {
    const TClsseSocialS1200_2Item& registro = Itens.Item(d);
    esS1200::TDMDevCollectionItemS1200& dmDev = evento.dmDev.Novo();
    dmDev.ideDmDev = registro.ideDmDev;
    dmDev.codCateg = registro.codCateg;
    esS1200::TInfoPerApur& apur = dmDev.infoPerApur();
    for (qsizetype e = 0; e < registro.Itens.Count(); ++e) {
      const TClsseSocialS1200_3Item& estab = registro.Itens.Item(e);
      esS1200::TIdeEstabLotCollectionItemS1200& ide = apur.ideEstabLot.Novo();
      ide.tpInsc = CodigoDoTexto(StrToTpInsc, estab.tpInsc);
      ide.nrInsc = RemovePontuacao(estab.nrInsc);
      ide.codLotacao = estab.codLotacao;
      ide.qtdDiasAv = estab.qtdDiasAv;
      for (qsizetype r = 0; r < estab.Itens.Count(); ++r) {
        const TClsseSocialS1200_3BItem& reg = estab.Itens.Item(r);
        esS1200::TRemunPer1200CollectionItem& remun = ide.remunPerApur.Novo();
        remun.matricula = reg.matricula;
        // A filled degree wins. A blank one, spaces included, becomes v1 only when the statement's
        // category demands the group; for other categories the group is not touched. The category
        // comes from the statement, two levels up, not from the registration.
        if (!reg.grauExp.trimmed().isEmpty())
          remun.infoAgNocivo().grauExp = CodigoDoTexto(StrToGrauExp, reg.grauExp);
        else if (CategoriaExigeAgenteNocivo(registro.codCateg))
          remun.infoAgNocivo().grauExp = tpGrauExp::v1;  // rows stored before the group was filled
        // Both conditions are needed: a stored value is ignored when the company is not in the
        // Simples, and a blank one is never converted to a code.
        if (simples && !reg.indSimples.trimmed().isEmpty())
          remun.indSimples = CodigoDoTexto(StrToIndSimples, reg.indSimples);
        PoeItensRemun(reg.Itens, remun.itensRemun);
      }
    }
  }
}
