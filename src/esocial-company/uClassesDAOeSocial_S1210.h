#pragma once

// The payment rows (S-1210): a header per beneficiary and period in S1210_1,
// its payments (S1210_2) and its health plans (S1210_3PLANSAUDE, one row per
// plan and dependant). A payment abroad (S1210_4INFOPAGTOEXT) is held but
// never written. A header owns its records; its event item is borrowed.
#include <QDate>
#include <QString>
#include <vector>

#include "esocial/events/EvtPgtos.h"
#include "esocial-company/DetalhesDoESocial.h"
#include "foundation/NumeroDecimal.h"

class TClssESocialDAOS1210_2Item final
    : public TClssDetalheESocial<TClssESocialDAOS1210_2Item, TTabelaDoESocial::S1210_2,
                                 TChaveDoPaiNoDetalhe::NaInsercao> {
 public:
  TClssESocialDAOS1210_2Item() { TClssESocialDAOS1210_2Item::Limpa(); }
  QDate dtPgto;  // the zero date when cleared
  tpSimNao indResBr{};
  tpTpPgto tpPgto{};
  QString perRef;
  QString ideDmDev;
  TNumeroDecimal vrLiq;
  void Limpa() override;
  bool GravaFilhos() { return true; }
  void LeFilhos() {}
  static const std::vector<TColunaDoDetalhe<TClssESocialDAOS1210_2Item>>& Colunas();
};
class TClssESocialDAOS1210_2Collection : public TListaDeDetalhes<TClssESocialDAOS1210_2Item> {};

// One dependant of one health plan; a plan with several dependants is several
// rows repeating the operator, the ANS registration and the titular's amount.
class TClssESocialDAOS1210_3planSaudeItem final
    : public TClssDetalheESocial<TClssESocialDAOS1210_3planSaudeItem, TTabelaDoESocial::S1210_3PLANSAUDE> {
 public:
  TClssESocialDAOS1210_3planSaudeItem() { TClssESocialDAOS1210_3planSaudeItem::Limpa(); }
  QString cnpjOper;
  QString regANS;
  TNumeroDecimal vlrSaudeTit;
  QString cpfDep;
  TNumeroDecimal vlrSaudeDep;
  void Limpa() override;
  bool GravaFilhos() { return true; }
  void LeFilhos() {}
  static const std::vector<TColunaDoDetalhe<TClssESocialDAOS1210_3planSaudeItem>>& Colunas();
};
class TClssESocialDAOS1210_3planSaudeCollection : public TListaDeDetalhes<TClssESocialDAOS1210_3planSaudeItem> {};

// A payment abroad: held, not written by this program.
class TClssESocialDAOS1210_4InfoPagtoExt {
 public:
  TClssESocialDAOS1210_4InfoPagtoExt() { Limpa(); }
  qint32 Id = -1;
  qint32 IdPai = -1;
  esS1210::TInfoPgtoExt InfoPgtoExt;
  void Limpa();
};

class TClssESocialDAOS1210_1infoIRComplem {
 public:
  TClssESocialDAOS1210_3planSaudeCollection planSaude;
  TClssESocialDAOS1210_4InfoPagtoExt infoPagtoExt;
  void Limpa() {
    planSaude.Limpa();
    infoPagtoExt.Limpa();
  }
};

// The header. ItemEvento is an S-1210 item (TS1210CollectionItem) of the
// caller's list: the header neither owns nor clears it. A new row, or, in
// edit state, the rewrite of its row with a new tree.
class TClssESocialDAOS1210_1 final : public TClssESocialDe<TTabelaDoESocial::S1210_1, kTodasAsOperacoes> {
 public:
  TClssESocialDAOS1210_1() { TClssESocialDAOS1210_1::Limpa(); }
  TClssESocialDAOS1210_2Collection Itens;
  TClssESocialDAOS1210_1infoIRComplem infoIRComplem;
  void Limpa() override;
  // The header row from the event (a beneficiary without deductions gets its
  // deps group, 0), its status, its payments and its health plans, in one
  // transaction. False, with nothing kept, when a row was refused.
  bool GravaRegistro();
  // Limpa, then the header table's current row into the record and its event,
  // its payments into Itens and its plans into infoIRComplem.
  void LeRegistro();
  // The payments and plans (one plan per operator and ANS registration, its
  // rows the dependants) into the event, appended.
  void PoeNoEvento(TEvtPgtos& evento) const;
};
