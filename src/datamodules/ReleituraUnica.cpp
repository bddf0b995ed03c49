#include "datamodules/ReleituraUnica.h"

#include <QSet>

namespace {

int g_escopos = 0;
// The registers read since the outermost scope began. A register created
// meanwhile at the address of one that went is read whole by its own opening.
QSet<const TTabela*> g_relidas;

}  // namespace

TReleituraUnica::TReleituraUnica() { ++g_escopos; }

TReleituraUnica::~TReleituraUnica() {
  if (--g_escopos == 0) g_relidas.clear();
}

bool TReleituraUnica::DeveReler(const TTabela& tabela) {
  if (g_escopos == 0) return true;
  if (g_relidas.contains(&tabela)) return false;
  g_relidas.insert(&tabela);
  return true;
}
