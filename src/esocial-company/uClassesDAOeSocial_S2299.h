#pragma once

// The termination rows (S-2299): a header per terminated contract in S2299_1
// and, under it, the termination-pay statements (S2299_2), their
// establishments or allocations with the registration data (S2299_3) and the
// items paid (S2299_4). As the remuneration rows, except that a detail row
// takes its parent's key when it is inserted.
#include <QString>
#include <vector>

#include "esocial-company/DetalhesDoESocial.h"
#include "foundation/NumeroDecimal.h"

class TEvtDeslig;

class TClsseSocialS2299_4Item final
    : public TItemRemunDoESocial<TClsseSocialS2299_4Item, TTabelaDoESocial::S2299_4, TChaveDoPaiNoDetalhe::NaInsercao> {
 public:
  TClsseSocialS2299_4Item() { TClsseSocialS2299_4Item::Limpa(); }
};
class TClsseSocialS2299_4Collection : public TListaDeDetalhes<TClsseSocialS2299_4Item> {};

class TClsseSocialS2299_3Item final
    : public TClssDetalheESocial<TClsseSocialS2299_3Item, TTabelaDoESocial::S2299_3, TChaveDoPaiNoDetalhe::NaInsercao> {
 public:
  TClsseSocialS2299_3Item() { TClsseSocialS2299_3Item::Limpa(); }
  QString tpInsc;
  QString nrInsc;  // stored with digits only
  QString codLotacao;
  QString indSimples;  // stored only for a company of the Simples taxed as class 03
  QString grauExp;     // stored only when filled
  TClsseSocialS2299_4Collection Itens;
  void Limpa() override;
  bool GravaFilhos() { return GravaDetalhes(Itens, Id); }
  void LeFilhos() { LeDetalhes(Itens); }
  static const std::vector<TColunaDoDetalhe<TClsseSocialS2299_3Item>>& Colunas();
};
class TClsseSocialS2299_3Collection : public TListaDeDetalhes<TClsseSocialS2299_3Item> {};

class TClsseSocialS2299_2Item final
    : public TClssDetalheESocial<TClsseSocialS2299_2Item, TTabelaDoESocial::S2299_2, TChaveDoPaiNoDetalhe::NaInsercao> {
 public:
  TClsseSocialS2299_2Item() { TClsseSocialS2299_2Item::Limpa(); }
  QString ideDmDev;
  TClsseSocialS2299_3Collection Itens;
  void Limpa() override;
  bool GravaFilhos() { return GravaDetalhes(Itens, Id); }
  void LeFilhos() { LeDetalhes(Itens); }
  static const std::vector<TColunaDoDetalhe<TClsseSocialS2299_2Item>>& Colunas();
};
class TClsseSocialS2299_2Collection : public TListaDeDetalhes<TClsseSocialS2299_2Item> {};

// The header. ItemEvento is an S-2299 item (TS2299CollectionItem) of the
// caller's list: the header neither owns nor clears it. Found by
// "CPFTRAB;MATRICULA" with "cpf,matricula".
class TClsseSocialS2299_1 final : public TClssESocialDe<TTabelaDoESocial::S2299_1, kTodasAsOperacoes> {
 public:
  TClsseSocialS2299_1() { TClsseSocialS2299_1::Limpa(); }
  TClsseSocialS2299_2Collection Itens;
  void Limpa() override;
  // As the remuneration header: the row, its status and its whole tree in one
  // transaction, the old tree of a rewritten header removed first.
  bool GravaRegistro();
  // As the remuneration header's: the row and its tree into the record and
  // the event (the statements go to verbasResc).
  void LeRegistro();
  void PoeNoEvento(TEvtDeslig& evento) const;
};
