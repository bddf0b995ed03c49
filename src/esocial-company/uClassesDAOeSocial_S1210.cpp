/*
 * Stores and reloads the S-1210 payments: a header with two separate lists under it, the payments
 * and the health plan rows. GravaRegistro writes both lists under the header's key and LeRegistro
 * reads them back. PoeNoEvento copies payments one to one, but groups the flat plan rows into
 * plans with their dependants.
 */
#include "esocial-company/uClassesDAOeSocial_S1210.h"

#include "esocial-company/ColunasDosEventosPeriodicos.h"
#include "foundation/DataZero.h"

using namespace colunas_do_evento;

void TClssESocialDAOS1210_2Item::Limpa() {
  TClssDetalheESocial::Limpa();
  // DataZero stands for no date, so a cleared payment does not keep the date of the one before.
  dtPgto = DataZero();
  indResBr = {};
  tpPgto = {};
  perRef.clear();
  ideDmDev.clear();
  vrLiq = TNumeroDecimal();
}

const std::vector<TColunaDoDetalhe<TClssESocialDAOS1210_2Item>>& TClssESocialDAOS1210_2Item::Colunas() {
  using S = TClssESocialDAOS1210_2Item;
  static const std::vector<TColunaDoDetalhe<S>> colunas{
      ColDoDetalhe<Data, S>("INFOPGTO_DTPGTO", &S::dtPgto),
      ColDoDetalhe<BRISCA_CODIGO(tpTpPgto, TpPgto), S>("INFOPGTO_TPPGTO", &S::tpPgto),
      ColDoDetalhe<BRISCA_CODIGO(tpSimNao, SimNao), S>("INFOPGTO_INDRESBR", &S::indResBr),
      ColDoDetalhe<Texto, S>("INFOPGTO_PERREF", &S::perRef),
      ColDoDetalhe<Texto, S>("INFOPGTO_IDEDMDEV", &S::ideDmDev),
      ColDoDetalhe<Decimal<2>, S>("INFOPGTO_VRLIQ", &S::vrLiq),
  };
  return colunas;
}

void TClssESocialDAOS1210_3planSaudeItem::Limpa() {
  TClssDetalheESocial::Limpa();
  cnpjOper.clear();
  regANS.clear();
  vlrSaudeTit = TNumeroDecimal();
  cpfDep.clear();
  vlrSaudeDep = TNumeroDecimal();
}

const std::vector<TColunaDoDetalhe<TClssESocialDAOS1210_3planSaudeItem>>&
TClssESocialDAOS1210_3planSaudeItem::Colunas() {
  using S = TClssESocialDAOS1210_3planSaudeItem;
  static const std::vector<TColunaDoDetalhe<S>> colunas{
      ColDoDetalhe<Digitos, S>("CNPJOPER", &S::cnpjOper),
      ColDoDetalhe<Texto, S>("REGANS", &S::regANS),
      ColDoDetalhe<Decimal<2>, S>("VLRSAUDETIT", &S::vlrSaudeTit),
      ColDoDetalhe<Digitos, S>("CPFDEP", &S::cpfDep),
      ColDoDetalhe<Decimal<2>, S>("VLRSAUDEDEP", &S::vlrSaudeDep),
  };
  return colunas;
}

// Resets each field itself, with no base Limpa to call. Both keys return to -1, while indNIF goes
// back to its first code rather than to an empty state.
void TClssESocialDAOS1210_4InfoPagtoExt::Limpa() {
  Id = -1;
  IdPai = -1;
  InfoPgtoExt.indNIF = tpIndNIF::v1;
  InfoPgtoExt.nifBenef.clear();
  InfoPgtoExt.frmTribut = 0;
  InfoPgtoExt.endExt = TEndExtV110{};
}

void TClssESocialDAOS1210_1::Limpa() {
  TClssESocialDe::Limpa();
  Itens.Limpa();
  infoIRComplem.Limpa();
}

bool TClssESocialDAOS1210_1::GravaRegistro() {
  if (auto* item = dynamic_cast<TS1210CollectionItem*>(ItemEvento)) {
    item->Evento().Sequencial = 0;
    item->Evento().ideBenef.deps();
  }
  // The two lists are joined by &&, so a refused payment means the plans are not attempted and the
  // whole write reports failure.
  return GravaCabecalhoComArvore(
      TTabelaDoESocial::S1210_1, Id, [this] { return TClssESocialDe::GravaRegistro(); },
      [this](qint32 id) { return GravaDetalhes(Itens, id) && GravaDetalhes(infoIRComplem.planSaude, id); });
}

// Fills the records only; unlike the S-1200 header, it does not call PoeNoEvento, which remains a
// separate step.
void TClssESocialDAOS1210_1::LeRegistro() {
  Limpa();
  LeCabecalhoComArvore(TTabelaDoESocial::S1210_1, *this, Id, [this] {
    LeDetalhes(Itens);
    LeDetalhes(infoIRComplem.planSaude);
  });
}

// Appends to the event's payments, so a second call on the same event repeats them. Plans already
// in the event are matched and reused, but their dependants would be added again.
void TClssESocialDAOS1210_1::PoeNoEvento(TEvtPgtos& evento) const {
  for (qsizetype i = 0; i < Itens.Count(); ++i) {
    const TClssESocialDAOS1210_2Item& registro = Itens.Item(i);
    esS1210::TInfoPgtoItem& pagamento = evento.ideBenef.infoPgto.Novo();
    pagamento.dtPgto = registro.dtPgto;
    pagamento.tpPgto = registro.tpPgto;
    pagamento.indResBr = registro.indResBr;
    pagamento.perRef = registro.perRef;
    pagamento.ideDmDev = registro.ideDmDev;
    pagamento.vrLiq = registro.vrLiq;
  }
  // One plan per operator and ANS registration; each row is one dependant of
  // it. A row after the first without its operator or its registration names
  // no plan and is left out; the first always goes: without an operator the
  // schema refuses it and the user sees why, rather than losing it unseen.
  const TClssESocialDAOS1210_3planSaudeCollection& planos = infoIRComplem.planSaude;
  for (qsizetype i = 0; i < planos.Count(); ++i) {
    const TClssESocialDAOS1210_3planSaudeItem& registro = planos.Item(i);
    if (i > 0 && (registro.cnpjOper.trimmed().isEmpty() || registro.regANS.trimmed().isEmpty())) continue;
    // Reached only for a row that is kept, so a record without plan rows never asks the event for
    // its complementary group.
    esS1210::TplanSaudeCollection& lista = evento.ideBenef.infoIRComplem().planSaude();
    esS1210::TplanSaudeCollectionItem* plano = nullptr;
    // Both fields must be equal as stored; the search stops at the first match.
    for (qsizetype p = 0; p < lista.Count() && plano == nullptr; ++p)
      if (lista.Item(p).cnpjOper == registro.cnpjOper && lista.Item(p).regANS == registro.regANS) plano = &lista.Item(p);
    if (plano == nullptr) {
      plano = &lista.Novo();
      plano->cnpjOper = registro.cnpjOper;
      plano->regANS = registro.regANS;
      // The holder's amount comes from the row that opens the plan; later rows of the same plan do
      // not change or add to it. Rows (A, 1, holder 100), (A, 1, dependant 50) and (B, 2, holder
      // 80) give two plans, of 100 and 80, the first with one dependant of 50.
      plano->vlrSaudeTit = registro.vlrSaudeTit;
    }
    // A row without a dependant's CPF still opened or found its plan above; only its dependant
    // part is dropped, vlrSaudeDep included.
    if (registro.cpfDep.trimmed().isEmpty()) continue;
    esS1210::TinfoDepSauCollectionItem& dependente = plano->infoDepSau().Novo();
    dependente.cpfDep = registro.cpfDep;
    dependente.vlrSaudeDep = registro.vlrSaudeDep;
  }
}
