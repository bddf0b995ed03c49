#pragma once

// An event read from its INI text or back from its own XML walks one plan:
// the same groups, each a table of its fields (key or tag, INI default,
// conversion and member), read from an INI section or from an XML element.
// What differs between the two sources is only where a value comes from, so
// what the INI fills and what the XML gives back cannot drift apart.
//   INI: sections and keys matched without regard to case; a missing or empty
//        key takes the field's default; an optional group is read when its
//        presence test holds; a list is read section by section (numbered from
//        1 at its width) up to a missing, empty or "FIM" leading key.
//   XML: a group is read when its element is there; a field whose element is
//        not there keeps the value the object had, so a document read back
//        builds the same document.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <type_traits>

#include "esocial/dfe/DFeException.h"
#include "esocial/framework/ElementoXml.h"
#include "esocial/framework/LeitorINI.h"
#include "esocial/framework/TiposEventoeSocial.h"
#include "foundation/NumeroDecimal.h"

// A field of a table: its INI key (the XML tag too), its INI default and, when
// the element lies deeper in the XML group, its path there.
struct TChave {
  const char* chave;
  const char* padrao = nullptr;
  const char* caminho = nullptr;
};

// The values of one group, from one source. Nothing means the field keeps what
// it holds.
class TFonteDeCampos {
 public:
  virtual ~TFonteDeCampos() = default;
  virtual std::optional<QString> Texto(const TChave& c) const = 0;
  virtual std::optional<int> Inteiro(const TChave& c) const = 0;
  virtual std::optional<QDate> Data(const TChave& c) const = 0;
  virtual std::optional<TNumeroDecimal> Decimal(const TChave& c) const = 0;
  // A value that is no code, number or date of its field stops the reading.
  [[noreturn]] virtual void Invalido(const TChave& c, const QString& valor) const = 0;
  // The field holds a value (INI: the key, not blank).
  bool Preenchido(const char* chave) const;
  // An INI text is refused with its reader's own words, whatever decoder
  // found the fault.
  virtual bool DeINI() const { return false; }
};

template <typename G>
struct TCampo {
  TChave chave;
  void (*le)(G&, const TFonteDeCampos&, const TChave&);
};

namespace campos {

template <typename T>
struct TMembro;
template <typename G, typename V>
struct TMembro<V G::*> {
  using Grupo = G;
};
template <auto M>
using GrupoDe = typename TMembro<decltype(M)>::Grupo;

template <auto M, typename G = GrupoDe<M>>
void Texto(G& g, const TFonteDeCampos& f, const TChave& c) {
  if (const auto v = f.Texto(c)) g.*M = *v;
}
template <auto M, typename G = GrupoDe<M>>
void Inteiro(G& g, const TFonteDeCampos& f, const TChave& c) {
  if (const auto v = f.Inteiro(c)) g.*M = *v;
}
template <auto M, typename G = GrupoDe<M>>
void Data(G& g, const TFonteDeCampos& f, const TChave& c) {
  if (const auto v = f.Data(c)) g.*M = *v;
}
template <auto M, typename G = GrupoDe<M>>
void Decimal(G& g, const TFonteDeCampos& f, const TChave& c) {
  if (const auto v = f.Decimal(c)) g.*M = *v;
}
// A code of up to 18 digits (codSusp holds 14): read as text, so it never
// passes through an int.
template <auto M, typename G = GrupoDe<M>>
void Inteiro64(G& g, const TFonteDeCampos& f, const TChave& c) {
  const auto v = f.Texto(c);
  if (!v) return;
  if (v->isEmpty()) {
    g.*M = 0;
    return;
  }
  bool ok = false;
  const qint64 numero = v->toLongLong(&ok);
  if (!ok) f.Invalido(c, *v);
  g.*M = numero;
}
// A member of a base class names its group: Texto<&TAprend::nrInsc, TAprend>.
// Through the code's decoder; an empty value without a default keeps the
// field as it was.
template <auto M, auto Decodifica, typename G = GrupoDe<M>>
void Codigo(G& g, const TFonteDeCampos& f, const TChave& c) {
  const auto v = f.Texto(c);
  if (!v || v->isEmpty()) return;
  bool ok = true;
  const auto codigo = Decodifica(ok, *v);
  if (!ok) f.Invalido(c, *v);
  g.*M = codigo;
}
// Through an exact decoder, which raises on a text that is no code: a
// document keeps the decoder's message, an INI text gets its reader's.
template <auto M, auto Decodifica, typename G = GrupoDe<M>>
void CodigoExato(G& g, const TFonteDeCampos& f, const TChave& c) {
  const auto v = f.Texto(c);
  if (!v || v->isEmpty()) return;
  try {
    g.*M = Decodifica(*v);
  } catch (const dfe::EDFeException&) {
    if (f.DeINI()) f.Invalido(c, *v);
    throw;
  }
}

}  // namespace campos

template <typename G, std::size_t N>
void LeCampos(const TFonteDeCampos& fonte, const TCampo<G> (&tabela)[N], std::type_identity_t<G>& alvo) {
  for (const TCampo<G>& campo : tabela) campo.le(alvo, fonte, campo.chave);
}

using TPresenca = std::function<bool(const TFonteDeCampos&)>;

// The leading key of a list and how it ends the list (INI only).
struct TParada {
  TParada(const char* c) : chave(c) {}
  TParada(const char* c, TFimDaLista f) : chave(c), fim(f) {}
  const char* chave;
  TFimDaLista fim = TFimDaLista::FimOuVazio;
};
// Read when the key holds a value.
TPresenca Chave(const char* chave);

// The plan's two readers. Paths are the groups' paths under the event element.
class TLeitorDeGrupos {
 public:
  explicit TLeitorDeGrupos(TVersaoeSocial versao) : Versao(versao) {}
  virtual ~TLeitorDeGrupos() = default;

  // True when the group was read.
  virtual bool Grupo(const QString& secao, const char* caminho, const TPresenca& presenca,
                     const std::function<void(const TFonteDeCampos&)>& le) = 0;
  // How many items were read.
  virtual int Lista(const QString& secao, int largura, const char* caminho, TParada parada,
                    const std::function<void(const TFonteDeCampos&)>& le) = 0;

  template <typename G, std::size_t N>
  bool Grupo(const QString& secao, const char* caminho, const TPresenca& presenca, const TCampo<G> (&tabela)[N],
             std::type_identity_t<G>& alvo) {
    return Grupo(secao, caminho, presenca, [&](const TFonteDeCampos& f) { LeCampos(f, tabela, alvo); });
  }
  // Each item is a new one of `lista`.
  template <typename L, typename G, std::size_t N>
  int Lista(const QString& secao, int largura, const char* caminho, const TCampo<G> (&tabela)[N], L& lista) {
    return Lista(secao, largura, caminho, tabela[0].chave.chave,
                 [&](const TFonteDeCampos& f) { LeCampos(f, tabela, lista.Novo()); });
  }

  // The layout the reading follows: the settings' one.
  const TVersaoeSocial Versao;
  bool S1x() const { return Versao >= TVersaoeSocial::veS01_00_00; }
};

class TLeitorDeGruposINI final : public TLeitorDeGrupos {
 public:
  TLeitorDeGruposINI(TLeitorINI& leitor, TVersaoeSocial versao) : TLeitorDeGrupos(versao), m_leitor(leitor) {}
  bool Grupo(const QString& secao, const char* caminho, const TPresenca& presenca,
             const std::function<void(const TFonteDeCampos&)>& le) override;
  int Lista(const QString& secao, int largura, const char* caminho, TParada parada,
            const std::function<void(const TFonteDeCampos&)>& le) override;
  using TLeitorDeGrupos::Grupo;
  using TLeitorDeGrupos::Lista;

 private:
  TLeitorINI& m_leitor;
};

class TLeitorDeGruposXML final : public TLeitorDeGrupos {
 public:
  // `evento`: the event element; presence tests are not asked, the element's
  // being there decides.
  TLeitorDeGruposXML(const TElementoXml& evento, TVersaoeSocial versao)
      : TLeitorDeGrupos(versao), m_evento(evento) {}
  bool Grupo(const QString& secao, const char* caminho, const TPresenca& presenca,
             const std::function<void(const TFonteDeCampos&)>& le) override;
  int Lista(const QString& secao, int largura, const char* caminho, TParada parada,
            const std::function<void(const TFonteDeCampos&)>& le) override;
  using TLeitorDeGrupos::Grupo;
  using TLeitorDeGrupos::Lista;

 private:
  const TElementoXml& m_evento;
};
