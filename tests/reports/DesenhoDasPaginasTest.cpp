#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "ModeloDeTeste.h"
#include "reports/FiltrosDeExportacao.h"
#include "reports/PaginasPreparadas.h"

namespace {

TFonteDoRelatorio FonteDe(double tamanho, bool negrito, bool italico, bool sublinhado) {
  TFonteDoRelatorio f;
  f.Tamanho = tamanho;
  f.Negrito = negrito;
  f.Italico = italico;
  f.Sublinhado = sublinhado;
  return f;
}

// A page of a sheet: the same heading, labels and amounts in several fonts,
// some twice on the page, with accents and spaces inside and in front.
TPaginaPreparada PaginaDaFolha() {
  TPaginaPreparada pagina;
  pagina.Tamanho = QSizeF(120, 60);
  const QStringList textos{QStringLiteral("FOLHA ANALÍTICA"), QStringLiteral("SALÁRIO FAMÍLIA"),
                           QStringLiteral("  1.234,56"), QStringLiteral("João Conceição")};
  const std::vector<TFonteDoRelatorio> fontes{FonteDe(9, false, false, false), FonteDe(12, true, false, false),
                                              FonteDe(8, false, true, false), FonteDe(9, false, false, true)};
  double y = 2;
  for (int vez = 0; vez < 2; ++vez)
    for (const TFonteDoRelatorio& fonte : fontes) {
      TObjetoPreparado o;
      o.Fonte = fonte;
      o.Retangulo = QRectF(2, y, 116, 6);
      double x = 2;
      for (const QString& texto : textos.mid(vez, 3)) {
        o.Trechos.push_back({texto, QRectF(x, y + 0.37, 38, 5)});
        x += 38.5;
      }
      pagina.Objetos.push_back(o);
      y += 6.5;
    }
  return pagina;
}

QImage Desenho(const TPaginasPreparadas& paginas) {
  constexpr double kPixelsPorMm = 12;
  QImage imagem((paginas.Pagina(0).Tamanho * kPixelsPorMm).toSize(), QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  paginas.Desenha(pintor, 0, QPointF(0, 0), kPixelsPorMm);
  return imagem;
}

}  // namespace

// The texts a sheet repeats are drawn from the glyphs kept from their shaping
// (from their second drawing on), the rest as they are: both must land on the
// same pixels, in every font (bold, italic, underlined), while the glyphs are
// kept and without them; and a PDF drawn from kept glyphs reads the same text.
TEST(DesenhoDasPaginas, TextoDosGlifosGuardadosCaiOndeOTextoDesenhadoNaHoraCai) {
  TPaginasPreparadas paginas;
  paginas.Adiciona(PaginaDaFolha());
  const QImage semGuardar = Desenho(paginas);
  {
    const tipografia::TMedidasGuardadas medidas;
    for (const char* vez : {"primeira vez", "segunda vez (glifos tirados)", "terceira vez (glifos guardados)"})
      EXPECT_TRUE(Desenho(paginas) == semGuardar) << vez;
  }
  EXPECT_TRUE(Desenho(paginas) == semGuardar) << "depois da guarda";

  // Three pages alike: the second and third draw every text from kept glyphs.
  paginas.Adiciona(PaginaDaFolha());
  paginas.Adiciona(PaginaDaFolha());
  QTemporaryDir pasta;
  const QString pdf = pasta.filePath(QStringLiteral("folha.pdf"));
  TRelPDFExport exportacao(QStringLiteral("relPDFExport1"));
  ASSERT_EQ(exportacao.Exporta(paginas, pdf, 0, TModoDeImpressao::pmDefault, {}), QStringList{pdf});
  const QStringList folhas = TextoDoPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(folhas.size(), 3);
  EXPECT_EQ(folhas.at(1), folhas.at(0));
  EXPECT_EQ(folhas.at(2), folhas.at(0));
  // Each page: the heading and the name in its four fonts, the label and the amount twice over.
  const std::pair<const char*, int> vezes[] = {
      {"FOLHA ANALÍTICA", 4}, {"SALÁRIO FAMÍLIA", 8}, {"1.234,56", 8}, {"João Conceição", 4}};
  for (const auto& [texto, quantas] : vezes)
    EXPECT_EQ(folhas.at(2).count(QString::fromUtf8(texto)), quantas) << texto << "\n" << qPrintable(folhas.at(2));
}
