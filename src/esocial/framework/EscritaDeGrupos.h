#pragma once

// How the shared group writers of the event base are written: each group is a
// table of its elements in writing order (kind, tag, sizes, whether an empty
// value is still written, the value, and when the element is written at all),
// and each list goes through one routine that writes its items and tells
// when there are more than the layout allows. Only the writers read this.
#include <QString>
#include <QVariant>
#include <cstddef>

#include "esocial/framework/Gerador.h"
#include "esocial/framework/TiposEventoeSocial.h"
#include "foundation/DataZero.h"

struct TContextoDaEscrita {
  TVersaoeSocial versao;
  // The event kind the writer was given (1 S-2205, 2 S-2200, 3 S-2206/S-2300),
  // 0 when it takes none.
  int tipoEvento = 0;
};

template <typename T>
struct TElemento {
  using Contexto = TContextoDaEscrita;
  TTipoCampoXML tipo;
  const char* tag;
  qint16 minimo;
  qint16 maximo;
  // 1: written even when empty (with the writer's alert); 0: only when filled.
  qint16 ocorrencia;
  QVariant (*valor)(const T&);
  bool (*quando)(const T&, const TContextoDaEscrita&) = nullptr;
};

// Any table whose rows carry these members and name their Contexto (the
// table events' TCampoDeTabela too).
template <typename T, typename Linha, std::size_t N>
void EscreveElementos(TGerador& gerador, const typename Linha::Contexto& contexto, const T& grupo,
                      const Linha (&elementos)[N]) {
  for (const Linha& e : elementos)
    if (e.quando == nullptr || e.quando(grupo, contexto))
      gerador.EscreveCampo(e.tipo, QString(), QString::fromLatin1(e.tag), e.minimo, e.maximo, e.ocorrencia,
                           e.valor(grupo));
}

// The group and its elements.
template <typename T, typename Linha, std::size_t N>
void EscreveGrupoDeElementos(TGerador& gerador, const QString& grupo, const typename Linha::Contexto& contexto,
                             const T& objeto, const Linha (&elementos)[N]) {
  gerador.EscreveGrupo(grupo);
  EscreveElementos(gerador, contexto, objeto, elementos);
  gerador.EscreveGrupo(QLatin1Char('/') + grupo);
}

// Each item through `escreve`, then one alert when the list holds more than
// `maximo` items: everything is written all the same.
template <typename TLista, typename F>
void EscreveLista(TGerador& gerador, const TLista& lista, const QString& grupo, int maximo, const QString& descricao,
                  F escreve) {
  for (qsizetype i = 0; i < lista.Count(); ++i) escreve(lista.Item(i));
  if (lista.Count() > maximo)
    gerador.AdicionaAlerta(
        QString(), grupo, descricao,
        QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + QString::number(maximo));
}

// A list created on first access (null when never), each item one group of
// the element table.
template <typename TLista, typename Linha, std::size_t N>
void EscreveListaDeGrupos(TGerador& gerador, const typename Linha::Contexto& contexto, const TLista* lista,
                          const char* tag, int maximo, const char* descricao, const Linha (&elementos)[N]) {
  if (lista == nullptr) return;
  const QString grupo = QString::fromLatin1(tag);
  EscreveLista(gerador, *lista, grupo, maximo, QString::fromUtf8(descricao),
               [&](const auto& item) { EscreveGrupoDeElementos(gerador, grupo, contexto, item, elementos); });
}

// ` nome="valor"` of the groups the 2.5 layout writes as attributes: the value
// treated and escaped like any element text, so a quote or an ampersand cannot
// break the document.
inline QString Atributo(const TGerador& gerador, const char* nome, const QString& valor) {
  return QLatin1Char(' ') + QLatin1String(nome) + QStringLiteral("=\"") + gerador.TrataAtributo(valor) +
         QLatin1Char('"');
}

// A date counts as set unless it is empty or the zero date.
inline bool DataInformada(const QDate& data) { return data.isValid() && !EhDataZero(data); }

// The version gates of the tables.
template <typename T>
bool AteV25(const T&, const TContextoDaEscrita& c) {
  return c.versao <= TVersaoeSocial::ve02_05_00;
}
template <typename T>
bool DesdeV25(const T&, const TContextoDaEscrita& c) {
  return c.versao >= TVersaoeSocial::ve02_05_00;
}
template <typename T>
bool DesdeS10(const T&, const TContextoDaEscrita& c) {
  return c.versao >= TVersaoeSocial::veS01_00_00;
}
template <typename T>
bool DesdeS12(const T&, const TContextoDaEscrita& c) {
  return c.versao >= TVersaoeSocial::veS01_02_00;
}
