#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QThread>

#include "Capturas.h"
#include "foundation/forms/FundoDoControle.h"
#include "foundation/forms/PelmoTranspPanl.h"
#include "foundation/forms/QOsemiPanel.h"
#include "foundation/forms/TransparentPanel.h"

namespace {

// A wallpaper with every byte value in play: stripes over two gradients.
class TPapelDeParede : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient horizontal(0, 0, width(), 0);
    horizontal.setColorAt(0, QColor(250, 20, 90));
    horizontal.setColorAt(1, QColor(10, 200, 240));
    p.fillRect(rect(), horizontal);
    for (int x = 0; x < width(); x += 23) p.fillRect(x, 0, 7, height(), QColor(x % 256, 255 - x % 256, 128));
    for (int y = 0; y < height(); y += 17) p.fillRect(0, y, width(), 3, QColor(0, y % 256, 40));
  }
};

// A window with a wallpaper filling it and a panel over the wallpaper.
struct TCena {
  QWidget janela;
  TPapelDeParede* papel = new TPapelDeParede(&janela);

  TCena() {
    janela.resize(500, 360);
    papel->setGeometry(janela.rect());
  }
  template <typename Painel>
  Painel* Coloca(QRect onde) {
    auto* painel = new Painel(&janela);
    painel->setGeometry(onde);
    janela.show();
    QApplication::processEvents();
    return painel;
  }
  QImage PapelEm(QRect onde) const { return papel->grab(onde).toImage().convertToFormat(QImage::Format_RGB32); }
};

QImage Desenho(QWidget& painel) { return painel.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The standard ternary raster operation codes: bit (P<<2 | S<<1 | D) of the
// code is the result for those three input bits.
quint8 PeloCodigo(quint8 codigo, quint8 s, quint8 d, quint8 p) {
  quint8 r = 0;
  for (int bit = 0; bit < 8; ++bit) {
    const int indice = ((p >> bit) & 1) << 2 | ((s >> bit) & 1) << 1 | ((d >> bit) & 1);
    r |= quint8(((codigo >> indice) & 1) << bit);
  }
  return r;
}

TEST(Capturas, TGlassMisturaOFundoEACorPelaOperacaoDoEstilo) {
  const struct {
    TGlassStyle estilo;
    quint8 codigo;
  } casos[] = {
      {TGlassStyle::gsBlackness, 0x00},  {TGlassStyle::gsDstInvert, 0x55}, {TGlassStyle::gsMergeCopy, 0xC0},
      {TGlassStyle::gsMergePaint, 0xBB}, {TGlassStyle::gsNotSrcCopy, 0x33}, {TGlassStyle::gsNotSrcErase, 0x11},
      {TGlassStyle::gsPatCopy, 0xF0},    {TGlassStyle::gsPatInvert, 0x5A}, {TGlassStyle::gsPatPaint, 0xFB},
      {TGlassStyle::gsSrcAnd, 0x88},     {TGlassStyle::gsSrcCopy, 0xCC},   {TGlassStyle::gsSrcErase, 0x44},
      {TGlassStyle::gsSrcInvert, 0x66},  {TGlassStyle::gsSrcPaint, 0xEE},  {TGlassStyle::gsWhiteness, 0xFF},
  };
  ASSERT_EQ(std::size(casos), size_t(NomesDeTGlassStyle().size()));
  TCena cena;
  const QRect onde(120, 80, 260, 170);
  auto* painel = cena.Coloca<TGlass>(onde);
  // A sibling above the panel is drawn over it, never captured under it.
  auto* acima = new QLabel(QStringLiteral("acima"), &cena.janela);
  acima->setStyleSheet(QStringLiteral("background: black; color: white;"));
  acima->setGeometry(150, 100, 80, 30);
  acima->show();
  EXPECT_EQ(painel->Style(), TGlassStyle::gsSrcAnd);
  EXPECT_EQ(painel->Color(), QColor(Qt::white));
  painel->SetColor(QColor(0x33, 0x99, 0xCC));

  const QImage fundo = FundoAtrasDe(*painel).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(fundo, cena.PapelEm(onde)) << "what lies behind is the wallpaper's own picture";
  EXPECT_TRUE(SalvaFiguraDeCaptura(fundo, QStringLiteral("TGlass-fundo")));
  const quint8 cor[3] = {0x33, 0x99, 0xCC};
  for (const auto& caso : casos) {
    const QString nome = NomesDeTGlassStyle().at(int(caso.estilo));
    SCOPED_TRACE(nome.toStdString());
    painel->SetStyle(caso.estilo);
    const QImage desenho = Desenho(*painel);
    ASSERT_EQ(desenho.size(), onde.size());
    int erradas = 0;
    for (int y = 0; y < desenho.height(); ++y)
      for (int x = 0; x < desenho.width(); ++x) {
        const QRgb s = fundo.pixel(x, y), r = desenho.pixel(x, y);
        const int canais[3][2] = {{qRed(s), qRed(r)}, {qGreen(s), qGreen(r)}, {qBlue(s), qBlue(r)}};
        for (int c = 0; c < 3; ++c)
          if (PeloCodigo(caso.codigo, quint8(canais[c][0]), cor[c], cor[c]) != canais[c][1]) ++erradas;
      }
    EXPECT_EQ(erradas, 0);
    EXPECT_TRUE(SalvaFiguraDeCaptura(desenho, QStringLiteral("TGlass-") + nome));
  }
  // The login's panel is the same control.
  TVKDTranspPanel login;
  EXPECT_NE(dynamic_cast<TGlass*>(&login), nullptr);
  EXPECT_EQ(login.size(), QSize(100, 100));
}

TEST(Capturas, TTransparentPanelMostraAFiguraQueEstaEmbaixo) {
  TCena cena;
  const QRect onde(200, 60, 240, 180);
  auto* painel = cena.Coloca<TTransparentPanel>(onde);
  EXPECT_FALSE(painel->Transparent());
  EXPECT_TRUE(painel->autoFillBackground()) << "without a picture it is a plain panel";
  painel->SetImage(cena.papel);
  EXPECT_NE(Desenho(*painel), cena.PapelEm(onde)) << "not yet transparent";
  painel->SetTransparent(true);
  EXPECT_EQ(painel->Origem(), onde);
  EXPECT_EQ(Desenho(*painel), cena.PapelEm(onde));
  // Drawn with the whole window too, as the screen and the captures draw it.
  EXPECT_EQ(cena.janela.grab(onde).toImage().convertToFormat(QImage::Format_RGB32), cena.PapelEm(onde));
  // Moved, it shows the picture under its new place.
  painel->move(20, 30);
  EXPECT_EQ(painel->Origem(), QRect(QPoint(20, 30), onde.size()));
  EXPECT_EQ(Desenho(*painel), cena.PapelEm(QRect(QPoint(20, 30), onde.size())));
  auto* rotulo = new QLabel(QStringLiteral("Empresa Teste Ltda"), painel);
  rotulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  rotulo->move(10, 10);
  rotulo->show();
  EXPECT_TRUE(SalvaCaptura(*painel, QStringLiteral("TTransparentPanel")));
}

// The home screen's note: 215 x 184, 255,250,179 to 255,245,121, 5 % see-through.
TQOsemiPanel* Nota(TCena& cena, QRect onde = QRect(60, 50, 215, 184)) {
  auto* nota = cena.Coloca<TQOsemiPanel>(onde);
  nota->SetColor(QColor(255, 250, 179));
  nota->SetColor1(QColor(255, 245, 121));
  nota->SetSemiPercent(5);
  return nota;
}

TEST(Capturas, TQOsemiPanelMisturaCadaByteComOFundo) {
  TCena cena;
  auto* nota = Nota(cena);
  EXPECT_EQ(nota->size(), QSize(215, 184));
  EXPECT_EQ(nota->PanelWidth(), 215);
  EXPECT_EQ(nota->PanelHeight(), 184);
  EXPECT_EQ(nota->font().family(), QStringLiteral("Times New Roman"));

  for (const int percentual : {5, 45, 100}) {
    SCOPED_TRACE(percentual);
    nota->SetSemiPercent(percentual);
    const QImage desenho = Desenho(*nota);
    const QImage propria = nota->ImagemPropria().convertToFormat(QImage::Format_RGB32);
    const QImage fundo = nota->Fundo().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(fundo, cena.PapelEm(nota->geometry()));
    int erradas = 0;
    for (int y = 0; y < desenho.height(); ++y)
      for (int x = 0; x < desenho.width(); ++x) {
        const QRgb o = propria.pixel(x, y), b = fundo.pixel(x, y), r = desenho.pixel(x, y);
        const auto mistura = [percentual](int proprio, int atras) {
          return proprio + (atras - proprio) * percentual / 100;
        };
        if (qRed(r) != mistura(qRed(o), qRed(b)) || qGreen(r) != mistura(qGreen(o), qGreen(b)) ||
            qBlue(r) != mistura(qBlue(o), qBlue(b)))
          ++erradas;
      }
    EXPECT_EQ(erradas, 0);
    if (percentual == 100) {
      EXPECT_EQ(desenho, fundo) << "at 100 only the background shows";
    }
    if (percentual == 5) {
      EXPECT_TRUE(SalvaCaptura(*nota, QStringLiteral("TQOsemiPanel")));
      EXPECT_TRUE(SalvaFiguraDeCaptura(fundo, QStringLiteral("TQOsemiPanel-fundo")));
    }
  }
  // Opaque: its own look, and nothing behind is captured.
  nota->SetSemiPercent(0);
  EXPECT_TRUE(nota->Fundo().isNull());
  EXPECT_EQ(Desenho(*nota), nota->ImagemPropria().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(nota->Fundo().isNull());
  EXPECT_TRUE(SalvaCaptura(*nota, QStringLiteral("TQOsemiPanel-0")));
  // Turned a quarter, the 215 x 184 panel takes a 184 x 215 box.
  nota->SetSemiPercent(5);
  nota->SetAngle(900);
  EXPECT_EQ(nota->size(), QSize(184, 215));
  EXPECT_TRUE(SalvaCaptura(*nota, QStringLiteral("TQOsemiPanel-900")));
}

TEST(PaineisTransparentes, TQOsemiPanelGuardaAsRegrasDeCadaPropriedade) {
  TCena cena;
  auto* nota = Nota(cena);
  // Out of range: ignored.
  nota->SetSemiPercent(101);
  nota->SetSemiPercent(-1);
  EXPECT_EQ(nota->SemiPercent(), 5);
  nota->SetPanelWidth(-3);
  EXPECT_EQ(nota->PanelWidth(), 215);

  const struct {
    int angulo, normalizado;
  } angulos[] = {{0, 0}, {1800, 1800}, {1801, -1799}, {-1800, 1800}, {3700, 100}, {-5500, 1700}, {-1799, -1799}};
  for (const auto& caso : angulos) EXPECT_EQ(TQOsemiPanel::NormalizaAngulo(caso.angulo), caso.normalizado);

  // Turned a quarter, the 215 x 184 panel takes a 184 x 215 box.
  nota->SetCaptionAngle(100);
  nota->SetAngle(900);
  EXPECT_EQ(nota->size(), QSize(184, 215));
  EXPECT_EQ(nota->PanelWidth(), 215);
  EXPECT_EQ(nota->CaptionAngle(), 1000) << "a fixed caption turns with the panel";
  // Lying down, the box's height is the panel's width.
  nota->SetHeight(230);
  EXPECT_EQ(nota->PanelWidth(), 230);
  EXPECT_EQ(nota->size(), QSize(184, 230));
  // A resize at a right angle is the panel's new size, swapped when lying down.
  nota->resize(190, 220);
  EXPECT_EQ(nota->PanelWidth(), 220);
  EXPECT_EQ(nota->PanelHeight(), 190);

  // At other angles the box covers the turned outline, which masks the rest.
  nota->SetAngle(450);
  const int lado = qRound((220 + 190) * std::sqrt(0.5));
  EXPECT_EQ(nota->size(), QSize(lado, lado));
  EXPECT_FALSE(nota->mask().contains(QPoint(2, 2)));
  EXPECT_TRUE(nota->mask().contains(QPoint(lado / 2, lado / 2)));
  EXPECT_EQ(nota->CaptionAngle(), 550);
  nota->SetCaptionFixed(false);
  nota->SetAngle(0);
  EXPECT_EQ(nota->CaptionAngle(), 550) << "a free caption keeps its angle";

  // The skin's raised and sunk copies: every byte 64 up or down, kept in 0..255.
  QImage skin(2, 1, QImage::Format_RGB888);
  skin.setPixel(0, 0, qRgb(200, 30, 64));
  skin.setPixel(1, 0, qRgb(0, 255, 191));
  nota->SetSkin(skin);
  EXPECT_EQ(nota->SkinClaro().pixel(0, 0), qRgb(255, 94, 128));
  EXPECT_EQ(nota->SkinClaro().pixel(1, 0), qRgb(64, 255, 255));
  EXPECT_EQ(nota->SkinEscuro().pixel(0, 0), qRgb(136, 0, 0));
  EXPECT_EQ(nota->SkinEscuro().pixel(1, 0), qRgb(0, 191, 127));
  nota->SetSkin(QImage());
  EXPECT_EQ(nota->Skin().size(), QSize(2, 1)) << "an empty picture leaves the skin";
}

TEST(PaineisTransparentes, TQOsemiPanelSeRenovaPeloRelogioSoQuandoOFundoMuda) {
  TCena cena;
  auto* nota = Nota(cena);
  Desenho(*nota);
  // A timer of the interface thread, every two seconds: no thread of its own.
  ASSERT_TRUE(nota->Timer()->Ativo());
  EXPECT_EQ(nota->Timer()->Interval(), 2000);
  EXPECT_EQ(nota->Timer()->thread(), QThread::currentThread());
  const QImage antes = nota->ImagemMisturada();
  nota->AtualizaFundo();
  EXPECT_EQ(nota->ImagemMisturada(), antes) << "nothing behind changed";
  // Something behind changes: the next refresh mixes it in.
  auto* mancha = new QWidget(&cena.janela);
  mancha->setStyleSheet(QStringLiteral("background: black;"));
  mancha->setAttribute(Qt::WA_StyledBackground);
  mancha->setGeometry(70, 60, 50, 50);
  mancha->show();
  nota->raise();
  nota->AtualizaFundo();
  EXPECT_NE(nota->ImagemMisturada(), antes);
  EXPECT_EQ(QColor(nota->Fundo().pixel(20, 20)), QColor(Qt::black));
}

}  // namespace
