#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QTemporaryDir>
#include <cstdio>

#include <fontconfig/fontconfig.h>

#include "FacesRivais.h"
#include "ProcessoFilho.h"
#include "foundation/FacesDoPrograma.h"

namespace {

// The face Qt gives for a family and style is the file's when it carries the
// file's header, names and advances.
bool MesmaFace(const QRawFont& a, const QRawFont& b) {
  for (const char* tabela : {"head", "name", "hmtx"})
    if (a.fontTable(tabela).isEmpty() || a.fontTable(tabela) != b.fontTable(tabela)) return false;
  return true;
}

QString Descricao(const TFaceDoPrograma& face) {
  return face.Familia + (face.Negrito ? QStringLiteral(" negrito") : QString()) +
         (face.Italico ? QStringLiteral(" itálico") : QString());
}

// One line a face, "arquivo;sim" when the family and style asked give the
// file's face, then a line a family, "familia;carregada;listada" (loaded from
// its files; offered by the font database at all).
int ConfereAsFaces(const QStringList&) {
  for (const TFaceDoPrograma& face : FacesDoPrograma()) {
    QFont fonte = FaceDoPrograma(face.Familia, face.Negrito, face.Italico);
    fonte.setPixelSize(40);
    const QRawFont doArquivo(QDir(kPastaDasFacesDoDebian).filePath(face.Arquivo), 40);
    std::printf("%s;%s\n", qPrintable(face.Arquivo), MesmaFace(QRawFont::fromFont(fonte), doArquivo) ? "sim" : "nao");
  }
  for (const TFaceDoPrograma& familia : FamiliasDoPrograma())
    std::printf("%s;%s;%s\n", qPrintable(familia.Familia), FamiliaCarregada(familia.Familia) ? "sim" : "nao",
                QFontDatabase::families().contains(familia.Familia) ? "sim" : "nao");
  return 0;
}

const bool registrado = (RegistraProcessoFilho("confere-as-faces", ConfereAsFaces), true);

QStringList LinhasDoFilho(const TResultadoDoFilho& filho) { return filho.saida.split('\n', Qt::SkipEmptyParts); }

QStringList TodasDoArquivo() {
  QStringList linhas;
  for (const TFaceDoPrograma& face : FacesDoPrograma()) linhas << face.Arquivo + QStringLiteral(";sim");
  return linhas;
}

// The files fontconfig itself gives for a family under a configuration file.
QStringList ArquivosDaFamilia(const QString& configuracao, const QString& familia) {
  QStringList arquivos;
  FcConfig* fc = FcConfigCreate();
  if (FcConfigParseAndLoad(fc, reinterpret_cast<const FcChar8*>(QFile::encodeName(configuracao).constData()), FcTrue) &&
      FcConfigBuildFonts(fc)) {
    FcPattern* padrao = FcPatternCreate();
    FcPatternAddString(padrao, FC_FAMILY, reinterpret_cast<const FcChar8*>(familia.toUtf8().constData()));
    FcObjectSet* campos = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* lista = FcFontList(fc, padrao, campos)) {
      for (int i = 0; i < lista->nfont; ++i) {
        FcChar8* arquivo = nullptr;
        if (FcPatternGetString(lista->fonts[i], FC_FILE, 0, &arquivo) == FcResultMatch)
          arquivos << QFile::decodeName(reinterpret_cast<const char*>(arquivo));
      }
      FcFontSetDestroy(lista);
    }
    FcObjectSetDestroy(campos);
    FcPatternDestroy(padrao);
  }
  FcConfigDestroy(fc);
  return arquivos;
}

// Each face the printouts and the fixed-pitch screens use is the one of its
// package's file, asked by family and style alone.
TEST(FacesDoPrograma, CadaFaceVemDoArquivoDoSeuPacote) {
  for (const TFaceDoPrograma& face : FacesDoPrograma()) {
    const QRawFont doArquivo(QDir(kPastaDasFacesDoDebian).filePath(face.Arquivo), 40);
    ASSERT_TRUE(doArquivo.isValid()) << qPrintable(face.Arquivo) << " (" << qPrintable(face.Pacote) << ")";
    QFont fonte = FaceDoPrograma(face.Familia, face.Negrito, face.Italico);
    fonte.setPixelSize(40);
    EXPECT_TRUE(MesmaFace(QRawFont::fromFont(fonte), doArquivo)) << qPrintable(Descricao(face));
  }
  for (const TFaceDoPrograma& familia : FamiliasDoPrograma()) EXPECT_TRUE(FamiliaCarregada(familia.Familia));
  EXPECT_FALSE(FamiliaCarregada(QStringLiteral("DejaVu Serif")));
}

// Other files on the machine claim the program's names (and "Arial"), one
// of them a regular face posing as bold: fontconfig offers them, and a
// program started there still lays out with its own files.
TEST(FacesDoPrograma, FacesRivaisNaMaquinaNaoTomamOLugarDasDoPrograma) {
  TFacesRivais rivais;
  ASSERT_TRUE(rivais.Prontas());
  for (const TFaceDoPrograma& familia : FamiliasDoPrograma()) {
    const QStringList arquivos = ArquivosDaFamilia(rivais.Configuracao(), familia.Familia);
    EXPECT_EQ(arquivos.filter(rivais.Pasta()).size(), 4) << qPrintable(familia.Familia) << ": "
                                                           << qPrintable(arquivos.join(", "));
  }
  TProcessoFilho filho("confere-as-faces", {});
  const TResultadoDoFilho r = filho.Espera();
  ASSERT_EQ(r.status, 0) << qPrintable(r.saida);
  QStringList esperadas = TodasDoArquivo();
  for (const TFaceDoPrograma& familia : FamiliasDoPrograma()) esperadas << familia.Familia + QStringLiteral(";sim;sim");
  EXPECT_EQ(LinhasDoFilho(r), esperadas);
}

// A machine with the fixed-pitch package and without the condensed one: the
// condensed family is missing, and no other file of the machine (here, the
// very package's files, outside the folder the program looks in) stands in
// for it unnoticed.
TEST(FacesDoPrograma, FaceSemSeuArquivoFaltaENenhumaOutraTomaSeuNome) {
  QTemporaryDir pasta;
  for (const TFaceDoPrograma& face : FacesDoPrograma()) {
    if (face.Familia != kFonteMonoespacada) continue;
    ASSERT_TRUE(QFile::copy(QDir(kPastaDasFacesDoDebian).filePath(face.Arquivo), pasta.filePath(face.Arquivo)));
  }
  qputenv("BRISCA_PASTA_DAS_FACES", QFile::encodeName(pasta.path()));
  TProcessoFilho filho("confere-as-faces", {});
  qunsetenv("BRISCA_PASTA_DAS_FACES");
  const TResultadoDoFilho r = filho.Espera();
  ASSERT_EQ(r.status, 0) << qPrintable(r.saida);
  const QStringList linhas = LinhasDoFilho(r);
  EXPECT_TRUE(linhas.contains(kFonteCondensada + QStringLiteral(";nao;nao"))) << qPrintable(r.saida);
  EXPECT_TRUE(linhas.contains(kFonteMonoespacada + QStringLiteral(";sim;sim"))) << qPrintable(r.saida);
}

}  // namespace
