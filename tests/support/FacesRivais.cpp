#include "FacesRivais.h"

#include <QDir>
#include <QFile>

#include "foundation/FacesDoPrograma.h"

namespace {

// The copies and the style each one claims. Two pairs of files with the same
// glyphs: a bold that is really the regular face, as a family whose bold is
// not told from its regular.
struct TCopia {
  const char* origem;
  const char* copia;
  const char* estilo;
  bool negrito;
};
constexpr TCopia kCopias[] = {
    {"DejaVuSerif.ttf", "rival-regular.ttf", "Book", false},
    {"DejaVuSerif.ttf", "rival-negrito.ttf", "Bold", true},
    {"DejaVuSerif-Italic.ttf", "rival-italico.ttf", "Italic", false},
    {"DejaVuSerif-Italic.ttf", "rival-negrito-italico.ttf", "Bold Italic", true},
};

QByteArray EmXml(const QString& texto) { return texto.toHtmlEscaped().toUtf8(); }

}  // namespace

QString CriaConfiguracaoComFacesRivais(const QString& pasta) {
  const QDir destino(pasta);
  QByteArray regras;
  for (const TCopia& c : kCopias) {
    const QString copia = destino.filePath(QString::fromLatin1(c.copia));
    if (!QFile::copy(QDir(kPastaDasFacesDoDebian).filePath(QString::fromLatin1(c.origem)), copia)) return QString();
    regras += "<match target=\"scan\"><test name=\"file\"><string>" + EmXml(copia) +
              "</string></test><edit name=\"style\" mode=\"assign_replace\"><string>" + c.estilo + "</string></edit>";
    if (c.negrito) regras += "<edit name=\"weight\" mode=\"assign_replace\"><const>bold</const></edit>";
    regras += "</match>\n";
  }
  QByteArray familias;
  for (const TFaceDoPrograma& f : FamiliasDoPrograma()) familias += "<string>" + EmXml(f.Familia) + "</string>";
  familias += "<string>Arial</string>";
  const QByteArray texto =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
      "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
      "<dir>" + EmXml(destino.absolutePath()) + "</dir>\n<cachedir>" + EmXml(destino.filePath(QStringLiteral("cache"))) +
      "</cachedir>\n<match target=\"scan\"><test name=\"file\" compare=\"contains\"><string>" +
      EmXml(destino.filePath(QStringLiteral("rival-"))) + "</string></test><edit name=\"family\" mode=\"assign_replace\">" +
      familias + "</edit></match>\n" + regras + "</fontconfig>\n";
  const QString arquivo = destino.filePath(QStringLiteral("fonts.conf"));
  QFile configuracao(arquivo);
  if (!configuracao.open(QIODevice::WriteOnly) || configuracao.write(texto) != texto.size()) return QString();
  return arquivo;
}

TFacesRivais::TFacesRivais()
    : m_configuracao(CriaConfiguracaoComFacesRivais(m_pasta.path())),
      m_havia(qEnvironmentVariableIsSet("FONTCONFIG_FILE")),
      m_anterior(qgetenv("FONTCONFIG_FILE")) {
  if (Prontas()) qputenv("FONTCONFIG_FILE", QFile::encodeName(m_configuracao));
}

TFacesRivais::~TFacesRivais() {
  if (m_havia)
    qputenv("FONTCONFIG_FILE", m_anterior);
  else
    qunsetenv("FONTCONFIG_FILE");
}
