#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <libxml/tree.h>

namespace dfe {

struct TResultadoDaValidacao {
  bool Valido = false;
  // libxml2's messages, one a fault, in document order.
  QStringList Mensagens;
  // Beside each message, the element it concerns as a path of local names
  // from the root, a repeated one with its position ("/eSocial/evtRemun/
  // dmDev[2]/..."); empty when the fault names no element.
  QStringList Caminhos;
};

// Checks a document against one of the government's schemas. Each schema is
// compiled once per process and kept; its includes and imports are read from
// beside it and never from the network.
class TValidadorDeEsquema {
 public:
  // `xml` in UTF-8. EDFeException "Arquivo de schema não encontrado: <caminho>"
  // when the schema is missing; a document that is not XML is an invalid
  // result, not an exception.
  static TResultadoDaValidacao Valida(const QByteArray& xml, const QString& xsd);
  // The same check of a document already read (LeXmlSeguro), for a caller
  // that reads it for other checks too. The document is not changed.
  static TResultadoDaValidacao Valida(xmlDoc* documento, const QString& xsd);
  // The same against the file `caminho` as LocalizaEsquema gave it, not
  // sought again: a batch checks one document a worker against one schema.
  static TResultadoDaValidacao ValidaNoEsquemaLocalizado(xmlDoc* documento, const QString& caminho);

  // The file a schema name stands for: the name itself, or else the one file of
  // its folder that differs from it only in letter case (some names are spelt
  // otherwise than the government's files, and Linux tells them apart).
  // Empty when there is none.
  static QString LocalizaEsquema(const QString& xsd);
};

}  // namespace dfe
