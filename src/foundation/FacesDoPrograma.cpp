#include "foundation/FacesDoPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <algorithm>

#include <fontconfig/fontconfig.h>

namespace {

struct TEstadoDaFace {
  QStringList Caminhos;  // the file as found and, when it differs, its real path
  bool Carregada = false;
};

std::vector<TEstadoDaFace>& Estados() {
  static std::vector<TEstadoDaFace> estados(FacesDoPrograma().size());
  return estados;
}

QByteArray EmXml(const QString& texto) { return texto.toHtmlEscaped().toUtf8(); }

// Fontconfig's rules for this process: a face claiming one of the families
// counts only when it is one of the files found. Other faces of the machine
// may carry the same names (a copy of another version, a family renamed by a
// local rule); Qt would pick among them by its own order.
QByteArray Regras() {
  QByteArray aceitas;
  for (const TEstadoDaFace& estado : Estados())
    for (const QString& caminho : estado.Caminhos) aceitas += "<glob>" + EmXml(caminho) + "</glob>";
  QByteArray recusadas;
  for (const TFaceDoPrograma& familia : FamiliasDoPrograma())
    recusadas += "<pattern><patelt name=\"family\"><string>" + EmXml(familia.Familia) + "</string></patelt></pattern>";
  QByteArray regras = "<?xml version=\"1.0\"?>\n<fontconfig><selectfont>";
  if (!aceitas.isEmpty()) regras += "<acceptfont>" + aceitas + "</acceptfont>";
  regras += "<rejectfont>" + recusadas + "</rejectfont></selectfont></fontconfig>";
  return regras;
}

}  // namespace

const std::vector<TFaceDoPrograma>& FacesDoPrograma() {
  static const std::vector<TFaceDoPrograma> faces{
      {kFonteCondensada, false, false, QStringLiteral("DejaVuSansCondensed.ttf"), kPacoteDaFonteCondensada},
      {kFonteCondensada, true, false, QStringLiteral("DejaVuSansCondensed-Bold.ttf"), kPacoteDaFonteCondensada},
      {kFonteCondensada, false, true, QStringLiteral("DejaVuSansCondensed-Oblique.ttf"), kPacoteDaFonteCondensada},
      {kFonteCondensada, true, true, QStringLiteral("DejaVuSansCondensed-BoldOblique.ttf"), kPacoteDaFonteCondensada},
      {kFonteMonoespacada, false, false, QStringLiteral("DejaVuSansMono.ttf"), kPacoteDaFonteMonoespacada},
      {kFonteMonoespacada, true, false, QStringLiteral("DejaVuSansMono-Bold.ttf"), kPacoteDaFonteMonoespacada},
      {kFonteMonoespacada, false, true, QStringLiteral("DejaVuSansMono-Oblique.ttf"), kPacoteDaFonteMonoespacada},
      {kFonteMonoespacada, true, true, QStringLiteral("DejaVuSansMono-BoldOblique.ttf"), kPacoteDaFonteMonoespacada},
  };
  return faces;
}

std::vector<TFaceDoPrograma> FamiliasDoPrograma() {
  std::vector<TFaceDoPrograma> familias;
  for (const TFaceDoPrograma& face : FacesDoPrograma())
    if (std::none_of(familias.begin(), familias.end(),
                     [&](const TFaceDoPrograma& f) { return f.Familia == face.Familia; }))
      familias.push_back(face);
  return familias;
}

void ReservaAsFamiliasDoPrograma(const QString& pasta) {
  const std::vector<TFaceDoPrograma>& faces = FacesDoPrograma();
  for (size_t i = 0; i < faces.size(); ++i) {
    TEstadoDaFace& estado = Estados()[i];
    estado = TEstadoDaFace();
    const QFileInfo arquivo(QDir(pasta).absoluteFilePath(faces[i].Arquivo));
    if (!arquivo.isFile()) continue;
    estado.Caminhos << arquivo.absoluteFilePath();
    if (const QString real = arquivo.canonicalFilePath(); !real.isEmpty() && real != arquivo.absoluteFilePath())
      estado.Caminhos << real;
  }
  // The machine's configuration, read as Qt would read it, with the rules
  // above; should any step fail, the machine's stays as it is.
  FcConfig* configuracao = FcInitLoadConfig();
  if (!configuracao) return;
  const QByteArray regras = Regras();
  if (FcConfigParseAndLoadFromMemory(configuracao, reinterpret_cast<const FcChar8*>(regras.constData()), FcTrue) &&
      FcConfigBuildFonts(configuracao)) {
    // A rescan would read the machine's configuration again, without the rules.
    FcConfigSetRescanInterval(configuracao, 0);
    FcConfigSetCurrent(configuracao);
  }
  FcConfigDestroy(configuracao);
}

void CarregaAsFacesDoPrograma() {
  const std::vector<TFaceDoPrograma>& faces = FacesDoPrograma();
  for (size_t i = 0; i < faces.size(); ++i) {
    TEstadoDaFace& estado = Estados()[i];
    estado.Carregada = false;
    if (estado.Caminhos.isEmpty()) continue;
    const int id = QFontDatabase::addApplicationFont(estado.Caminhos.first());
    // A file of that name that is not the family's face does not count.
    estado.Carregada = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(faces[i].Familia);
  }
}

bool FamiliaCarregada(const QString& familia) {
  const std::vector<TFaceDoPrograma>& faces = FacesDoPrograma();
  bool alguma = false;
  for (size_t i = 0; i < faces.size(); ++i) {
    if (faces[i].Familia.compare(familia, Qt::CaseInsensitive) != 0) continue;
    if (!Estados()[i].Carregada) return false;
    alguma = true;
  }
  return alguma;
}

QFont FaceDoPrograma(const QString& familia, bool negrito, bool italico) {
  QFont fonte(familia);
  // Only a machine without the face falls back, and then to a face of its kind.
  if (familia.compare(kFonteMonoespacada, Qt::CaseInsensitive) == 0) fonte.setStyleHint(QFont::Monospace);
  fonte.setWeight(negrito ? QFont::Bold : QFont::Normal);
  fonte.setItalic(italico);
  return fonte;
}
