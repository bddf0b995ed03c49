#include "esocial/framework/eSocialEvento.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <mutex>

#include "esocial/dfe/AssinadorXml.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/Relogio.h"
#include "esocial/dfe/TextosDFe.h"
#include "esocial/dfe/ValidadorDeEsquema.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/InscricaoNoEvento.h"
#include "esocial/framework/Leitor.h"
#include "esocial/framework/MatrizEventoseSocial.h"
#include "esocial/framework/RegrasDoLeiaute.h"
#include "esocial/framework/eSocialException.h"

namespace {

// The identifiers this process made: two events of one employer in one second
// must never share one, or the government files the second as a repeat.
std::mutex g_trava;
QSet<QString>& IdsFeitos() {
  static QSet<QString> feitos;
  return feitos;
}

constexpr int kSequenciais = 100000;

// The Id attribute of the event element, as the reader finds it.
QString IdDoDocumento(const QString& xml, const QString& elemento) {
  TLeitor leitor;
  leitor.Grupo = xml;
  return leitor.LeAtributo(QStringLiteral("Id"), elemento);
}

// The moment as the Id writes it. A batch makes many Ids in one second,
// and formatting it was most of an Id's cost.
QString MomentoDoId(const QDateTime& momento) {
  if (!momento.isValid()) return momento.toString(QStringLiteral("yyyyMMddHHmmss"));
  thread_local QDate dia;
  thread_local int segundo = -1;
  thread_local QString texto;
  const QDate d = momento.date();
  const int s = momento.time().msecsSinceStartOfDay() / 1000;
  if (d != dia || s != segundo) {
    texto = momento.toString(QStringLiteral("yyyyMMddHHmmss"));
    dia = d;
    segundo = s;
  }
  return texto;
}

}  // namespace

TeSocialEvento::TeSocialEvento(TComponenteeSocial* componente) : m_componente(componente) {
  if (componente == nullptr)
    throw dfe::EDFeException(QStringLiteral("Parâmetro AComponenteeSocial precisa ser do tipo TComponenteeSocial."));
}

TeSocialEvento::~TeSocialEvento() = default;

void TeSocialEvento::SetXML(const QString& xml) {
  m_xml = xml;
  m_situacao = TSituacao::Nova;
}

TVersaoeSocial TeSocialEvento::VersaoDaConfiguracao() const { return m_componente->Configuracoes().Geral().VersaoDF; }

bool TeSocialEvento::GeraXML() {
  const TGeralConfeSocial& geral = m_componente->Configuracoes().Geral();
  VersaoDF = geral.VersaoDF;
  Gerador.Opcoes.FormatoAlerta = geral.FormatoAlerta;
  Gerador.Opcoes.RetirarAcentos = geral.RetirarAcentos;
  Gerador.Opcoes.RetirarEspacos = geral.RetirarEspacos;
  Gerador.Opcoes.IdentarXML = geral.IdentarXML;
  return false;
}

QString TeSocialEvento::GeraId(const QString& inscricao, int sequencial, const QDateTime& momento) {
  const qsizetype digitos = dfe::SomenteDigitos(inscricao).size();
  return GeraId(digitos == 8 || digitos == 14 ? tpTpInsc::v1 : tpTpInsc::v2, inscricao, sequencial, momento);
}

QString TeSocialEvento::GeraId(tpTpInsc tpInsc, const QString& inscricao, int sequencial, const QDateTime& momento) {
  if (Id.size() == 36) return Id;
  const QString prefixo = QStringLiteral("ID") +
                          InscricaoDoId(tpInsc, inscricao, m_componente->Configuracoes().Geral().TipoEmpregador) +
                          MomentoDoId(momento);
  // A longer sequence keeps its first five digits.
  const int pedido = sequencial != 0 ? dfe::PoeZeros(qAbs(static_cast<qint64>(sequencial)), 5).toInt()
                                     : static_cast<int>(QRandomGenerator::global()->bounded(kSequenciais - 1));
  std::lock_guard trava(g_trava);
  for (int i = 0; i < kSequenciais; ++i) {
    const QString id = prefixo + dfe::PoeZeros((pedido + i) % kSequenciais, 5);
    if (IdsFeitos().contains(id)) continue;
    IdsFeitos().insert(id);
    return id;
  }
  throw EeSocialException(QStringLiteral("Nenhum identificador livre para ") + inscricao + QStringLiteral(" em ") +
                          momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char('.'));
}

void TeSocialEvento::GeraCabecalho(const QString& elemento) {
  const QString espaco = NameSpaceBaseeSocial() + QStringLiteral("/schema/evt/") + elemento + QLatin1Char('/') +
                         VersaoeSocialToStr(VersaoDF);
  Gerador.EscreveGrupo(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
  Gerador.EscreveGrupo(QStringLiteral("eSocial xmlns=\"") + espaco + QLatin1Char('"'));
}

void TeSocialEvento::GeraRodape() { Gerador.EscreveGrupo(QStringLiteral("/eSocial")); }

bool TeSocialEvento::MontaXML(const QString& elemento, const TIdeEmpregador& ideEmpregador,
                              const std::function<void()>& ideEvento, const std::function<void()>& grupos,
                              const std::function<void()>& dentroDoEmpregador) {
  try {
    TeSocialEvento::GeraXML();
    VersaoDF = VersaoDaConfiguracao();
    // Each build starts from an empty document and no alerts of the last one.
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ListaDeAlertas.clear();
    Gerador.Opcoes.NivelIdentacao = 0;
    Id = GeraId(ideEmpregador.tpInsc, ideEmpregador.nrInsc, Sequencial, dfe::AgoraLocal());
    GeraCabecalho(elemento);
    Gerador.EscreveGrupo(elemento + QStringLiteral(" Id=\"") + Id + QLatin1Char('"'));
    if (ideEvento) ideEvento();
    GeraIdeEmpregador(ideEmpregador, dentroDoEmpregador);
    if (grupos) grupos();
    Gerador.EscreveGrupo(QLatin1Char('/') + elemento);
    GeraRodape();
    SetXML(Gerador.ArquivoFormatoXML);
  } catch (const dfe::EDFeException& erro) {
    throw dfe::EDFeException(QStringLiteral("ID: ") + Id + QStringLiteral("\r\n ") + erro.Texto());
  }
  return !m_xml.isEmpty();
}

QString TeSocialEvento::Assina(const QString& xml, const QString& elemento) {
  const dfe::TBibliotecasSSL& bibliotecas = m_componente->Configuracoes().Geral().Bibliotecas();
  if (bibliotecas.SSLCryptLib != dfe::TSSLCryptLib::cryOpenSSL &&
      bibliotecas.SSLCryptLib != dfe::TSSLCryptLib::cryWinCrypt)
    throw EeSocialException(QStringLiteral(
        "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib."));
  if (bibliotecas.SSLXmlSignLib != dfe::TSSLXmlSignLib::xsXmlSec &&
      bibliotecas.SSLXmlSignLib != dfe::TSSLXmlSignLib::xsLibXml2)
    throw EeSocialException(QStringLiteral(
        "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib."));
  // The text becomes UTF-8 here, once; the signed bytes come back as they are.
  XMLAssinado = QString::fromUtf8(m_componente->Assina(xml.toUtf8(), elemento, QStringLiteral("eSocial")));
  QString assinado = XMLAssinado;
  assinado.remove(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"));
  assinado.remove(QStringLiteral("<?xml version=\"1.0\"?>"));
  return assinado;
}

void TeSocialEvento::ConfereRegrasDoLeiaute() const {
  const TVersaoeSocial versao = VersaoDaConfiguracao();
  bool ok = false;
  const QString elemento = TipoEventoToNomeEvento(TipoEventoDoXml(ok, m_xml, versao), versao);
  ExigeRegrasDoLeiaute(m_xml.toUtf8(), versao, IdDoDocumento(m_xml, elemento),
                       TDadosDasRegras{m_componente->Configuracoes().Geral().ClassTrib, {}});
}

void TeSocialEvento::AssinaEValida(const QString& xml) {
  SetXML(xml);
  const TVersaoeSocial versao = VersaoDaConfiguracao();
  bool ok = false;
  const TTipoEvento tipo = TipoEventoDoXml(ok, m_xml, versao);
  const QString elemento = TipoEventoToNomeEvento(tipo, versao);
  if (elemento.isEmpty())
    throw EeSocialException(QStringLiteral("Evento não identificado no documento para o leiaute ") +
                            VersaoeSocialToStr(versao) + QStringLiteral(" (o elemento do evento leva o atributo Id)."));
  if (m_xml.contains(QLatin1String("<signature"), Qt::CaseInsensitive)) {
    // Signed elsewhere: kept as it is, never signed twice; its Id is its own.
    Id = IdDoDocumento(m_xml, elemento);
    XMLAssinado = m_xml;
    m_situacao = TSituacao::CarregadoAssinado;
    return;
  }
  // The layout's own rules are checked on the text about to be signed: a
  // document that breaks one is never signed.
  ConfereRegrasDoLeiaute();
  const QString assinado = Assina(m_xml, elemento);
  m_xml = assinado;
  m_situacao = TSituacao::Assinado;
  Id = IdDoDocumento(m_xml, elemento);
  // The signature adds no Id attribute: the type read before signing stands.
  Valida(TipoEventoToSchemaeSocial(tipo, versao));
}

void TeSocialEvento::CarregaSemAssinar(const QString& xml) {
  if (m_xml.isEmpty() || xml != m_xml) SetXML(xml);
  const TVersaoeSocial versao = VersaoDaConfiguracao();
  bool ok = false;
  const QString elemento = TipoEventoToNomeEvento(TipoEventoDoXml(ok, m_xml, versao), versao);
  Id = IdDoDocumento(m_xml, elemento);
  if (m_xml.contains(QLatin1String("<signature"), Qt::CaseInsensitive)) {
    XMLAssinado = m_xml;
    m_situacao = TSituacao::CarregadoAssinado;
  }
}

void TeSocialEvento::Valida(TeSocialSchema schema) {
  if (XMLAssinado.isEmpty())
    throw EeSocialException(QStringLiteral("Evento ") + Id + QStringLiteral(" não está assinado."));
  const TVersaoeSocial versao = VersaoDaConfiguracao();
  const QString nome = SchemaeSocialToStr(schema) + QLatin1Char('-') + VersaoeSocialToStr(versao);
  const QString arquivo =
      QDir(m_componente->Configuracoes().Arquivos().PastaDosSchemas(versao)).filePath(nome + QStringLiteral(".xsd"));
  const dfe::TResultadoDaValidacao resultado = dfe::TValidadorDeEsquema::Valida(XMLAssinado.toUtf8(), arquivo);
  if (resultado.Valido) {
    if (m_situacao == TSituacao::Assinado || m_situacao == TSituacao::CarregadoAssinado)
      m_situacao = TSituacao::Validado;
    return;
  }
  ErroValidacao = QStringLiteral("Falha na validação dos dados do evento: ") + nome + QStringLiteral("\r\n");
  ErroValidacaoCompleto = ErroValidacao + QStringLiteral("\r\n") + resultado.Mensagens.join(QStringLiteral("\r\n"));
  throw EeSocialException(m_componente->Configuracoes().Geral().ExibirErroSchema ? ErroValidacaoCompleto
                                                                                 : ErroValidacao);
}

QByteArray TeSocialEvento::TextoDoArquivo() const {
  QString texto = m_xml;
  texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  while (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
  texto.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return (texto + QStringLiteral("\r\n")).toUtf8();
}

QString TeSocialEvento::SalvaEmArquivo(const QString& arquivo) const {
  const QFileInfo informacao(arquivo);
  const QString caminho = QDir(informacao.path()).filePath(informacao.completeBaseName() + QStringLiteral(".xml"));
  dfe::TDFeComponente::GravaArquivoEscolhido(caminho, TextoDoArquivo());
  return caminho;
}

TTipoEvento TeSocialEvento::TipoDoXML() const {
  bool ok = false;
  return TipoEventoDoXml(ok, m_xml, VersaoDaConfiguracao());
}

QString TeSocialEvento::NomeDoEsquema() const {
  const TVersaoeSocial versao = VersaoDaConfiguracao();
  return SchemaeSocialToStr(TipoEventoToSchemaeSocial(TipoDoXML(), versao)) + QLatin1Char('-') +
         VersaoeSocialToStr(versao);
}

bool TeSocialEvento::ProntoParaEnvio() const {
  return m_situacao == TSituacao::Validado || m_situacao == TSituacao::CarregadoAssinado;
}

void TeSocialEvento::ConfereAssinado() {
  if (m_situacao != TSituacao::CarregadoAssinado) return;
  const QString evento = QStringLiteral("Evento ") + Id + QStringLiteral(" (") + TipoEventoToStr(TipoDoXML()) +
                         QStringLiteral(") não pode ser enviado: ");
  try {
    dfe::TAssinadorXml::VerificaIntegridade(m_xml.toUtf8());
  } catch (const dfe::EDFeException& erro) {
    throw EeSocialException(evento + erro.Texto());
  }
  const TVersaoeSocial versao = VersaoDaConfiguracao();
  // Signed elsewhere, it never met the layout's own rules here.
  ExigeRegrasDoLeiaute(m_xml.toUtf8(), versao, Id, TDadosDasRegras{m_componente->Configuracoes().Geral().ClassTrib, {}});
  const QString arquivo = QDir(m_componente->Configuracoes().Arquivos().PastaDosSchemas(versao))
                              .filePath(NomeDoEsquema() + QStringLiteral(".xsd"));
  // Layouts whose schemas do not ship are sent as they came signed.
  if (!QFileInfo::exists(arquivo)) return;
  try {
    Valida(TipoEventoToSchemaeSocial(TipoDoXML(), versao));
  } catch (const dfe::EDFeException& erro) {
    throw EeSocialException(evento + QStringLiteral("não passou na validação do schema ") + NomeDoEsquema() +
                            QStringLiteral(".\r\n") + erro.Texto());
  }
}

void TeSocialEvento::VerificaEnvio() const {
  if (ProntoParaEnvio()) return;
  const QString evento =
      QStringLiteral("Evento ") + Id + QStringLiteral(" (") + TipoEventoToStr(TipoDoXML()) + QStringLiteral(")");
  if (m_situacao == TSituacao::Assinado)
    throw EeSocialException(evento + QStringLiteral(" não pode ser enviado: não passou na validação do schema ") +
                            NomeDoEsquema() + QLatin1Char('.'));
  throw EeSocialException(evento + QStringLiteral(" não pode ser enviado: não está assinado."));
}
