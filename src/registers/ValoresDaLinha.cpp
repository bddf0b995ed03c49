#include "registers/ValoresDaLinha.h"

#include <typeinfo>
#include <unordered_map>

#include "database/DadosDaTabela.h"
#include "database/LinhasAvulsas.h"
#include "database/Tabela.h"
#include "foundation/DataZero.h"
#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"

namespace {

// A worker's row is read column by column, by name, hundreds of times a
// worker in a batch: the column's place is remembered by the name's address
// (a literal) and checked against the column's own name at every read, so a
// register read again with other columns is looked up anew. Only cursors
// that give the stored row do so (a register being edited gives its buffer),
// the rows read apart for an event among them.
QVariant Le(const TCursorDeDados& linha, const char* coluna) {
  const std::type_info& tipo = typeid(linha);
  if (!linha.Ativa() || (tipo != typeid(TTabelaDePesquisa) && tipo != typeid(TCursorDeDados) &&
                         tipo != typeid(TLinhasAvulsas)))
    return linha.Valor(QString::fromLatin1(coluna));
  thread_local std::unordered_map<const char*, int> lugares;
  const std::vector<TColuna>& colunas = linha.Colunas();
  const auto lugar = lugares.find(coluna);
  if (lugar != lugares.end() && lugar->second < static_cast<int>(colunas.size()) &&
      colunas[static_cast<size_t>(lugar->second)].Nome == QLatin1String(coluna))
    return linha.Valor(lugar->second);
  const int i = linha.Dados()->ExigeColuna(QString::fromLatin1(coluna));
  if (lugares.size() >= 4096) lugares.clear();
  lugares[coluna] = i;
  return linha.Valor(i);
}

}  // namespace

bool LinhaAtual(const TCursorDeDados& linha) { return linha.Ativa() && !linha.Fim() && linha.Linha() >= 0; }

QString TextoDaLinha(const TCursorDeDados& linha, const char* coluna) {
  const QVariant v = Le(linha, coluna);
  return v.isNull() ? QString() : v.toString();
}

int InteiroDaLinha(const TCursorDeDados& linha, const char* coluna) {
  const QVariant v = Le(linha, coluna);
  return v.isNull() ? 0 : v.toInt();
}

QDate DataDaLinha(const TCursorDeDados& linha, const char* coluna) {
  const QVariant v = Le(linha, coluna);
  return v.isNull() ? DataZero() : SemDataNula(v.toDate());
}

Moeda MoedaDaLinha(const TCursorDeDados& linha, const char* coluna) {
  const QVariant v = Le(linha, coluna);
  if (v.isNull()) return Moeda();
  return Moeda::DeTexto(v.toString()).value_or(Moeda());
}

TNumeroDecimal DecimalDaLinha(const TCursorDeDados& linha, const char* coluna) {
  const QVariant v = Le(linha, coluna);
  if (v.isNull()) return TNumeroDecimal();
  return TNumeroDecimal::DeTexto(v.toString()).value_or(TNumeroDecimal());
}
