#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "DialogosRoteirizados.h"
#include "ModeloDeTeste.h"
#include "reports/PaginaComoModelo.h"

namespace {

// A small red square, as a template embeds a picture.
QString Figura() {
  QImage figura(8, 8, QImage::Format_RGB32);
  figura.fill(Qt::red);
  QByteArray png;
  QBuffer saida(&png);
  saida.open(QIODevice::WriteOnly);
  figura.save(&saida, "PNG");
  return QString::fromLatin1(png.toBase64());
}

// One page of every kind of object a printout lays: texts in each alignment,
// one with a bracket it printed and a blank line between its lines, a grown
// memo, a frame with a background, a line and a picture.
TPaginaPreparada PaginaDeTodosOsObjetos(TRelatorio& relatorio) {
  relatorio.CarregaTexto(Modelo(QStringLiteral(R"(
      <pagina papel="A4" margem-superior="12" margem-esquerda="15"/>
      <titulo altura="60">
        <texto largura="100" altura="8" tamanho="14" negrito="sim">Recibo [[de teste]</texto>
        <texto x="110" largura="60" altura="12" alinhamento="direita" vertical="base" italico="sim">Total</texto>
        <texto x="0" y="14" largura="80" altura="14" alinhamento="centro" vertical="meio" bordas="todas"
               fundo="#ffffcc" cor="#000080">Linha um

Linha três</texto>
        <texto x="90" y="14" largura="30" altura="5" cresce="sim" sublinhado="sim" fonte="DejaVu Sans">Um texto longo que cresce em várias linhas</texto>
        <retangulo x="0" y="40" largura="50" altura="10" fundo="#e0e0e0" espessura="0.5"/>
        <linha x1="0" y1="55" x2="180" y2="55" espessura="0.3" cor="#ff0000"/>
        <imagem x="60" y="40" largura="10" altura="10">)") +
                                    Figura() + QStringLiteral(R"(</imagem>
      </titulo>)")),
                         QStringLiteral("Todos"));
  EXPECT_TRUE(relatorio.PrepareReport());
  return relatorio.PreparedPages().Pagina(0);
}

TEST(PaginaComoModelo, APaginaVoltaDoSeuModeloComCadaObjetoOndeEstava) {
  TDialogosRoteirizados dialogos;
  TRelatorio relatorio(QStringLiteral("relReport1"));
  const TPaginaPreparada original = PaginaDeTodosOsObjetos(relatorio);
  ASSERT_EQ(original.Objetos.size(), 7u);

  QStringList erros;
  const std::optional<TPaginaPreparada> devolvida = PaginaDoModelo(ModeloDaPagina(original), original, false, erros);
  ASSERT_TRUE(devolvida) << qPrintable(erros.join(QLatin1Char('\n')));
  EXPECT_EQ(devolvida->Tamanho, original.Tamanho);
  EXPECT_EQ(devolvida->Modelo.MargemSuperior, 12) << "the sheet keeps its own margins";
  ASSERT_EQ(devolvida->Objetos.size(), original.Objetos.size());
  for (size_t i = 0; i < original.Objetos.size(); ++i) {
    const TObjetoPreparado& a = original.Objetos[i];
    const TObjetoPreparado& d = devolvida->Objetos[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(d.Tipo, a.Tipo);
    EXPECT_LT((d.Retangulo.topLeft() - a.Retangulo.topLeft()).manhattanLength(), 0.01);
    EXPECT_LT((d.Retangulo.bottomRight() - a.Retangulo.bottomRight()).manhattanLength(), 0.01);
    EXPECT_EQ(d.Cor, a.Cor);
    EXPECT_EQ(d.Fundo, a.Fundo);
    EXPECT_EQ(d.Bordas, a.Bordas);
    EXPECT_EQ(d.Alinhamento, a.Alinhamento);
    EXPECT_EQ(d.Fonte.Familia, a.Fonte.Familia);
    EXPECT_EQ(d.Fonte.Tamanho, a.Fonte.Tamanho);
    EXPECT_EQ(d.Fonte.Negrito, a.Fonte.Negrito);
    EXPECT_EQ(d.Fonte.Italico, a.Fonte.Italico);
    EXPECT_EQ(d.Fonte.Sublinhado, a.Fonte.Sublinhado);
    EXPECT_EQ(d.Imagem, a.Imagem);
    ASSERT_EQ(d.Trechos.size(), a.Trechos.size());
    for (size_t t = 0; t < a.Trechos.size(); ++t) {
      EXPECT_EQ(d.Trechos[t].Texto, a.Trechos[t].Texto);
      EXPECT_LT((d.Trechos[t].Limites.topLeft() - a.Trechos[t].Limites.topLeft()).manhattanLength(), 0.01)
          << a.Trechos[t].Texto.toStdString();
    }
  }
  EXPECT_EQ(original.Objetos[0].Trechos.front().Texto, QStringLiteral("Recibo [de teste]"));
  EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << qPrintable(dialogos.Mensagens.join(QLatin1Char('|')));
}

// A page's template the editor broke is refused with its errors, and no page
// comes of it.
TEST(PaginaComoModelo, ModeloQuebradoNaoDaPagina) {
  TDialogosRoteirizados dialogos;
  TRelatorio relatorio(QStringLiteral("relReport1"));
  const TPaginaPreparada original = PaginaDeTodosOsObjetos(relatorio);
  QByteArray modelo = ModeloDaPagina(original);
  modelo.replace("Total", "[SEM_FECHAR");
  QStringList erros;
  EXPECT_FALSE(PaginaDoModelo(modelo, original, false, erros));
  ASSERT_FALSE(erros.isEmpty());
  EXPECT_TRUE(erros.join(QLatin1Char('|')).contains(QStringLiteral("SEM_FECHAR"))) << qPrintable(erros.join('|'));
}

}  // namespace
