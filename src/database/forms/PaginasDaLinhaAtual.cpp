#include "database/forms/PaginasDaLinhaAtual.h"

#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/CartaoDaLinhaAtual.h"
#include "database/forms/FiltroDaGrade.h"

int LinhaAtualNoModelo(TModeloDaTabela& modelo) {
  modelo.Sincroniza();
  if (modelo.LinhaEmEdicao() >= 0) return modelo.LinhaEmEdicao();
  const TTabela& tabela = modelo.Tabela();
  return tabela.Linha() >= 0 ? modelo.LinhaDaGrade(tabela.Linha()) : -1;
}

void MostraLinhaNasPaginas(TModeloDaTabela& modelo, int linha, const std::vector<TCartaoDaLinhaAtual*>& cartoes,
                           const std::vector<std::unique_ptr<TFiltroDaGrade>>& filtros) {
  for (size_t i = 0; i < cartoes.size() && i < filtros.size(); ++i) {
    const QModelIndex naPagina = linha >= 0 ? filtros[i]->mapFromSource(modelo.index(linha, 0)) : QModelIndex();
    cartoes[i]->MostraLinha(naPagina.isValid() ? naPagina.row() : -1);
  }
}
