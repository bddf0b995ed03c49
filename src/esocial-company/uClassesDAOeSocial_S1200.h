#pragma once

// The remuneration rows (S-1200): a header per worker and period in S1200_1
// and, under it, the statements (S1200_2), their establishments or
// allocations (S1200_3), the registrations of an allocation (S1200_3B) and
// the remuneration items (S1200_4). A record owns the records below it; the
// header's event item is borrowed. The levels below the header are written
// by their prepared inserts (a month's run writes seven of them a worker).
#include <QString>
#include <vector>

#include "esocial-company/DetalhesDoESocial.h"
#include "foundation/NumeroDecimal.h"

class TEvtRemun;

class TClsseSocialS1200_4Item final
    : public TItemRemunDoESocial<TClsseSocialS1200_4Item, TTabelaDoESocial::S1200_4, TChaveDoPaiNoDetalhe::NaGravacao> {
 public:
  TClsseSocialS1200_4Item() { TClsseSocialS1200_4Item::Limpa(); }
  static constexpr bool kInsercaoPreparada = true;
};
class TClsseSocialS1200_4Collection : public TListaDeDetalhes<TClsseSocialS1200_4Item> {};

class TClsseSocialS1200_3BItem final
    : public TClssDetalheESocial<TClsseSocialS1200_3BItem, TTabelaDoESocial::S1200_3B> {
 public:
  TClsseSocialS1200_3BItem() { TClsseSocialS1200_3BItem::Limpa(); }
  static constexpr bool kInsercaoPreparada = true;
  QString matricula;
  QString indSimples;  // stored only for a company of the Simples taxed as class 03
  QString grauExp;     // stored only when filled
  TClsseSocialS1200_4Collection Itens;
  void Limpa() override;
  bool GravaFilhos() { return GravaDetalhes(Itens, Id); }
  void LeFilhos() { LeDetalhes(Itens); }
  static const std::vector<TColunaDoDetalhe<TClsseSocialS1200_3BItem>>& Colunas();
};
class TClsseSocialS1200_3BCollection : public TListaDeDetalhes<TClsseSocialS1200_3BItem> {};

class TClsseSocialS1200_3Item final
    : public TClssDetalheESocial<TClsseSocialS1200_3Item, TTabelaDoESocial::S1200_3> {
 public:
  TClsseSocialS1200_3Item() { TClsseSocialS1200_3Item::Limpa(); }
  static constexpr bool kInsercaoPreparada = true;
  QString tpInsc;
  QString nrInsc;  // stored with digits only
  QString codLotacao;
  int qtdDiasAv = 0;
  TClsseSocialS1200_3BCollection Itens;
  void Limpa() override;
  bool GravaFilhos() { return GravaDetalhes(Itens, Id); }
  void LeFilhos() { LeDetalhes(Itens); }
  static const std::vector<TColunaDoDetalhe<TClsseSocialS1200_3Item>>& Colunas();
};
class TClsseSocialS1200_3Collection : public TListaDeDetalhes<TClsseSocialS1200_3Item> {};

class TClsseSocialS1200_2Item final
    : public TClssDetalheESocial<TClsseSocialS1200_2Item, TTabelaDoESocial::S1200_2> {
 public:
  TClsseSocialS1200_2Item() { TClsseSocialS1200_2Item::Limpa(); }
  static constexpr bool kInsercaoPreparada = true;
  QString ideDmDev;
  int codCateg = 0;
  TClsseSocialS1200_3Collection Itens;
  void Limpa() override;
  bool GravaFilhos() { return GravaDetalhes(Itens, Id); }
  void LeFilhos() { LeDetalhes(Itens); }
  static const std::vector<TColunaDoDetalhe<TClsseSocialS1200_2Item>>& Colunas();
};
class TClsseSocialS1200_2Collection : public TListaDeDetalhes<TClsseSocialS1200_2Item> {};

// The header. ItemEvento is an S-1200 item (TS1200CollectionItem) of the
// caller's list: the header neither owns nor clears it.
class TClsseSocialS1200_1 final : public TClssESocialDe<TTabelaDoESocial::S1200_1, kTodasAsOperacoes> {
 public:
  TClsseSocialS1200_1() { TClsseSocialS1200_1::Limpa(); }
  TClsseSocialS1200_2Collection Itens;
  void Limpa() override;
  // The header row (inserted, or located and put into edit state) from the
  // event, its status, then every statement with its tree, in one
  // transaction; a rewritten header loses its old tree first. False, with
  // nothing kept, when a row was refused.
  bool GravaRegistro();
  // The same without the table, for a batch (only while
  // TDMeSocial::CabecalhoNovoPelaInsercao): a new header by the run's
  // prepared insert (TDMeSocial::InsereCabecalhoNovo), its key into Id; or,
  // with `reescrita`, the rewrite of that header of the batch, which the
  // table does not hold (TDMeSocial::ReescreveCabecalhoDoLote), its old tree
  // removed first.
  bool GravaPeloLote(qint32 reescrita = -1);
  // Limpa, then the header table's current row (not its search copy) into the
  // record and its event, with every level below it: the records of the tree
  // and the event's statements. Nothing when the table stands on no row.
  void LeRegistro();
  // The tree's records into the event's statements (appended).
  void PoeNoEvento(TEvtRemun& evento) const;
};
