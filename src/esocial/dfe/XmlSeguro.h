#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>

#include <libxml/tree.h>

namespace dfe {

struct LiberaDocumentoXml {
  void operator()(xmlDoc* documento) const { xmlFreeDoc(documento); }
};
using DocumentoXml = std::unique_ptr<xmlDoc, LiberaDocumentoXml>;

// libxml2 and xmlsec with OpenSSL, set up once for the process: nothing is
// ever fetched from the network, and their faults are collected by the caller
// instead of being printed.
void IniciaBibliotecasXml();

// An event document from its UTF-8 bytes, read the safe way: no network, no
// DTD loaded, no entity replaced; a document with a DOCTYPE is refused, since
// documents come from files a user chose. EDFeException when it is not one.
// `soLeitura`: the tree is only read (checked, never changed nor written),
// and its short texts are kept inside their nodes.
DocumentoXml LeXmlSeguro(const QByteArray& xml, bool soLeitura = false);

// The faults libxml2 and xmlsec reported on this thread while it lives.
class TColetorDeErrosXml {
 public:
  TColetorDeErrosXml();
  ~TColetorDeErrosXml();
  TColetorDeErrosXml(const TColetorDeErrosXml&) = delete;
  TColetorDeErrosXml& operator=(const TColetorDeErrosXml&) = delete;
  const QStringList& Mensagens() const { return m_mensagens; }
  void Acrescenta(const QString& mensagem);

 private:
  QStringList m_mensagens;
  TColetorDeErrosXml* m_anterior;
};

}  // namespace dfe
