#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

class QTimer;
class TQOpanelSemiTimer;

// A shaped, rotatable panel that lets `SemiPercent` percent of what lies
// behind it show through its own look (gradient, skin, bevels and caption).
// Angles are in tenths of a degree, counter-clockwise.
class TQOsemiPanel : public QFrame {
  Q_OBJECT

 public:
  enum class TSkinMode { Centro, LadoALado, Esticado };
  enum class TPanelKind { Retangulo, RetanguloArredondado, Circulo };
  enum class TCaptionHAlign { Centro, Direita, Esquerda, Nenhum };
  enum class TCaptionVAlign { Centro, Topo, Base, Nenhum };
  enum class TCaption3dKind { Simples, EmRelevo, Rebaixado };
  enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
  enum class TBorderStyle { bsNone, bsSingle };

  explicit TQOsemiPanel(QWidget* parent = nullptr);
  ~TQOsemiPanel() override;

  const QImage& Skin() const { return m_skin; }
  // An empty picture leaves the skin as it was.
  void SetSkin(const QImage& skin);
  // The skin's lighter and darker copies (every colour byte +/- 64): the raised
  // and the sunk parts of the bevels.
  const QImage& SkinClaro() const { return m_skinClaro; }
  const QImage& SkinEscuro() const { return m_skinEscuro; }
  TSkinMode SkinMode() const { return m_skinMode; }
  void SetSkinMode(TSkinMode modo);
  int Angle() const { return m_angulo; }
  void SetAngle(int angulo);
  int PanelWidth() const { return m_larguraDoPainel; }
  void SetPanelWidth(int largura);
  int PanelHeight() const { return m_alturaDoPainel; }
  void SetPanelHeight(int altura);
  int SemiPercent() const { return m_percentual; }
  void SetSemiPercent(int percentual);
  // The box of the turned panel: at 0 and 1800 they are the panel's height and
  // width, at 900 and -900 the other way round.
  void SetWidth(int largura);
  void SetHeight(int altura);
  TBevelCut BevelInner() const { return m_bevelInterno; }
  void SetBevelInner(TBevelCut corte);
  TBevelCut BevelOuter() const { return m_bevelExterno; }
  void SetBevelOuter(TBevelCut corte);
  int BevelWidth() const { return m_larguraDoBevel; }
  void SetBevelWidth(int largura);
  int BevelWidthInner() const { return m_larguraDoBevelInterno; }
  void SetBevelWidthInner(int largura);
  int BorderWidth() const { return m_larguraDaBorda; }
  void SetBorderWidth(int largura);
  TBorderStyle BorderStyle() const { return m_estiloDaBorda; }
  void SetBorderStyle(TBorderStyle estilo);
  TPanelKind PanelKind() const { return m_tipo; }
  void SetPanelKind(TPanelKind tipo);
  QString Caption() const { return m_legenda; }
  void SetCaption(const QString& legenda);
  bool CaptionFixed() const { return m_legendaFixa; }
  void SetCaptionFixed(bool fixa);
  int CaptionAngle() const { return m_anguloDaLegenda; }
  void SetCaptionAngle(int angulo);
  TCaptionHAlign CaptionHAlign() const { return m_alinhamentoH; }
  void SetCaptionHAlign(TCaptionHAlign alinhamento);
  TCaptionVAlign CaptionValign() const { return m_alinhamentoV; }
  void SetCaptionValign(TCaptionVAlign alinhamento);
  int CaptionLeft() const { return m_legendaEsquerda; }
  void SetCaptionLeft(int esquerda);
  int CaptionTop() const { return m_legendaTopo; }
  void SetCaptionTop(int topo);
  TCaption3dKind Caption3dKind() const { return m_relevoDaLegenda; }
  void SetCaption3dKind(TCaption3dKind relevo);
  bool CaptionTransparent() const { return m_legendaTransparente; }
  void SetCaptionTransparent(bool transparente);
  QColor Color() const { return m_cor; }
  void SetColor(const QColor& cor);
  QColor Color1() const { return m_cor1; }
  void SetColor1(const QColor& cor);
  int GradientAngle() const { return m_anguloDoDegrade; }
  void SetGradientAngle(int angulo);

  // The panel's own look, what lay behind it at the last refresh (null at 0 %)
  // and what it shows: own + (background - own) x SemiPercent / 100 per byte.
  QImage ImagemPropria();
  const QImage& Fundo() const { return m_fundo; }
  QImage ImagemMisturada();

  // The refresh its timer asks for: the background is taken again and, only
  // when something behind changed, mixed and painted again.
  void AtualizaFundo();

  TQOpanelSemiTimer* Timer() const { return m_timer; }

  // Brings an angle into -1799..1800.
  static int NormalizaAngulo(int angulo);
  // Mixes two 24-bit pictures of one size.
  static QImage Mistura(const QImage& propria, const QImage& fundo, int percentual);
  // Every colour byte moved by `passo`, kept within 0..255.
  static QImage Clareia(const QImage& figura, int passo);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  QSize TamanhoDaCaixa() const;
  QPainterPath Contorno(qreal recuo) const;
  // The point lists of the outline turned about the box's centre.
  QPolygonF ContornoGirado() const;
  void AplicaForma();
  void Invalida();
  void PintaLook(QImage& imagem) const;
  void PintaLegenda(QPainter& pintor) const;
  void PintaAnel(QPainter& pintor, qreal recuo, int largura, TBevelCut corte) const;

  QImage m_skin, m_skinClaro, m_skinEscuro;
  TSkinMode m_skinMode = TSkinMode::Centro;
  int m_angulo = 0;
  int m_larguraDoPainel = 0;
  int m_alturaDoPainel = 0;
  int m_percentual = 45;
  TBevelCut m_bevelInterno = TBevelCut::bvNone;
  TBevelCut m_bevelExterno = TBevelCut::bvRaised;
  int m_larguraDoBevel = 1;
  int m_larguraDoBevelInterno = 1;
  int m_larguraDaBorda = 0;
  TBorderStyle m_estiloDaBorda = TBorderStyle::bsNone;
  TPanelKind m_tipo = TPanelKind::Retangulo;
  QString m_legenda;
  bool m_legendaFixa = true;
  int m_anguloDaLegenda = 0;
  TCaptionHAlign m_alinhamentoH = TCaptionHAlign::Centro;
  TCaptionVAlign m_alinhamentoV = TCaptionVAlign::Centro;
  int m_legendaEsquerda = 5;
  int m_legendaTopo = 5;
  TCaption3dKind m_relevoDaLegenda = TCaption3dKind::Simples;
  bool m_legendaTransparente = false;
  QColor m_cor;
  QColor m_cor1;
  int m_anguloDoDegrade = 0;

  QImage m_propria;
  QImage m_fundo;
  QImage m_misturada;
  bool m_ajustandoForma = false;
  TQOpanelSemiTimer* m_timer;
};

// Asks its panel for a refresh every `Interval` milliseconds, on the interface
// thread: all the work is painting, which belongs there.
class TQOpanelSemiTimer : public QObject {
  Q_OBJECT

 public:
  explicit TQOpanelSemiTimer(TQOsemiPanel* painel);

  int Interval() const;
  void SetInterval(int milissegundos);
  void Inicia();
  bool Ativo() const;

 private:
  QTimer* m_timer;
};
