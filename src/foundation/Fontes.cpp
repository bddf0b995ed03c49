#include "foundation/Fontes.h"

namespace {

const QStringList kSubstitutas = {QStringLiteral("Noto Sans"), QStringLiteral("Open Sans"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                  QStringLiteral("DejaVu Sans")};

// "Segoe UI Light" is a face of its own on Windows; elsewhere it is a weight.
QFont::Weight PesoDe(const QString& familia) {
  if (familia.endsWith(QLatin1String(" Light"))) return QFont::Light;
  if (familia.endsWith(QLatin1String(" Semibold"))) return QFont::DemiBold;
  if (familia.endsWith(QLatin1String(" Bold"))) return QFont::Bold;
  return QFont::Normal;
}

QString FamiliaBase(const QString& familia) {
  for (const char* peso : {" Light", " Semibold", " Bold"})
    if (familia.endsWith(QLatin1String(peso))) return familia.chopped(int(qstrlen(peso)));
  return familia;
}

QFont FonteBase(const QString& familia) {
  QFont fonte;
  fonte.setFamilies(FamiliasDaFonte(familia));
  fonte.setWeight(PesoDe(familia));
  return fonte;
}

}  // namespace

QStringList FamiliasDaFonte(const QString& familia) {
  QStringList familias{familia};
  if (familia.compare(kFonteDosRelatorios, Qt::CaseInsensitive) == 0)
    familias << kFonteCondensada << QStringLiteral("Liberation Sans Narrow") << QStringLiteral("Nimbus Sans Narrow");
  const QString base = FamiliaBase(familia);
  if (base != familia) familias << base;
  // The light face only reads as light in a family that has such a weight.
  if (PesoDe(familia) == QFont::Light) familias << QStringLiteral("Noto Sans") << QStringLiteral("DejaVu Sans");
  for (const QString& f : kSubstitutas)
    if (!familias.contains(f)) familias << f;
  return familias;
}

QFont FonteEmPixels(const QString& familia, int pixels) {
  QFont fonte = FonteBase(familia);
  fonte.setPixelSize(pixels);
  return fonte;
}

QFont FonteEmPontos(const QString& familia, int pontos) {
  QFont fonte = FonteBase(familia);
  fonte.setPointSize(pontos > 0 ? pontos : 9);
  return fonte;
}

QString FamiliasParaEstilo(const QString& familia) {
  QStringList aspas;
  for (const QString& f : FamiliasDaFonte(familia)) aspas << QLatin1Char('"') + f + QLatin1Char('"');
  return aspas.join(QStringLiteral(", "));
}
