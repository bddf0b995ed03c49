#pragma once

// How the staging rows and the events meet, column by column: the kinds a
// field takes in a column (texts, digits, codes, whole numbers, exact
// decimals, dates), the groups that hold the fields, and the column entries
// built from them, one table per event that both the writer and the reader
// walk.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "database/DadosDaTabela.h"
#include "database/Tabela.h"
#include "esocial/framework/CodigoVerificado.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"

namespace colunas_do_evento {

using TLinha = TCursorDeDados;

inline QString TextoDaColuna(const QVariant& valor) {
  if (valor.isNull()) return QString();
  QString texto = valor.toString();
  while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
  return texto;
}

inline bool Preenchida(const TLinha& linha, const char* coluna) {
  return !TextoDaColuna(linha.Valor(QLatin1String(coluna))).trimmed().isEmpty();
}

// ---------------------------------------------------------------------------
// How a field becomes a column value and back.

struct Texto {
  static QVariant Grava(const QString& v) { return v; }
  static void Le(const QVariant& coluna, QString& v) { v = TextoDaColuna(coluna); }
};

// Documents and telephones keep their digits only.
struct Digitos {
  static QVariant Grava(const QString& v) { return RemovePontuacao(v); }
  static void Le(const QVariant& coluna, QString& v) { v = TextoDaColuna(coluna); }
};

// The eSocial code of an enumeration. An empty column keeps the decoder's own
// rule (the first value; a blank S/N is "N"); a filled one must be a code of
// the list: read as the first value it would change a legal fact.
template <typename E, QString (*ParaTexto)(E), E (*DoTexto)(bool&, const QString&)>
struct Codigo {
  static QVariant Grava(E v) {
    const QString codigo = ParaTexto(v);
    return codigo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(codigo);
  }
  static void Le(const QVariant& coluna, E& v) {
    const QString texto = TextoDaColuna(coluna).trimmed();
    if (texto.isEmpty()) {
      bool ok = true;
      v = DoTexto(ok, texto);
      return;
    }
    v = CodigoVerificado(DoTexto, texto);
  }
};
#define BRISCA_CODIGO(tipo, conversao) Codigo<tipo, &conversao##ToStr, &StrTo##conversao>

// A whole number kept as text (NATRUBR, CODMUNIC).
struct InteiroEmTexto {
  static QVariant Grava(int v) { return QString::number(v); }
  static void Le(const QVariant& coluna, int& v) { v = static_cast<int>(ValorInteiro(coluna)); }
};

struct Inteiro {
  static QVariant Grava(int v) { return v; }
  static void Le(const QVariant& coluna, int& v) { v = coluna.isNull() ? 0 : static_cast<int>(ValorInteiro(coluna)); }
};

// Exact at the column's places, rounded half away from zero; never through
// double.
template <int Casas>
struct Decimal {
  static QVariant Grava(const TNumeroDecimal& v) {
    return v.ArredondadoMetadeLongeDoZero(Casas).TextoFixo(Casas, QLatin1Char('.'));
  }
  static void Le(const QVariant& coluna, TNumeroDecimal& v) {
    const QString texto = TextoDaColuna(coluna).trimmed();
    if (texto.isEmpty()) {
      v = TNumeroDecimal();
      return;
    }
    const std::optional<TNumeroDecimal> numero = TNumeroDecimal::DeTexto(texto);
    if (!numero) throw EeSocialException(QStringLiteral("Valor inválido na linha do eSocial: ") + texto);
    v = *numero;
  }
};

// A date is stored only when it is one after day zero; an empty column leaves
// the field as it was.
struct Data {
  static std::optional<QVariant> GravaSeHouver(const QDate& v) {
    if (!v.isValid() || v.year() <= 1900) return std::nullopt;
    return QVariant(v);
  }
  static void Le(const QVariant& coluna, QDate& v) {
    if (!coluna.isNull()) v = coluna.toDate();
  }
};

// The operation letter: the mode's name's first letter; back through the
// module's rule (anything but "A" and "E" is an inclusion).
struct Operacao {
  static QVariant Grava(tpModoLancamento v) { return TDMeSocial::OperacaoDoModo(v); }
  static void Le(const QVariant& coluna, tpModoLancamento& v) {
    v = TDMeSocial::ClssESocialS1000TipoOperacao(TextoDaColuna(coluna));
  }
};

template <typename C, typename F>
std::optional<QVariant> ValorParaGravar(const F& campo) {
  if constexpr (std::is_same_v<C, Data>)
    return C::GravaSeHouver(campo);
  else
    return C::Grava(campo);
}

template <typename F>
bool Vazio(const F& campo) {
  if constexpr (std::is_same_v<F, QString>)
    return campo.trimmed().isEmpty();
  else
    return false;
}

// ---------------------------------------------------------------------------
// The tables

// Where some columns of an event live: the group the writer takes them from
// (null: those columns are not written) and the one the reader puts them into
// (null: not read; an optional group is created only from a filled column).
template <typename E, typename G>
struct TGrupo {
  const G* (*ParaGravar)(const E&);
  G* (*ParaLer)(E&, const TLinha&);
};

enum TRegra : unsigned {
  kSempre = 0,
  kGravaSePreenchido = 1,  // an empty field leaves the column as it is
  kLeSePreenchida = 2,     // an empty column leaves the field as it is
};

template <typename E>
struct TColunaDoEvento {
  const char* Nome;
  std::function<std::optional<QVariant>(const E&)> Grava;
  std::function<void(E&, const TLinha&)> Le;
};

template <typename C, typename E, typename G, typename M>
TColunaDoEvento<E> Col(const char* nome, const TGrupo<E, G>& grupo, M membro, unsigned regra = kSempre) {
  return {nome,
          [grupo, membro, regra](const E& evento) -> std::optional<QVariant> {
            const G* g = grupo.ParaGravar(evento);
            if (g == nullptr) return std::nullopt;
            if ((regra & kGravaSePreenchido) != 0 && Vazio(g->*membro)) return std::nullopt;
            return ValorParaGravar<C>(g->*membro);
          },
          [grupo, membro, regra, nome](E& evento, const TLinha& linha) {
            if ((regra & kLeSePreenchida) != 0 && !Preenchida(linha, nome)) return;
            G* g = grupo.ParaLer(evento, linha);
            if (g != nullptr) C::Le(linha.Valor(QLatin1String(nome)), g->*membro);
          }};
}

// The identification groups every employer and table event has.
template <typename E>
constexpr TGrupo<E, TIdeEvento> kIdeEvento{[](const E& e) -> const TIdeEvento* { return &e.ideEvento; },
                                           [](E& e, const TLinha&) -> TIdeEvento* { return &e.ideEvento; }};
template <typename E>
constexpr TGrupo<E, TIdeEmpregador> kIdeEmpregador{
    [](const E& e) -> const TIdeEmpregador* { return &e.ideEmpregador; },
    [](E& e, const TLinha&) -> TIdeEmpregador* { return &e.ideEmpregador; }};

template <typename E>
constexpr TGrupo<E, E> kOProprioEvento{[](const E& e) -> const E* { return &e; },
                                       [](E& e, const TLinha&) -> E* { return &e; }};

// The list item a row keeps: the writer takes the last item (each item in turn
// overwrote the columns), the reader fills the first, made when the list had none.
template <typename L>
auto UltimoItem(const L* lista) -> decltype(&lista->Item(0)) {
  return lista != nullptr && lista->Count() > 0 ? &lista->Item(lista->Count() - 1) : nullptr;
}
template <typename L>
auto PrimeiroItem(L& lista) -> decltype(&lista.Item(0)) {
  return lista.Count() > 0 ? &lista.Item(0) : &lista.Novo();
}

template <typename E>
std::vector<TColunaDoEvento<E>> Junta(std::vector<TColunaDoEvento<E>> a, std::vector<TColunaDoEvento<E>> b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  return a;
}

// The event into the row being written; the row into the event.
template <typename E>
void GravaColunas(const std::vector<TColunaDoEvento<E>>& colunas, TTabela& linha, const E& evento) {
  for (const TColunaDoEvento<E>& coluna : colunas)
    if (const std::optional<QVariant> valor = coluna.Grava(evento)) linha.DefineValor(QLatin1String(coluna.Nome), *valor);
}
template <typename E>
void LeColunas(const std::vector<TColunaDoEvento<E>>& colunas, const TLinha& linha, E& evento) {
  for (const TColunaDoEvento<E>& coluna : colunas) coluna.Le(evento, linha);
}

}  // namespace colunas_do_evento
