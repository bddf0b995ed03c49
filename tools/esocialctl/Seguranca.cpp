// esocialctl sign [--pfx F --senha-arquivo F] [--elemento NOME] [arquivo]
//     signs the document (default element: the root's first child) and writes it;
//     without --pfx, with the certificate of the settings (--config, --base).
// esocialctl verify --ca PEM [--ca PEM...] [arquivo]
//     prints OK when the signature holds and its certificate comes from the
//     authorities of the files (a root and its intermediates, in one file or
//     several).
// esocialctl validate --xsd F [arquivo]
//     prints OK, or libxml2's messages one a line with exit status 1.
// esocialctl cert --pfx F --senha-arquivo F
//     prints the certificate's facts, one "name=value" a line, times in UTC.
// The document comes from the file, or from stdin without one. The password is
// the first line of --senha-arquivo: never on the command line, where any user
// of the machine can read it, and never in any output.
// Exit status: 0 done, 1 failed (one line on stderr), 2 wrong usage.
#include "Seguranca.h"

#include "Configuracao.h"
#include "Verbos.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QXmlStreamReader>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "esocial/dfe/AssinadorXml.h"
#include "esocial/dfe/Certificado.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/ValidadorDeEsquema.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "foundation/TerminoPorSinal.h"

namespace {

using EUso = EUsoDoVerbo;

int UsoDosVerbos() {
  std::fputs(
      "uso: esocialctl sign [--pfx F --senha-arquivo F] [--elemento NOME] [arquivo]\n"
      "     esocialctl verify --ca PEM [--ca PEM...] [arquivo]\n"
      "     esocialctl validate --xsd F [arquivo]\n"
      "     esocialctl cert --pfx F --senha-arquivo F\n",
      stderr);
  return 2;
}

void EscreveBytes(const QByteArray& bytes) {
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

// Options "--nome valor" and at most one file; anything else is wrong usage.
// Only the `repetiveis` options may come more than once.
struct TArgumentos {
  QMultiMap<QString, QString> opcoes;
  QString arquivo;
};

TArgumentos LeArgumentos(const QStringList& lista, const QStringList& permitidas, bool aceitaArquivo,
                         const QStringList& repetiveis = {}) {
  TArgumentos lidos;
  for (int i = 0; i < lista.size(); ++i) {
    const QString& item = lista.at(i);
    if (permitidas.contains(item)) {
      if (i + 1 >= lista.size() || (lidos.opcoes.contains(item) && !repetiveis.contains(item))) throw EUso();
      lidos.opcoes.insert(item, lista.at(++i));
    } else if (aceitaArquivo && !item.startsWith(QLatin1String("--")) && lidos.arquivo.isEmpty()) {
      lidos.arquivo = item;
    } else {
      throw EUso();
    }
  }
  return lidos;
}

QString Exigida(const TArgumentos& lidos, const QString& opcao) {
  const QString valor = lidos.opcoes.value(opcao);
  if (valor.isEmpty()) throw EUso();
  return valor;
}

QByteArray LeArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  if (!QFileInfo(caminho).isFile()) throw dfe::EDFeException(QStringLiteral("Arquivo: ") + caminho + QStringLiteral(" não encontrado."));
  if (!arquivo.open(QIODevice::ReadOnly))
    throw dfe::EDFeException(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QLatin1Char('.'));
  return arquivo.readAll();
}

QByteArray Documento(const TArgumentos& lidos) {
  if (!lidos.arquivo.isEmpty()) return LeArquivo(lidos.arquivo);
  return LeAteOFimInterrompivel(STDIN_FILENO);
}

QString SenhaDoArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly))
    throw dfe::EDFeException(QStringLiteral("Arquivo de senha não encontrado: ") + caminho);
  QByteArray linha = arquivo.readLine();
  while (linha.endsWith('\n') || linha.endsWith('\r')) linha.chop(1);
  return QString::fromUtf8(linha);
}

void CarregaCertificado(dfe::TCertificado& certificado, const TArgumentos& lidos) {
  certificado.Carrega(Exigida(lidos, QStringLiteral("--pfx")),
                      SenhaDoArquivo(Exigida(lidos, QStringLiteral("--senha-arquivo"))));
}

// Only the name of the root's first child is wanted here; the signer reads the
// document the safe way and refuses what must be refused.
QString PrimeiroFilhoDaRaiz(const QByteArray& xml) {
  QXmlStreamReader leitor(xml);
  int elementos = 0;
  while (!leitor.atEnd()) {
    if (leitor.readNext() == QXmlStreamReader::StartElement && ++elementos == 2) return leitor.name().toString();
  }
  return QString();
}

int Assina(const QStringList& lista) {
  const TArgumentos lidos = LeArgumentos(
      lista, {QStringLiteral("--pfx"), QStringLiteral("--senha-arquivo"), QStringLiteral("--elemento")}, true);
  const bool usaConfiguracao = !lidos.opcoes.contains(QStringLiteral("--pfx"));
  if (usaConfiguracao && lidos.opcoes.contains(QStringLiteral("--senha-arquivo"))) throw EUso();
  dfe::TCertificado certificado;
  if (!usaConfiguracao) CarregaCertificado(certificado, lidos);
  const QByteArray xml = Documento(lidos);
  QString elemento = lidos.opcoes.value(QStringLiteral("--elemento"));
  if (elemento.isEmpty()) elemento = PrimeiroFilhoDaRaiz(xml);
  if (elemento.isEmpty()) elemento = QStringLiteral("eSocial");
  // Without --pfx the certificate is the settings' one (--config, --base).
  // Nothing is written before the whole document is signed.
  const QByteArray assinado = usaConfiguracao ? ComponenteDaLinhaDeComando().Assina(xml, elemento)
                                              : dfe::TAssinadorXml::Assina(xml, elemento, certificado);
  EscreveBytes(assinado + '\n');
  return 0;
}

int Verifica(const QStringList& lista) {
  const TArgumentos lidos = LeArgumentos(lista, {QStringLiteral("--ca")}, true, {QStringLiteral("--ca")});
  Exigida(lidos, QStringLiteral("--ca"));
  QByteArray autoridades;
  // values() gives the last given first: the order does not matter to a bundle.
  for (const QString& arquivo : lidos.opcoes.values(QStringLiteral("--ca"))) {
    if (arquivo.isEmpty()) throw EUso();
    autoridades += LeArquivo(arquivo) + '\n';
  }
  dfe::TAssinadorXml::Verifica(Documento(lidos), autoridades);
  EscreveBytes("OK\n");
  return 0;
}

int Valida(const QStringList& lista) {
  const TArgumentos lidos = LeArgumentos(lista, {QStringLiteral("--xsd")}, true);
  const QString xsd = Exigida(lidos, QStringLiteral("--xsd"));
  const dfe::TResultadoDaValidacao resultado = dfe::TValidadorDeEsquema::Valida(Documento(lidos), xsd);
  if (resultado.Valido) {
    EscreveBytes("OK\n");
    return 0;
  }
  for (const QString& mensagem : resultado.Mensagens) EscreveBytes(mensagem.toUtf8() + '\n');
  return 1;
}

QString MomentoUTC(const QDateTime& momento) {
  return momento.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

int MostraCertificado(const QStringList& lista) {
  const TArgumentos lidos =
      LeArgumentos(lista, {QStringLiteral("--pfx"), QStringLiteral("--senha-arquivo")}, false);
  dfe::TCertificado certificado;
  CarregaCertificado(certificado, lidos);
  const QString texto = QStringLiteral("serie=") + certificado.NumeroSerie() + QStringLiteral("\ntitular=") +
                        certificado.Titular() + QStringLiteral("\nrazao_social=") + certificado.RazaoSocial() +
                        QStringLiteral("\ncnpj=") + certificado.CNPJ() + QStringLiteral("\nemissor=") +
                        certificado.Emissor() + QStringLiteral("\ncertificadora=") + certificado.Certificadora() +
                        QStringLiteral("\nvalido_de=") + MomentoUTC(certificado.ValidoDe()) +
                        QStringLiteral("\nvalido_ate=") + MomentoUTC(certificado.ValidoAte()) + QLatin1Char('\n');
  EscreveBytes(texto.toUtf8());
  return 0;
}

}  // namespace

std::optional<int> ExecutaVerboDeSeguranca(const QStringList& argumentos) {
  return ExecutaVerbo(argumentos,
                      {{"sign", Assina}, {"verify", Verifica}, {"validate", Valida}, {"cert", MostraCertificado}},
                      UsoDosVerbos);
}
