#include "esocial/dfe/XmlSeguro.h"

#include <mutex>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/xmlsec.h>

#include "esocial/dfe/DFeException.h"

namespace dfe {

namespace {

thread_local TColetorDeErrosXml* t_coletor = nullptr;

void ErroEstruturado(void*, xmlErrorPtr erro) {
  if (t_coletor == nullptr || erro == nullptr || erro->message == nullptr) return;
  t_coletor->Acrescenta(QString::fromUtf8(erro->message).trimmed());
}

void ErroGenerico(void*, const char*, ...) {}

void ErroDoXmlSec(const char*, int, const char*, const char* objeto, const char* assunto, int motivo,
                  const char* mensagem) {
  if (t_coletor == nullptr) return;
  QString texto;
  for (xmlSecSize i = 0; xmlSecErrorsGetMsg(i) != nullptr; ++i)
    if (xmlSecErrorsGetCode(i) == motivo) {
      texto = QString::fromUtf8(xmlSecErrorsGetMsg(i));
      break;
    }
  QStringList partes;
  if (objeto != nullptr) partes << QString::fromUtf8(objeto);
  if (assunto != nullptr) partes << QString::fromUtf8(assunto);
  if (!texto.isEmpty()) partes << texto;
  if (mensagem != nullptr && *mensagem != '\0') partes << QString::fromUtf8(mensagem);
  t_coletor->Acrescenta(QStringLiteral("xmlsec ") + QString::number(motivo) + QStringLiteral(": ") +
                        partes.join(QStringLiteral("; ")));
}

// A parse that meets a DOCTYPE stops there: its declarations are never read.
struct EstadoDaLeitura {
  bool temDoctype = false;
};

void SubconjuntoInterno(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* leitura = static_cast<xmlParserCtxtPtr>(contexto);
  static_cast<EstadoDaLeitura*>(leitura->_private)->temDoctype = true;
  xmlStopParser(leitura);
}

}  // namespace

TColetorDeErrosXml::TColetorDeErrosXml() : m_anterior(t_coletor) {
  IniciaBibliotecasXml();
  t_coletor = this;
  // libxml2 keeps its handlers per thread.
  xmlSetStructuredErrorFunc(nullptr, ErroEstruturado);
  xmlSetGenericErrorFunc(nullptr, ErroGenerico);
}

TColetorDeErrosXml::~TColetorDeErrosXml() { t_coletor = m_anterior; }

void TColetorDeErrosXml::Acrescenta(const QString& mensagem) {
  if (!mensagem.isEmpty()) m_mensagens << mensagem;
}

void IniciaBibliotecasXml() {
  static std::once_flag uma;
  std::call_once(uma, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
      throw EDFeException(QStringLiteral("Não foi possível iniciar a biblioteca de assinatura XML (xmlsec)."));
    // xmlSecInit puts back its own handler, which prints.
    xmlSecErrorsSetCallback(ErroDoXmlSec);
    // Certificate and signature value in one line each: a line break inside
    // them reaches some receivers as "&#13;".
    xmlSecBase64SetDefaultLineSize(1 << 20);
  });
}

DocumentoXml LeXmlSeguro(const QByteArray& xml, bool soLeitura) {
  TColetorDeErrosXml erros;
  xmlParserCtxtPtr leitura = xmlCreateMemoryParserCtxt(xml.constData(), static_cast<int>(xml.size()));
  if (leitura == nullptr) throw EDFeException(QStringLiteral("Documento XML vazio."));
  EstadoDaLeitura estado;
  leitura->_private = &estado;
  leitura->sax->internalSubset = SubconjuntoInterno;
  // A batch checks one document a worker: a text node that holds its text
  // spares an allocation to make it and one to free it.
  xmlCtxtUseOptions(leitura, XML_PARSE_NONET | XML_PARSE_NOWARNING | (soLeitura ? XML_PARSE_COMPACT : 0));
  xmlParseDocument(leitura);
  DocumentoXml documento(leitura->myDoc);
  const bool bemFormado = leitura->wellFormed != 0;
  leitura->myDoc = nullptr;
  xmlFreeParserCtxt(leitura);
  if (estado.temDoctype) throw EDFeException(QStringLiteral("Documento com DOCTYPE não é aceito."));
  if (!bemFormado || !documento || xmlDocGetRootElement(documento.get()) == nullptr)
    throw EDFeException(QStringLiteral("Documento XML mal formado: ") +
                        (erros.Mensagens().isEmpty() ? QStringLiteral("sem elemento raiz") : erros.Mensagens().first()));
  return documento;
}

}  // namespace dfe
