/*
 * Runs one component's four event containers as a unit: building, signing, validating, saving and
 * loading all loop over the same array in slot order. Loading a file decodes its text, splits XML
 * into event documents or takes an INI text whole, and offers each to the containers until one
 * accepts it. If an exception interrupts the load, every container is taken back to the counts
 * noted beforehand. Saving writes one file per event and records it in m_gerados, whose entries
 * may point at events the containers hold.
 */
#include "esocial/framework/Eventos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include "esocial/dfe/IniEmMemoria.h"
#include "esocial/dfe/Relogio.h"
#include "esocial/dfe/TextosDFe.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "esocial/framework/eSocialException.h"
#include "foundation/Cp1252.h"

namespace {

using T = TTipoEvento;

// The types whose generated entry keeps the event: their callers read the
// event back after saving.
bool GuardaOEvento(TTipoEvento tipo) {
  static const QList<TTipoEvento> tipos = {T::teS1000, T::teS1005, T::teS1010, T::teS1020, T::teS1030,
                                           T::teS1050, T::teS2190, T::teS2200, T::teS2298, T::teS2299,
                                           T::teS2300, T::teS2399, T::teS1200, T::teS1210};
  return tipos.contains(tipo);
}

// A file of events is UTF-8; one that is not comes from a Windows program.
QString TextoDoArquivo(QByteArray bytes) {
  // The byte order mark goes first so that it cannot end up in the text. A Windows "não" has byte
  // E3 followed by "o", which is no valid UTF-8 sequence, so the decoder reports an error and the
  // bytes are decoded again as code page 1252.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString texto = utf8.decode(bytes);
  return utf8.hasError() ? DeCp1252(bytes) : texto;
}

QRegularExpression Marca(const QString& padrao) {
  return QRegularExpression(padrao, QRegularExpression::CaseInsensitiveOption);
}

// The content of the first element `nome` (any prefix, any letter case) from
// `de` on; empty when there is none.
QString ConteudoDoElemento(const QString& texto, const QString& nome) {
  // The name must be followed by a space or ">", so a search for "evento" does not stop at
  // "eventos". The content ends at the first closing tag of that name after the opening one.
  const QRegularExpressionMatch abre =
      Marca(QStringLiteral("<(?:\\w+:)?") + nome + QStringLiteral("(?:\\s[^>]*)?>")).match(texto);
  if (!abre.hasMatch()) return QString();
  const QRegularExpressionMatch fecha =
      Marca(QStringLiteral("</(?:\\w+:)?") + nome + QStringLiteral("\\s*>")).match(texto, abre.capturedEnd());
  if (!fecha.hasMatch()) return QString();
  return texto.mid(abre.capturedEnd(), fecha.capturedStart() - abre.capturedEnd());
}

}  // namespace

TEventos::TEventos(TComponenteeSocial* componente) : m_componente(componente) {
  // The enumerator's value is the slot in m_containers, and the accessors Iniciais() to
  // Periodicos() read slots 0 to 3 directly. Reordering the enumeration would make them return the
  // wrong container.
  for (const TContainerDeEventos container : {TContainerDeEventos::Iniciais, TContainerDeEventos::Tabelas,
                                              TContainerDeEventos::NaoPeriodicos, TContainerDeEventos::Periodicos})
    m_containers[static_cast<std::size_t>(container)] = CriaContainerDeEventos(container, componente);
}

TEventos::~TEventos() = default;

qsizetype TEventos::Count() const {
  qsizetype total = 0;
  for (const auto& container : m_containers) total += container->Count();
  return total;
}

QList<TEventoNoContainer> TEventos::Todos() const {
  QList<TEventoNoContainer> todos;
  for (const auto& container : m_containers) todos += container->Eventos();
  return todos;
}

void TEventos::Limpa() {
  // Entries of m_gerados can hold bare pointers to events in these containers, so both are emptied
  // together.
  for (auto& container : m_containers) container->Limpa();
  m_gerados.Limpa();
}

void TEventos::GeraXMLs() {
  for (auto& container : m_containers) container->GeraXMLs();
}

void TEventos::Assina() {
  for (auto& container : m_containers) container->Assina();
}

void TEventos::Valida() {
  for (auto& container : m_containers) container->Valida();
}

void TEventos::Refaz() {
  for (auto& container : m_containers) container->Refaz();
}

void TEventos::Gera(bool assinaEValida) {
  // The order matters: the signature covers the XML just built, and validation comes last, on the
  // signed event.
  GeraXMLs();
  if (!assinaEValida) return;
  Assina();
  Valida();
}

void TEventos::Salva() {
  // The list describes the latest save alone. If writing a file throws, it keeps the entries of
  // the events already written.
  m_gerados.Limpa();
  TConfiguracoeseSocial& configuracoes = m_componente->Configuracoes();
  // The folder is worked out once, so a save that runs past midnight still puts all its files
  // under one date.
  const QDir pasta(
      configuracoes.Arquivos().MontaPatheSocial(configuracoes.Geral().IdEmpregador, dfe::AgoraLocal().date()));
  for (auto& container : m_containers) {
    for (const TEventoNoContainer& evento : container->Eventos()) {
      const QString digitos = dfe::SomenteDigitos(evento.Evento->Id);
      // With an Id whose digits are 123, an S-1000 at position 0 is saved as 123-S-1000-0.xml. The
      // position keeps apart events of one type whose Ids have the same digits.
      const QString nome = pasta.filePath(digitos + QLatin1Char('-') + TipoEventoToStr(evento.TipoEvento) +
                                          QLatin1Char('-') + QString::number(evento.Posicao));
      evento.Evento->SalvaEmArquivo(nome + QStringLiteral(".xml"));
      TGeradosCollectionItem& gerado = m_gerados.Novo();
      gerado.TipoEvento = evento.TipoEvento;
      gerado.NomeArquivo = nome;
      gerado.XML = evento.Evento->XML();
      gerado.IdEvento = digitos;
      // Borrowed pointer: the container keeps the event, so it must not be used after the
      // containers are cleared.
      gerado.Evento = GuardaOEvento(evento.TipoEvento) ? evento.Evento : nullptr;
      container->Salvou(evento, nome);
    }
  }
}

QStringList TEventos::DocumentosDoTexto(const QString& texto) {
  QStringList documentos;
  if (texto.contains(Marca(QStringLiteral("<(?:\\w+:)?envioLoteEventos[\\s>]")))) {
    // A batch: only what stands inside its eventos counts.
    const QString eventos =
        ConteudoDoElemento(ConteudoDoElemento(texto, QStringLiteral("envioLoteEventos")), QStringLiteral("eventos"));
    static const QRegularExpression kAbreEvento = Marca(QStringLiteral("<(?:\\w+:)?evento[\\s>]"));
    static const QRegularExpression kFechaEvento = Marca(QStringLiteral("</(?:\\w+:)?evento\\s*>"));
    static const QRegularExpression kAbreDocumento = Marca(QStringLiteral("<(?:\\w+:)?eSocial[\\s>]"));
    static const QRegularExpression kFechaDocumento = Marca(QStringLiteral("</(?:\\w+:)?eSocial\\s*>"));
    qsizetype posicao = 0;
    for (;;) {
      // Each turn takes one evento element and resumes after its closing tag. An opening tag with
      // no closing tag ends the loop, keeping the documents found so far.
      const QRegularExpressionMatch abre = kAbreEvento.match(eventos, posicao);
      if (!abre.hasMatch()) break;
      const QRegularExpressionMatch fecha = kFechaEvento.match(eventos, abre.capturedEnd());
      if (!fecha.hasMatch()) break;
      const QString evento = eventos.mid(abre.capturedStart(), fecha.capturedEnd() - abre.capturedStart());
      posicao = fecha.capturedEnd();
      const QRegularExpressionMatch inicio = kAbreDocumento.match(evento);
      // The last closing eSocial tag is used, so an inner one does not cut the document short.
      // With no closing tag fim stays -1, the test below fails and this evento is skipped.
      qsizetype fim = -1;
      for (QRegularExpressionMatchIterator i = kFechaDocumento.globalMatch(evento); i.hasNext();)
        fim = i.next().capturedEnd();
      if (inicio.hasMatch() && fim > inicio.capturedStart())
        documentos << evento.mid(inicio.capturedStart(), fim - inicio.capturedStart());
    }
    return documentos;
  }
  const QLatin1String fim("</eSocial>");
  QString resto = texto;
  // Outside a batch the split is on the exact text "</eSocial>", without prefix or other letter
  // case. Each piece keeps its closing tag, and whatever follows the last one is dropped.
  for (qsizetype posicao = resto.indexOf(fim); posicao >= 0; posicao = resto.indexOf(fim)) {
    documentos << resto.left(posicao + fim.size()).trimmed();
    resto = resto.mid(posicao + fim.size()).trimmed();
  }
  return documentos;
}

int TEventos::CarregaDocumento(const QString& documento) {
  // The first container that accepts the document ends the search, so it is counted once. Zero
  // means no container knew it, which Carrega treats as an error only if nothing else in the file
  // was recognised.
  for (auto& container : m_containers)
    if (container->CarregaXML(documento)) return 1;
  return 0;
}

int TEventos::Carrega(const QString& arquivo, bool xml) {
  QFile entrada(arquivo);
  if (!QFileInfo(arquivo).isFile())
    throw EeSocialException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado."));
  if (!entrada.open(QIODevice::ReadOnly))
    throw EeSocialException(QStringLiteral("Não foi possível ler o arquivo ") + arquivo + QLatin1Char('.'));
  // Refused before it is read: the text would be refused anyway.
  if (!xml) dfe::TIniEmMemoria::ExigeTamanho(entrada.size(), arquivo);
  const QString texto = TextoDoArquivo(entrada.readAll());
  // The counts before this file, handed to VoltaPara on failure so that events loaded earlier stay
  // in place.
  std::array<std::vector<qsizetype>, 4> antes;
  for (std::size_t i = 0; i < m_containers.size(); ++i) antes[i] = m_containers[i]->Quantidades();
  int quantos = 0;
  try {
    if (xml) {
      // Of three documents with one unknown, the result is 2 and no error is raised.
      for (const QString& documento : DocumentosDoTexto(texto)) quantos += CarregaDocumento(documento);
    } else {
      quantos = CarregaTextoINI(texto) ? 1 : 0;
    }
  } catch (...) {
    // One document refused: none of the file is sent, as the user was told.
    for (std::size_t i = 0; i < m_containers.size(); ++i) m_containers[i]->VoltaPara(antes[i]);
    throw;
  }
  if (quantos == 0)
    throw EeSocialException(QStringLiteral("Nenhum evento reconhecido no arquivo ") + arquivo + QLatin1Char('.'));
  return quantos;
}

bool TEventos::CarregaTextoINI(const QString& texto) {
  // A cheap test that the text could be an INI at all: it needs a bracket pair and an equals sign
  // somewhere. Whether it describes a known event is left to the containers.
  if (!texto.contains(QLatin1Char('[')) || !texto.contains(QLatin1Char(']')) || !texto.contains(QLatin1Char('=')))
    throw EeSocialException(QStringLiteral("String INI informada não é válida."));
  // An INI text holds one event, which the container of its type reads.
  for (auto& container : m_containers)
    if (container->CarregaINI(texto)) return true;
  return false;
}

bool TEventos::CarregaArquivo(const QString& arquivo, bool xml, int* quantos) {
  const int carregados = Carrega(arquivo, xml);
  // Salva goes through every container, so events from earlier loads are written again along with
  // the new ones. The caller's count is already set by then, even if saving throws.
  if (quantos != nullptr) *quantos = carregados;
  // Once, after the whole file: every loaded event is saved one time.
  if (m_componente->Configuracoes().Arquivos().Salvar) Salva();
  return Count() > 0;
}

bool TEventos::CarregaArquivoINI(const QString& arquivo, int* quantos) {
  return CarregaArquivo(arquivo, false, quantos);
}
