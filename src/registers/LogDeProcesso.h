#pragma once

#include <QString>
#include <memory>
#include <vector>

// One occurrence of a run: "O000" for success and "E000" for an error.
class TClssLogDeProcessoOcorrenciasItem {
 public:
  TClssLogDeProcessoOcorrenciasItem() { Limpa(); }
  void Limpa();

  QString Codigo;
  QString Texto;
  QString Texto2;
};

// The occurrences of a run, in the order they were added; the list owns them.
class TClssLogDeProcessoOcorrencias {
 public:
  TClssLogDeProcessoOcorrenciasItem& Adiciona();
  TClssLogDeProcessoOcorrenciasItem& Items(int indice) const { return *m_itens.at(static_cast<size_t>(indice)); }
  int Count() const { return static_cast<int>(m_itens.size()); }
  void Limpa() { m_itens.clear(); }

 private:
  std::vector<std::unique_ptr<TClssLogDeProcessoOcorrenciasItem>> m_itens;
};

// What a batch run (payroll events, eSocial generation) reports back.
class TClssLogDeProcesso {
 public:
  TClssLogDeProcesso() { Limpa(); }
  void Limpa();

  bool Erro = false;
  TClssLogDeProcessoOcorrencias Ocorrencias;
};
