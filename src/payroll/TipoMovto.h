#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "payroll/Calculo.h"
#include "payroll/Lancamento.h"
#include "registers/TipoMovimento.h"

// One movement type of a worker's month: its entries in the order read or
// added, the entry being worked on, and the totals and automatic-event areas
// of its three parts.
class TClssTipoMovto {
 public:
  // `parteEmTrabalho` tells the part of the type being worked on in the
  // month (the current type's); none: the type's own.
  explicit TClssTipoMovto(TTipoMovimento codigo, std::function<QString()> parteEmTrabalho = {});
  TClssTipoMovto(const TClssTipoMovto&) = delete;
  TClssTipoMovto& operator=(const TClssTipoMovto&) = delete;

  // The entries go; the parts keep their totals and areas (the totals are
  // recomputed from the entries, the areas by the automatic events).
  void Limpa();

  // Takes the entry (a new one when none is given), numbers it, writes its
  // quantity in place of "#" in the description (event 924 keeps its "#"),
  // gives it the part being worked on in the month when it has none, adds it
  // to the totals and makes it the current entry.
  TClssLancamento& AdicionaLancamento(std::unique_ptr<TClssLancamento> lancamento = nullptr);
  // An index outside the list changes nothing.
  void EliminaLancamento(int indice);
  int Quantidade() const { return static_cast<int>(Lancamentos.size()); }
  TClssLancamento& Lancamento(int indice) { return *Lancamentos.at(static_cast<std::size_t>(indice)); }

  // On the normal part, whatever part the entry belongs to; Liquido is left
  // for the totalling of the type.
  void SomaNoTotal(const TClssLancamento& lancamento);
  void SubtraiDoTotal(const TClssLancamento& lancamento);

  const TTipoMovimento Codigo;
  QString SubTipo;  // type R: "N", "F" or "D"; type N: "N" or "F"; the others their own letter
  std::vector<std::unique_ptr<TClssLancamento>> Lancamentos;
  int Indice = 0;
  TClssCalculo CalculoNormal;
  TClssCalculo CalculoFerias;
  TClssCalculo Calculo13;

 private:
  std::function<QString()> m_parteEmTrabalho;
};
