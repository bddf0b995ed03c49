#include "esocial/dfe/ValidadorDeEsquema.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <memory>
#include <mutex>

#include <libxml/xmlschemas.h>

#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/XmlSeguro.h"

namespace dfe {

namespace {

struct LiberaEsquema {
  void operator()(xmlSchemaPtr esquema) const { xmlSchemaFree(esquema); }
};
using EsquemaPtr = std::unique_ptr<xmlSchema, LiberaEsquema>;

void Coleta(void* lista, xmlErrorPtr erro) {
  if (erro == nullptr || erro->message == nullptr) return;
  static_cast<QStringList*>(lista)->append(QString::fromUtf8(erro->message).trimmed());
}

QString NomeLocal(const xmlNode* no) { return QString::fromUtf8(reinterpret_cast<const char*>(no->name)); }

QString CaminhoDoNo(const xmlNode* no) {
  QStringList passos;
  for (; no != nullptr && no->type == XML_ELEMENT_NODE; no = no->parent) {
    const QString nome = NomeLocal(no);
    int posicao = 1;
    int iguais = 1;
    for (const xmlNode* irmao = no->prev; irmao != nullptr; irmao = irmao->prev)
      if (irmao->type == XML_ELEMENT_NODE && NomeLocal(irmao) == nome) ++posicao, ++iguais;
    for (const xmlNode* irmao = no->next; irmao != nullptr; irmao = irmao->next)
      if (irmao->type == XML_ELEMENT_NODE && NomeLocal(irmao) == nome) ++iguais;
    passos.prepend(iguais > 1 ? nome + QStringLiteral("[%1]").arg(posicao) : nome);
  }
  return passos.isEmpty() ? QString() : QLatin1Char('/') + passos.join(QLatin1Char('/'));
}

// The validation's faults with the element each concerns.
void ColetaComCaminho(void* resultado, xmlErrorPtr erro) {
  if (erro == nullptr || erro->message == nullptr) return;
  auto* r = static_cast<TResultadoDaValidacao*>(resultado);
  r->Mensagens.append(QString::fromUtf8(erro->message).trimmed());
  r->Caminhos.append(CaminhoDoNo(static_cast<const xmlNode*>(erro->node)));
}

// A compiled schema is only read by the validations, which may run on any
// thread; compiling is done once, under the lock.
std::mutex g_trava;
std::map<QString, EsquemaPtr>& Esquemas() {
  static std::map<QString, EsquemaPtr> esquemas;
  return esquemas;
}

xmlSchemaPtr EsquemaCompilado(const QString& caminho) {
  std::lock_guard trava(g_trava);
  auto& esquemas = Esquemas();
  if (const auto achado = esquemas.find(caminho); achado != esquemas.end()) return achado->second.get();

  TColetorDeErrosXml erros;
  QStringList mensagens;
  xmlSchemaParserCtxtPtr leitura = xmlSchemaNewParserCtxt(QFile::encodeName(caminho).constData());
  xmlSchemaSetParserStructuredErrors(leitura, Coleta, &mensagens);
  EsquemaPtr esquema(xmlSchemaParse(leitura));
  xmlSchemaFreeParserCtxt(leitura);
  if (!esquema) {
    mensagens << erros.Mensagens();
    throw EDFeException(QStringLiteral("Não foi possível ler o schema ") + caminho + QStringLiteral(": ") +
                        mensagens.join(QStringLiteral("; ")));
  }
  xmlSchemaPtr resultado = esquema.get();
  esquemas.emplace(caminho, std::move(esquema));
  return resultado;
}

struct LiberaValidacao {
  void operator()(xmlSchemaValidCtxtPtr validacao) const { xmlSchemaFreeValidCtxt(validacao); }
};

// One validation context per schema and thread, made once: libxml2 clears
// it after each document, and a batch validates one document a worker.
xmlSchemaValidCtxtPtr ContextoDaValidacao(xmlSchemaPtr esquema) {
  thread_local std::map<xmlSchemaPtr, std::unique_ptr<xmlSchemaValidCtxt, LiberaValidacao>> contextos;
  auto& contexto = contextos[esquema];
  if (!contexto) contexto.reset(xmlSchemaNewValidCtxt(esquema));
  return contexto.get();
}

}  // namespace

QString TValidadorDeEsquema::LocalizaEsquema(const QString& xsd) {
  const QFileInfo info(xsd);
  if (info.isFile()) return info.absoluteFilePath();
  const QDir pasta = info.absoluteDir();
  if (!pasta.exists()) return QString();
  for (const QString& nome : pasta.entryList(QDir::Files))
    if (nome.compare(info.fileName(), Qt::CaseInsensitive) == 0) return pasta.absoluteFilePath(nome);
  return QString();
}

TResultadoDaValidacao TValidadorDeEsquema::Valida(const QByteArray& xml, const QString& xsd) {
  // The schema is looked for before the document is read: a missing one is
  // told whatever the document holds.
  const QString caminho = LocalizaEsquema(xsd);
  if (caminho.isEmpty()) throw EDFeException(QStringLiteral("Arquivo de schema não encontrado: ") + xsd);
  EsquemaCompilado(caminho);

  DocumentoXml documento;
  try {
    documento = LeXmlSeguro(xml);
  } catch (const EDFeException& erro) {
    TResultadoDaValidacao resultado;
    resultado.Mensagens << erro.Texto();
    resultado.Caminhos << QString();
    return resultado;
  }
  return Valida(documento.get(), caminho);
}

TResultadoDaValidacao TValidadorDeEsquema::Valida(xmlDoc* documento, const QString& xsd) {
  const QString caminho = LocalizaEsquema(xsd);
  if (caminho.isEmpty()) throw EDFeException(QStringLiteral("Arquivo de schema não encontrado: ") + xsd);
  return ValidaNoEsquemaLocalizado(documento, caminho);
}

TResultadoDaValidacao TValidadorDeEsquema::ValidaNoEsquemaLocalizado(xmlDoc* documento, const QString& caminho) {
  xmlSchemaPtr esquema = EsquemaCompilado(caminho);

  TResultadoDaValidacao resultado;
  TColetorDeErrosXml erros;
  xmlSchemaValidCtxtPtr validacao = ContextoDaValidacao(esquema);
  xmlSchemaSetValidStructuredErrors(validacao, ColetaComCaminho, &resultado);
  const int situacao = xmlSchemaValidateDoc(validacao, documento);
  // The context outlives this result: it must not keep pointing at it.
  xmlSchemaSetValidStructuredErrors(validacao, nullptr, nullptr);
  resultado.Valido = situacao == 0;
  if (!resultado.Valido && resultado.Mensagens.isEmpty()) {
    resultado.Mensagens << (erros.Mensagens().isEmpty() ? QStringLiteral("Documento não confere com o schema.")
                                                        : erros.Mensagens().join(QStringLiteral("; ")));
    resultado.Caminhos << QString();
  }
  return resultado;
}

}  // namespace dfe
