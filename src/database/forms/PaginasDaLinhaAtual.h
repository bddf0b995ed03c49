#pragma once

// The pages of a record window (one card each, every card over its own
// filter of one grid model) follow the register's current row together.

#include <memory>
#include <vector>

class TCartaoDaLinhaAtual;
class TFiltroDaGrade;
class TModeloDaTabela;

// The model row the pages show: the one being typed, else the register's
// current row; -1 when none.
int LinhaAtualNoModelo(TModeloDaTabela& modelo);
// Each card on model row `linha` through its page's filter (-1: empty cards).
void MostraLinhaNasPaginas(TModeloDaTabela& modelo, int linha, const std::vector<TCartaoDaLinhaAtual*>& cartoes,
                           const std::vector<std::unique_ptr<TFiltroDaGrade>>& filtros);
