#pragma once

#include <QDate>
#include <QStringList>
#include <vector>

class TConexao;

// The shipped events whose eSocial nature, incidence codes, incidence marks
// or formula were wrong: the doubled vacation with social security and
// FGTS, the sold days' third taxed in its payment, the advances declared as
// non-taxable income, the termination's 13th and doubled vacation under the
// month's natures, the night hour paid on clock hours. An upgrade step puts
// right each of them the office left as it was shipped; one the office
// changed stays as the office made it, and the step says which.

// The step that corrects them (and adds the catalogue's new events).
extern const QDate kDataDaCorrecaoDoCatalogo;
// The step that has the rest-day reflex (event 5) average into the vacation
// and the 13th salary, as shipped it did not, and adds December's revision
// of the 13th (957).
extern const QDate kDataDaMediaDoReflexo;

// Corrects the events of the step `passo` still as shipped; the lines name
// those left as the office made them ("811 Férias em Dobro: ...").
// Re-runnable: an event already corrected is passed over.
QStringList CorrigeEventosDoCatalogo(TConexao& conexao, const QDate& passo = kDataDaCorrecaoDoCatalogo);

// One column of an event: as shipped before, and as it must be.
struct TColunaCorrigida {
  const char* Coluna;  // a fixed name of EVENTOS
  const char* Antes;
  const char* Depois;
};

// An event is corrected whole: every column as shipped, or none is touched.
struct TEventoCorrigido {
  int Codigo;
  std::vector<TColunaCorrigida> Colunas;
};

// What the step `passo` corrects: a new database's events pass through it too.
const std::vector<TEventoCorrigido>& CorrecoesDoPasso(const QDate& passo);
