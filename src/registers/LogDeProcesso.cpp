#include "registers/LogDeProcesso.h"

void TClssLogDeProcessoOcorrenciasItem::Limpa() {
  Codigo.clear();
  Texto.clear();
  Texto2.clear();
}

TClssLogDeProcessoOcorrenciasItem& TClssLogDeProcessoOcorrencias::Adiciona() {
  m_itens.push_back(std::make_unique<TClssLogDeProcessoOcorrenciasItem>());
  return *m_itens.back();
}

void TClssLogDeProcesso::Limpa() {
  Erro = false;
  Ocorrencias.Limpa();
}
