#include "registers/ValoresDaLinha.h"

#include <string>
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
// worker in a batch: the column's place is remembered by the name's address,
// with the name itself (an address may be a name made for the read and let
// go, then another's) and the generation of the rows' columns it was found in
// (TDadosDaTabela::GeracaoDasColunas), so rows read with other columns are
// looked up anew and rows read again with the same ones are not. Only
// cursors that give the stored row do so (a register being edited gives its
// buffer), the rows read apart for an event among them.
QVariant Le(const TCursorDeDados& linha, const char* coluna) {
  // The kinds of cursor are few and come again and again: the last one's
  // answer stands for the same kind.
  thread_local const std::type_info* ultimoTipo = nullptr;
  thread_local bool guardada = false;
  const std::type_info& tipo = typeid(linha);
  if (&tipo != ultimoTipo) {
    guardada = tipo == typeid(TTabelaDePesquisa) || tipo == typeid(TCursorDeDados) || tipo == typeid(TLinhasAvulsas);
    ultimoTipo = &tipo;
  }
  if (!linha.Ativa() || !guardada) return linha.Valor(QString::fromLatin1(coluna));
  struct TLugar {
    quint64 Geracao;
    int Coluna;
    std::string Nome;
  };
  thread_local std::unordered_map<const char*, TLugar> lugares;
  const TDadosDaTabela& dados = *linha.Dados();
  const quint64 geracao = dados.GeracaoDasColunas();
  const auto lugar = lugares.find(coluna);
  if (lugar != lugares.end() && lugar->second.Geracao == geracao && lugar->second.Nome == coluna)
    return linha.Valor(lugar->second.Coluna);
  const int i = dados.ExigeColuna(QString::fromLatin1(coluna));
  if (lugares.size() >= 4096) lugares.clear();
  lugares[coluna] = TLugar{geracao, i, coluna};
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
