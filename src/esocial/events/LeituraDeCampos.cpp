/*
 * Supplies field values from an INI section or an XML element, and finds the groups and list items
 * that hold them. A reader locates a group, wraps it in a source and passes that to the callback,
 * whose field tables ask it for texts, numbers, dates and amounts. An answer of nullopt leaves the
 * field untouched. Sources refer to the reader or element without owning it and last only for the
 * callback, so a callback must not keep one.
 */
#include "esocial/events/LeituraDeCampos.h"

#include "esocial/framework/Leitor.h"
#include "esocial/framework/eSocialException.h"
#include "foundation/DataZero.h"

namespace {

QString Nome(const char* texto) { return texto != nullptr ? QString::fromLatin1(texto) : QString(); }

class TFonteINI final : public TFonteDeCampos {
 public:
  TFonteINI(const TLeitorINI& leitor, QString secao) : m_leitor(leitor), m_secao(std::move(secao)) {}

  std::optional<QString> Texto(const TChave& c) const override {
    return m_leitor.Texto(m_secao, Nome(c.chave), Nome(c.padrao));
  }
  std::optional<int> Inteiro(const TChave& c) const override {
    // A field without a default passes 0, since toInt of an empty text gives 0.
    return m_leitor.Inteiro(m_secao, Nome(c.chave), Nome(c.padrao).toInt());
  }
  // Dates and decimals pass on no default: a `padrao` in their table entry has no effect here.
  std::optional<QDate> Data(const TChave& c) const override { return m_leitor.Data(m_secao, Nome(c.chave)); }
  std::optional<TNumeroDecimal> Decimal(const TChave& c) const override {
    return m_leitor.Decimal(m_secao, Nome(c.chave));
  }
  [[noreturn]] void Invalido(const TChave& c, const QString& valor) const override {
    TLeitorINI::Invalido(m_secao, Nome(c.chave), valor);
  }
  bool DeINI() const override { return true; }

 private:
  const TLeitorINI& m_leitor;
  QString m_secao;
};

class TFonteXML final : public TFonteDeCampos {
 public:
  TFonteXML(const TElementoXml& grupo, QString caminho) : m_grupo(grupo), m_caminho(std::move(caminho)) {}

  std::optional<QString> Texto(const TChave& c) const override {
    const TElementoXml* e = Elemento(c);
    if (e == nullptr) return std::nullopt;
    return m_leitor.ConverteCampo(TTipoCampoXML::tcTexto, e->Conteudo(), Nome(c.chave)).toString();
  }
  std::optional<int> Inteiro(const TChave& c) const override {
    const std::optional<QString> texto = Texto(c);
    if (!texto) return std::nullopt;
    bool ok = false;
    const int numero = texto->toInt(&ok);
    // An element that is there must hold a whole number: "10a" or an empty text stops the reading,
    // while an absent element leaves the field alone.
    if (!ok) Invalido(c, *texto);
    return numero;
  }
  std::optional<QDate> Data(const TChave& c) const override {
    const TElementoXml* e = Elemento(c);
    if (e == nullptr) return std::nullopt;
    const QDate data = m_leitor.ConverteCampo(TTipoCampoXML::tcData, e->Conteudo(), Nome(c.chave)).toDate();
    // A zero date comes back as a null QDate, not as nullopt, so it clears the field instead of
    // keeping the earlier date.
    return EhDataZero(data) ? QDate() : data;
  }
  std::optional<TNumeroDecimal> Decimal(const TChave& c) const override {
    const std::optional<QString> texto = Texto(c);
    if (!texto) return std::nullopt;
    const std::optional<TNumeroDecimal> numero = TNumeroDecimal::DeTexto(texto->trimmed());
    if (!numero) Invalido(c, *texto);
    return numero;
  }
  [[noreturn]] void Invalido(const TChave& c, const QString& valor) const override {
    // For group ideEvento, key indRetif and value 9 the message ends in "ideEvento/indRetif=9".
    throw EeSocialException(QStringLiteral("XML: valor inválido em ") + m_caminho + QLatin1Char('/') + Nome(c.chave) +
                            QLatin1Char('=') + valor);
  }

 private:
  const TElementoXml* Elemento(const TChave& c) const {
    // The deeper path only locates the element; error messages still name the key.
    return m_grupo.Caminho(c.caminho != nullptr ? Nome(c.caminho) : Nome(c.chave));
  }

  const TElementoXml& m_grupo;
  QString m_caminho;
  TLeitor m_leitor;
};

}  // namespace

bool TFonteDeCampos::Preenchido(const char* chave) const {
  // The key is asked without a default, so a table's default cannot make a missing key look
  // filled. In XML it finds only an element whose path is the key itself.
  const std::optional<QString> valor = Texto(TChave{chave});
  return valor && !valor->isEmpty();
}

TPresenca Chave(const char* chave) {
  // Captures the pointer, not the text: `chave` must outlive the returned test, as a literal does.
  return [chave](const TFonteDeCampos& f) { return f.Preenchido(chave); };
}

bool TLeitorDeGruposINI::Grupo(const QString& secao, const char*, const TPresenca& presenca,
                               const std::function<void(const TFonteDeCampos&)>& le) {
  const TFonteINI fonte(m_leitor, secao);
  // An empty test means the group is read without asking whether its section exists; callers that
  // care must check first.
  if (presenca && !presenca(fonte)) return false;
  le(fonte);
  return true;
}

int TLeitorDeGruposINI::Lista(const QString& secao, int largura, const char*, TParada parada,
                              const std::function<void(const TFonteDeCampos&)>& le) {
  // The list reader names each item's section and decides where the list ends; each item gets a
  // fresh source over its own section.
  return m_leitor.LeLista(
      secao, largura, Nome(parada.chave), [&](const QString& secaoDoItem) { le(TFonteINI(m_leitor, secaoDoItem)); },
      parada.fim);
}

bool TLeitorDeGruposXML::Grupo(const QString&, const char* caminho, const TPresenca&,
                               const std::function<void(const TFonteDeCampos&)>& le) {
  const TElementoXml* grupo = m_evento.Caminho(Nome(caminho));
  if (grupo == nullptr) return false;
  le(TFonteXML(*grupo, Nome(caminho)));
  return true;
}

int TLeitorDeGruposXML::Lista(const QString&, int, const char* caminho, TParada,
                              const std::function<void(const TFonteDeCampos&)>& le) {
  int lidos = 0;
  for (const TElementoXml* item : m_evento.Todos(Nome(caminho))) {
    // Items share one path, so an error names the list but not which item failed.
    le(TFonteXML(*item, Nome(caminho)));
    ++lidos;
  }
  return lidos;
}
