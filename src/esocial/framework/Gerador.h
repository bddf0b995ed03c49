#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "esocial/framework/GeradorOpcoes.h"
#include "esocial/framework/TipoCampoXML.h"

// The zero date, 30/12/1899, is how every event says "no date".
bool DataVazia(int ano, int mes, int dia);

// Writes one XML document, group by group and element by element, in the order
// its owner calls it. Bad data never stops it: each fault of presence, size or
// content becomes a line of ListaDeAlertas and the element is written anyway,
// so the user sees every fault of an event at once.
//
// The text stays Unicode here; it becomes UTF-8 once, where it leaves.
class TGerador {
 public:
  // The document so far; the owner clears it before writing the next one.
  QString ArquivoFormatoXML;
  // Never cleared by the writer.
  QStringList ListaDeAlertas;
  TGeradorOpcoes Opcoes;

  // The open groups as "<tag>", outermost first; only alerts use it.
  const QString& CaminhoDeGrupos() const { return m_caminhoDeGrupos; }

  // Opens a group, or closes it when the text begins with "/". The text may
  // carry attributes after the name. `contaNivel` false leaves the indentation
  // alone (the XML declaration).
  void EscreveGrupo(const QString& tag, const QString& id = QString(), bool contaNivel = true);

  // One element. `valor` may be a text, a number, a date, a date-time, a time,
  // a Boolean, Moeda or TNumeroDecimal; a text given to a number kind is read with either
  // decimal separator. `ocorrencia` 1 always writes the element (in the short
  // empty form when empty); 0 writes it only when not empty; below 0 nothing.
  void EscreveCampo(TTipoCampoXML tipo, const QString& id, const QString& tag, qint16 minimo, qint16 maximo,
                    qint16 ocorrencia, const QVariant& valor, const QString& descricao = QString(),
                    bool trataTexto = true, const QString& atributo = QString());

  // One line of FormatoAlerta, only when the message is not blank.
  void AdicionaAlerta(const QString& id, const QString& tag, const QString& descricao, const QString& mensagem);
  void AcrescentaXML(const QString& texto) { ArquivoFormatoXML += texto; }
  // An attribute value as the options treat element text (accents, forbidden
  // characters), escaped for double quotes.
  QString TrataAtributo(const QString& texto) const;

 private:
  struct TCampoFormatado;
  TCampoFormatado Formata(TTipoCampoXML tipo, qint16 minimo, qint16 ocorrencia, const QVariant& valor) const;
  QString TrataTexto(const QString& texto) const;
  void AcrescentaIdentacao();

  QString m_caminhoDeGrupos;
};
