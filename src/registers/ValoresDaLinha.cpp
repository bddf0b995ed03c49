#include "registers/ValoresDaLinha.h"

#include "database/DadosDaTabela.h"
#include "foundation/DataZero.h"

namespace {

QVariant Le(const TCursorDeDados& linha, const char* coluna) { return linha.Valor(QString::fromLatin1(coluna)); }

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
