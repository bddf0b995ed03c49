#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "foundation/NumeroDecimal.h"

namespace dfe {

// An INI text held in memory: event INI input, the settings of the component
// and the service address list. Section and key names are matched without
// regard to case and keep the order in which they first appeared. Values may
// carry "\xHH" escapes (a byte in hexadecimal; bytes are UTF-8), so a value can
// hold what an INI line cannot: the writers escape line breaks, other control
// characters and the backslash itself, and a text written is read back equal.
//
// Reading and lookups take time in proportion to the text: sections and keys
// are found through indexes, never by walking the ones before. A text or file
// above kTamanhoMaximo is refused before it is read ("O arquivo INI <nome> tem
// N bytes; o limite é 4 MB (4194304 bytes)."), and a termination signal stops
// a long reading as it stops the other work (ETerminoPorSinal).
class TIniEmMemoria {
 public:
  // Far above any event, settings or address list: what is larger is a
  // mistake, and would only hold the tools up.
  static constexpr qint64 kTamanhoMaximo = 4 * 1024 * 1024;
  // Raises EDFeException with the text above when `tamanho` (bytes) passes
  // the limit; `origem` names the file or the text.
  static void ExigeTamanho(qint64 tamanho, const QString& origem);

  TIniEmMemoria() = default;
  // See Carrega.
  explicit TIniEmMemoria(const QString& textoOuArquivo);

  // A text holding "[", "]" and "=" is the INI itself; otherwise a name of at
  // most 254 characters is the file to read (UTF-8). Raises EDFeException
  // "Arquivo: <nome> não encontrado." or "String INI informada não é válida.".
  void Carrega(const QString& textoOuArquivo);
  void CarregaTexto(const QString& texto);
  // The file must exist (raises "Arquivo: <nome> não encontrado.").
  void CarregaArquivo(const QString& arquivo);

  bool SecaoExiste(const QString& secao) const;
  bool ChaveExiste(const QString& secao, const QString& chave) const;
  QStringList Secoes() const;
  QStringList Chaves(const QString& secao) const;

  QString LeTexto(const QString& secao, const QString& chave, const QString& padrao = QString()) const;
  // A text that is no whole number gives the default.
  qint64 LeInteiro(const QString& secao, const QString& chave, qint64 padrao = 0) const;
  // "." or "," as decimal separator; a text that is no number gives the default.
  TNumeroDecimal LeDecimal(const QString& secao, const QString& chave,
                           const TNumeroDecimal& padrao = TNumeroDecimal()) const;
  // "dd/mm/yyyy"; "0" or an empty value is the zero date (no date); a text
  // that is no date gives the default.
  QDate LeData(const QString& secao, const QString& chave, const QDate& padrao = QDate()) const;
  // 1/0, true/false, S/N, sim/não, yes/no; anything else gives the default.
  bool LeBooleano(const QString& secao, const QString& chave, bool padrao = false) const;

  void EscreveTexto(const QString& secao, const QString& chave, const QString& valor);
  void EscreveInteiro(const QString& secao, const QString& chave, qint64 valor);
  void EscreveDecimal(const QString& secao, const QString& chave, const TNumeroDecimal& valor);
  void EscreveData(const QString& secao, const QString& chave, const QDate& valor);
  // Written as 1 or 0.
  void EscreveBooleano(const QString& secao, const QString& chave, bool valor);

  void ApagaChave(const QString& secao, const QString& chave);
  void ApagaSecao(const QString& secao);
  void Limpa();

  // The whole INI, LF line ends, a blank line between sections.
  QString Texto() const;
  // Writes Texto() in UTF-8 through a temporary name and a rename, at mode
  // 0600: settings hold protected secrets and paths of the employer.
  void GravaArquivo(const QString& arquivo) const;

  static QString Escapa(const QString& valor);
  static QString Desescapa(const QString& valor);

 private:
  struct TChave {
    QString nome;
    QString valor;
  };
  struct TSecao {
    QString nome;
    QList<TChave> chaves;
  };

  qsizetype PosicaoDaSecao(const QString& nome) const;
  qsizetype SecaoParaEscrever(const QString& nome);
  const QString* Valor(const QString& secao, const QString& chave) const;
  // Adds the key to section `secao` unless it is there already; false then.
  bool AcrescentaChave(qsizetype secao, const QString& chave, const QString& valor);
  void Indexa();

  QList<TSecao> m_secoes;
  // Names case-folded: a section's place, and a key's place in its section.
  // One index for all the keys: a text of many small sections must not pay
  // for an index each.
  QHash<QString, qsizetype> m_indiceDasSecoes;
  QHash<std::pair<qsizetype, QString>, qsizetype> m_indiceDasChaves;
};

}  // namespace dfe
