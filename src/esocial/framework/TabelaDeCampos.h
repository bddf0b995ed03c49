#pragma once

// The groups of the employer and table events, each one table that both its
// writer and its INI reader walk: per element its writer kind, tag, sizes,
// occurrence, the condition under which it is written (layout gates and the
// rules of the event), how its value is taken from the object and put back
// from text, and the INI default. The INI section is the group's name and the
// key is the tag, so the two can never drift apart.
#include <QDate>
#include <QString>
#include <QVariant>
#include <cstddef>

#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/dfe/Entidades.h"
#include "esocial/framework/ElementoXml.h"
#include "esocial/framework/EscritaDeGrupos.h"
#include "esocial/framework/Gerador.h"
#include "esocial/framework/LeitorINI.h"
#include "esocial/framework/TiposEventoeSocial.h"
#include "foundation/DataZero.h"
#include "foundation/NumeroDecimal.h"

// What the conditions of a table look at besides the group itself.
struct TContextoDaTabela {
  TVersaoeSocial versao = TVersaoeSocial::veS01_02_00;
  // tpInsc of the event's ideEmpregador.
  tpTpInsc tpInscEmpregador = tpTpInsc::v1;
  // Geral.TipoEmpregador is teOrgaoPublico.
  bool orgaoPublico = false;
};

template <typename T>
struct TCampoDeTabela {
  using Contexto = TContextoDaTabela;
  TTipoCampoXML tipo;
  const char* tag;
  qint16 minimo;
  qint16 maximo;
  // 1: written even when empty (with the writer's alert); 0: only when filled.
  qint16 ocorrencia;
  QVariant (*valor)(const T&);
  // Puts the INI text into the object; false when the text does not convert.
  bool (*atribui)(T&, const QString&);
  // The INI default for a key missing or empty; null: the INI has no such key.
  const char* padrao;
  bool (*quando)(const T&, const TContextoDaTabela&) = nullptr;
};

// Writers and readers of one member, by kind.
namespace campos {

template <typename T, auto M>
QVariant Texto(const T& o) {
  return o.*M;
}
template <typename T, auto M>
bool PoeTexto(T& o, const QString& v) {
  o.*M = v;
  return true;
}

template <typename T, auto M>
QVariant Inteiro(const T& o) {
  return o.*M;
}
template <typename T, auto M>
bool PoeInteiro(T& o, const QString& v) {
  bool ok = false;
  o.*M = v.toInt(&ok);
  return ok;
}

template <typename T, auto M>
QVariant Decimal(const T& o) {
  return QVariant::fromValue(o.*M);
}
template <typename T, auto M>
bool PoeDecimal(T& o, const QString& v) {
  const std::optional<TNumeroDecimal> numero = dfe::LeNumero(v);
  if (!numero) return false;
  o.*M = *numero;
  return true;
}

template <typename T, auto M>
QVariant Data(const T& o) {
  return o.*M;
}
template <typename T, auto M>
bool PoeData(T& o, const QString& v) {
  if (v == QLatin1String("0")) {
    o.*M = QDate();
    return true;
  }
  try {
    o.*M = dfe::TextoParaData(v);
    return true;
  } catch (...) {
    return false;
  }
}

template <typename T, auto M, auto ParaTexto>
QVariant Codigo(const T& o) {
  return ParaTexto(o.*M);
}
template <typename T, auto M, auto DoTexto>
bool PoeCodigo(T& o, const QString& v) {
  bool ok = true;
  const auto valor = DoTexto(ok, v);
  if (ok) o.*M = valor;
  return ok;
}

}  // namespace campos

// The columns "value, put-back" of one member.
#define CAMPO_TEXTO(T, m) &campos::Texto<T, &T::m>, &campos::PoeTexto<T, &T::m>
#define CAMPO_INTEIRO(T, m) &campos::Inteiro<T, &T::m>, &campos::PoeInteiro<T, &T::m>
#define CAMPO_DECIMAL(T, m) &campos::Decimal<T, &T::m>, &campos::PoeDecimal<T, &T::m>
#define CAMPO_DATA(T, m) &campos::Data<T, &T::m>, &campos::PoeData<T, &T::m>
#define CAMPO_CODIGO(T, m, Conv) \
  &campos::Codigo<T, &T::m, &Conv##ToStr>, &campos::PoeCodigo<T, &T::m, &StrTo##Conv>

// The shared table writer writes them: EscreveElementos and
// EscreveGrupoDeElementos of EscritaDeGrupos.h.

// Reads the keys of the table from `secao`: a missing or empty key takes its
// default, which fills the object but creates nothing; a value that does not
// convert stops the reading ("INI: valor inválido em [<seção>] <chave>=<valor>",
// "INI: data inválida em …" for a date), as TLeitorINI says it.
template <typename T, std::size_t N>
void LeCamposINI(const TLeitorINI& ini, const QString& secao, T& objeto, const TCampoDeTabela<T> (&campos)[N]) {
  for (const TCampoDeTabela<T>& c : campos) {
    if (c.padrao == nullptr) continue;
    const QString tag = QString::fromLatin1(c.tag);
    const QString texto = ini.Texto(secao, tag, QString::fromUtf8(c.padrao));
    if (texto.isEmpty()) continue;
    if (!c.atribui(objeto, texto))
      throw EeSocialException(
          (c.tipo == TTipoCampoXML::tcData ? QStringLiteral("INI: data inválida em [") : QStringLiteral("INI: valor inválido em [")) +
          secao + QStringLiteral("] ") + tag + QLatin1Char('=') + texto);
  }
}

// Reads the elements of the table present in `grupo` back into the object; an
// absent element leaves the value the object had. A text that does not convert
// stops the reading (EeSocialException "Código inválido para <elemento>:
// <valor>", or "Valor inválido para …" for a date or an amount): an event
// rebuilt from its document never goes out with another value in its place.
template <typename T, std::size_t N>
void LeCamposXML(const TElementoXml& grupo, T& objeto, const TCampoDeTabela<T> (&campos)[N]) {
  for (const TCampoDeTabela<T>& c : campos) {
    const TElementoXml* elemento = grupo.Filho(QString::fromLatin1(c.tag));
    if (elemento == nullptr) continue;
    const QString texto = dfe::DecodificaEntidades(elemento->Conteudo()).trimmed();
    if (texto.isEmpty() || c.atribui(objeto, texto)) continue;
    bool numero = false;
    texto.toLongLong(&numero);
    const bool codigo = c.tipo == TTipoCampoXML::tcTexto || (c.tipo == TTipoCampoXML::tcInteiro && numero);
    throw EeSocialException((codigo ? QStringLiteral("Código inválido para ") : QStringLiteral("Valor inválido para ")) +
                            QString::fromLatin1(c.tag) + QStringLiteral(": ") + texto);
  }
}

// The layout gates.
template <typename T>
bool AteV25(const T&, const TContextoDaTabela& c) {
  return c.versao <= TVersaoeSocial::ve02_05_00;
}
template <typename T>
bool DesdeS10(const T&, const TContextoDaTabela& c) {
  return c.versao >= TVersaoeSocial::veS01_00_00;
}
// A key the INI spells apart from the element, or an element no layout of the
// event takes: read into the object, never written.
template <typename T>
bool SoDoINI(const T&, const TContextoDaTabela&) {
  return false;
}
