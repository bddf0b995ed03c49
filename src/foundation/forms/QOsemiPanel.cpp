#include "foundation/forms/QOsemiPanel.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/forms/FundoDoControle.h"

namespace {

QColor Desloca(const QColor& cor, int passo) {
  const auto canal = [passo](int v) { return std::clamp(v + passo, 0, 255); };
  return QColor(canal(cor.red()), canal(cor.green()), canal(cor.blue()));
}

bool EmAnguloReto(int angulo) { return angulo == 0 || angulo == 900 || angulo == 1800 || angulo == -900; }
bool Deitado(int angulo) { return angulo == 900 || angulo == -900; }

// A writer changes nothing when given the value it holds.
template <typename T, typename V>
bool Muda(T& membro, const V& valor) {
  if (membro == valor) return false;
  membro = valor;
  return true;
}

}  // namespace

TQOsemiPanel::TQOsemiPanel(QWidget* parent) : QFrame(parent), m_timer(new TQOpanelSemiTimer(this)) {
  setFont(QFont(QStringLiteral("Times New Roman")));
  m_cor = palette().color(QPalette::Button);
  m_cor1 = m_cor;
  // The mixed picture covers every pixel of the outline; the rest is masked off.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(185, 41);
  m_larguraDoPainel = width();
  m_alturaDoPainel = height();
}

TQOsemiPanel::~TQOsemiPanel() = default;

int TQOsemiPanel::NormalizaAngulo(int angulo) {
  while (angulo > 1800) angulo -= 3600;
  while (angulo < -1799) angulo += 3600;
  return angulo;
}

QImage TQOsemiPanel::Mistura(const QImage& propria, const QImage& fundo, int percentual) {
  QImage resultado = propria.convertToFormat(QImage::Format_RGB888);
  const QImage atras = fundo.convertToFormat(QImage::Format_RGB888);
  if (percentual == 0 || atras.size() != resultado.size()) return resultado;
  const int bytes = resultado.width() * 3;
  for (int y = 0; y < resultado.height(); ++y) {
    uchar* proprio = resultado.scanLine(y);
    const uchar* deTras = atras.constScanLine(y);
    // Integer division truncates toward zero, as the mix is defined.
    for (int i = 0; i < bytes; ++i)
      proprio[i] = uchar(proprio[i] + (int(deTras[i]) - int(proprio[i])) * percentual / 100);
  }
  return resultado;
}

QImage TQOsemiPanel::Clareia(const QImage& figura, int passo) {
  QImage resultado = figura.convertToFormat(QImage::Format_RGB888);
  const int bytes = resultado.width() * 3;
  for (int y = 0; y < resultado.height(); ++y) {
    uchar* linha = resultado.scanLine(y);
    for (int i = 0; i < bytes; ++i) linha[i] = uchar(std::clamp(int(linha[i]) + passo, 0, 255));
  }
  return resultado;
}

void TQOsemiPanel::SetSkin(const QImage& skin) {
  if (skin.isNull()) return;
  m_skin = skin.convertToFormat(QImage::Format_RGB888);
  m_skinClaro = Clareia(m_skin, 64);
  m_skinEscuro = Clareia(m_skin, -64);
  Invalida();
}

void TQOsemiPanel::SetSkinMode(TSkinMode modo) {
  if (modo == m_skinMode) return;
  m_skinMode = modo;
  Invalida();
}

void TQOsemiPanel::SetAngle(int angulo) {
  angulo = NormalizaAngulo(angulo);
  if (angulo == m_angulo) return;
  if (m_legendaFixa) m_anguloDaLegenda = NormalizaAngulo(m_anguloDaLegenda + angulo - m_angulo);
  m_angulo = angulo;
  AplicaForma();
}

void TQOsemiPanel::SetPanelWidth(int largura) {
  if (largura < 0 || largura == m_larguraDoPainel) return;
  m_larguraDoPainel = largura;
  AplicaForma();
}

void TQOsemiPanel::SetPanelHeight(int altura) {
  if (altura < 0 || altura == m_alturaDoPainel) return;
  m_alturaDoPainel = altura;
  AplicaForma();
}

void TQOsemiPanel::SetSemiPercent(int percentual) {
  if (percentual < 0 || percentual > 100 || percentual == m_percentual) return;
  m_percentual = percentual;
  m_misturada = QImage();
  // Opaque: nothing behind is looked at.
  if (percentual == 0) m_fundo = QImage();
  update();
}

void TQOsemiPanel::SetWidth(int largura) {
  if (m_angulo == 0 || m_angulo == 1800) SetPanelWidth(largura);
  if (Deitado(m_angulo)) SetPanelHeight(largura);
}

void TQOsemiPanel::SetHeight(int altura) {
  if (m_angulo == 0 || m_angulo == 1800) SetPanelHeight(altura);
  if (Deitado(m_angulo)) SetPanelWidth(altura);
}

void TQOsemiPanel::SetBevelInner(TBevelCut valor) {
  if (Muda(m_bevelInterno, valor)) Invalida();
}

void TQOsemiPanel::SetBevelOuter(TBevelCut valor) {
  if (Muda(m_bevelExterno, valor)) Invalida();
}

void TQOsemiPanel::SetBorderStyle(TBorderStyle valor) {
  if (Muda(m_estiloDaBorda, valor)) Invalida();
}

void TQOsemiPanel::SetCaption(const QString& valor) {
  if (Muda(m_legenda, valor)) Invalida();
}

void TQOsemiPanel::SetCaptionFixed(bool valor) {
  if (Muda(m_legendaFixa, valor)) Invalida();
}

void TQOsemiPanel::SetCaptionHAlign(TCaptionHAlign valor) {
  if (Muda(m_alinhamentoH, valor)) Invalida();
}

void TQOsemiPanel::SetCaptionValign(TCaptionVAlign valor) {
  if (Muda(m_alinhamentoV, valor)) Invalida();
}

void TQOsemiPanel::SetCaptionLeft(int valor) {
  if (Muda(m_legendaEsquerda, valor)) Invalida();
}

void TQOsemiPanel::SetCaptionTop(int valor) {
  if (Muda(m_legendaTopo, valor)) Invalida();
}

void TQOsemiPanel::SetCaption3dKind(TCaption3dKind valor) {
  if (Muda(m_relevoDaLegenda, valor)) Invalida();
}

void TQOsemiPanel::SetCaptionTransparent(bool valor) {
  if (Muda(m_legendaTransparente, valor)) Invalida();
}

void TQOsemiPanel::SetColor(const QColor& valor) {
  if (Muda(m_cor, valor)) Invalida();
}

void TQOsemiPanel::SetColor1(const QColor& valor) {
  if (Muda(m_cor1, valor)) Invalida();
}

void TQOsemiPanel::SetBevelWidth(int largura) {
  if (largura < 0 || largura == m_larguraDoBevel) return;
  m_larguraDoBevel = largura;
  Invalida();
}

void TQOsemiPanel::SetBevelWidthInner(int largura) {
  if (largura < 0 || largura == m_larguraDoBevelInterno) return;
  m_larguraDoBevelInterno = largura;
  Invalida();
}

void TQOsemiPanel::SetBorderWidth(int largura) {
  if (largura < 0 || largura == m_larguraDaBorda) return;
  m_larguraDaBorda = largura;
  Invalida();
}

void TQOsemiPanel::SetPanelKind(TPanelKind tipo) {
  if (tipo == m_tipo) return;
  m_tipo = tipo;
  AplicaForma();
}

void TQOsemiPanel::SetCaptionAngle(int angulo) {
  angulo = NormalizaAngulo(angulo);
  if (angulo == m_anguloDaLegenda) return;
  m_anguloDaLegenda = angulo;
  Invalida();
}

void TQOsemiPanel::SetGradientAngle(int angulo) {
  angulo = NormalizaAngulo(angulo);
  if (angulo == m_anguloDoDegrade) return;
  m_anguloDoDegrade = angulo;
  Invalida();
}

QSize TQOsemiPanel::TamanhoDaCaixa() const {
  const double a = qDegreesToRadians(m_angulo / 10.0);
  const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
  return QSize(qRound(c * m_larguraDoPainel + s * m_alturaDoPainel),
               qRound(s * m_larguraDoPainel + c * m_alturaDoPainel));
}

QPainterPath TQOsemiPanel::Contorno(qreal recuo) const {
  const QRectF r(-m_larguraDoPainel / 2.0 + recuo, -m_alturaDoPainel / 2.0 + recuo,
                 std::max(0.0, m_larguraDoPainel - 2 * recuo), std::max(0.0, m_alturaDoPainel - 2 * recuo));
  QPainterPath caminho;
  switch (m_tipo) {
    case TPanelKind::Retangulo: caminho.addRect(r); break;
    case TPanelKind::RetanguloArredondado: {
      const qreal raio = std::max(0.0, std::min(m_larguraDoPainel, m_alturaDoPainel) / 8.0 - recuo);
      caminho.addRoundedRect(r, raio, raio);
      break;
    }
    case TPanelKind::Circulo: caminho.addEllipse(r); break;
  }
  return caminho;
}

QPolygonF TQOsemiPanel::ContornoGirado() const {
  QTransform giro;
  giro.translate(width() / 2.0, height() / 2.0);
  giro.rotate(-m_angulo / 10.0);
  return giro.map(Contorno(0)).toFillPolygon();
}

void TQOsemiPanel::AplicaForma() {
  m_ajustandoForma = true;
  resize(TamanhoDaCaixa());
  m_ajustandoForma = false;
  // An upright rectangle fills its box; any other outline masks the rest off.
  if (m_tipo == TPanelKind::Retangulo && EmAnguloReto(m_angulo))
    clearMask();
  else
    setMask(QRegion(ContornoGirado().toPolygon()));
  m_fundo = QImage();
  Invalida();
}

void TQOsemiPanel::Invalida() {
  m_propria = QImage();
  m_misturada = QImage();
  update();
}

void TQOsemiPanel::resizeEvent(QResizeEvent* evento) {
  QFrame::resizeEvent(evento);
  if (m_ajustandoForma) return;
  const QSize novo = evento->size();
  if (EmAnguloReto(m_angulo)) {
    m_larguraDoPainel = Deitado(m_angulo) ? novo.height() : novo.width();
    m_alturaDoPainel = Deitado(m_angulo) ? novo.width() : novo.height();
  }
  if (novo != TamanhoDaCaixa() || m_tipo != TPanelKind::Retangulo || !EmAnguloReto(m_angulo)) {
    AplicaForma();
    return;
  }
  m_fundo = QImage();
  Invalida();
}

void TQOsemiPanel::showEvent(QShowEvent* evento) {
  QFrame::showEvent(evento);
  if (!m_timer->Ativo()) m_timer->Inicia();
}

void TQOsemiPanel::PintaAnel(QPainter& pintor, qreal recuo, int largura, TBevelCut corte) const {
  if (corte == TBevelCut::bvNone || corte == TBevelCut::bvSpace) return;
  const qreal w = m_larguraDoPainel / 2.0 + 2, h = m_alturaDoPainel / 2.0 + 2;
  // The anti-diagonal splits the outline: the upper left catches the light.
  QPainterPath alto, baixo;
  alto.addPolygon(QPolygonF{QPointF(-w, -h), QPointF(w, -h), QPointF(-w, h)});
  baixo.addPolygon(QPolygonF{QPointF(w, -h), QPointF(w, h), QPointF(-w, h)});
  const bool levantado = corte == TBevelCut::bvRaised;
  const QBrush claro = m_skin.isNull() ? QBrush(Desloca(m_cor, 32)) : QBrush(m_skinClaro);
  const QBrush escuro = m_skin.isNull() ? QBrush(Desloca(m_cor, -32)) : QBrush(m_skinEscuro);
  for (int i = 0; i < largura; ++i) {
    const QPainterPath anel = Contorno(recuo + i + 0.5);
    for (const auto& [metade, pincel] : {std::pair{&alto, levantado ? claro : escuro},
                                         std::pair{&baixo, levantado ? escuro : claro}}) {
      pintor.save();
      pintor.setClipPath(*metade, Qt::IntersectClip);
      pintor.strokePath(anel, QPen(pincel, 1));
      pintor.restore();
    }
  }
}

void TQOsemiPanel::PintaLook(QImage& imagem) const {
  QPainter pintor(&imagem);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.translate(imagem.width() / 2.0, imagem.height() / 2.0);
  pintor.rotate(-m_angulo / 10.0);
  const QPainterPath contorno = Contorno(0);
  pintor.setClipPath(contorno);

  const double g = qDegreesToRadians(m_anguloDoDegrade / 10.0);
  const QPointF direcao(std::cos(g), -std::sin(g));
  const qreal alcance =
      std::abs(direcao.x()) * m_larguraDoPainel / 2.0 + std::abs(direcao.y()) * m_alturaDoPainel / 2.0;
  QLinearGradient degrade(-direcao * alcance, direcao * alcance);
  degrade.setColorAt(0, m_cor);
  degrade.setColorAt(1, m_cor1);
  pintor.fillPath(contorno, degrade);

  const QRectF painel(-m_larguraDoPainel / 2.0, -m_alturaDoPainel / 2.0, m_larguraDoPainel, m_alturaDoPainel);
  if (!m_skin.isNull()) {
    switch (m_skinMode) {
      case TSkinMode::Centro:
        pintor.drawImage(QPointF(-m_skin.width() / 2.0, -m_skin.height() / 2.0), m_skin);
        break;
      case TSkinMode::LadoALado: pintor.drawTiledPixmap(painel, QPixmap::fromImage(m_skin)); break;
      case TSkinMode::Esticado: pintor.drawImage(painel, m_skin); break;
    }
  }

  qreal recuo = 0;
  if (m_estiloDaBorda == TBorderStyle::bsSingle) {
    pintor.strokePath(Contorno(0.5), QPen(Qt::black, 1));
    recuo += 1;
  }
  if (m_bevelExterno != TBevelCut::bvNone) {
    PintaAnel(pintor, recuo, m_larguraDoBevel, m_bevelExterno);
    recuo += m_larguraDoBevel;
  }
  recuo += m_larguraDaBorda;
  if (m_bevelInterno != TBevelCut::bvNone) PintaAnel(pintor, recuo, m_larguraDoBevelInterno, m_bevelInterno);

  pintor.resetTransform();
  pintor.setClipping(false);
  if (!m_legendaTransparente) PintaLegenda(pintor);
}

void TQOsemiPanel::PintaLegenda(QPainter& pintor) const {
  if (m_legenda.isEmpty()) return;
  pintor.save();
  pintor.setFont(font());
  const QSize texto = pintor.fontMetrics().size(Qt::TextShowMnemonic, m_legenda);
  QPoint onde(m_legendaEsquerda, m_legendaTopo);
  if (!m_legendaFixa) {
    switch (m_alinhamentoH) {
      case TCaptionHAlign::Centro: onde.setX((width() - texto.width()) / 2); break;
      case TCaptionHAlign::Direita: onde.setX(width() - texto.width() - m_legendaEsquerda); break;
      case TCaptionHAlign::Esquerda: onde.setX(m_legendaEsquerda); break;
      case TCaptionHAlign::Nenhum: break;
    }
    switch (m_alinhamentoV) {
      case TCaptionVAlign::Centro: onde.setY((height() - texto.height()) / 2); break;
      case TCaptionVAlign::Topo: onde.setY(m_legendaTopo); break;
      case TCaptionVAlign::Base: onde.setY(height() - texto.height() - m_legendaTopo); break;
      case TCaptionVAlign::Nenhum: break;
    }
  }
  pintor.translate(onde);
  pintor.rotate(-m_anguloDaLegenda / 10.0);
  const QRect caixa(QPoint(0, 0), texto);
  const QColor tinta = palette().color(QPalette::WindowText);
  const auto escreve = [&](const QColor& cor, int deslocamento) {
    pintor.setPen(cor);
    pintor.drawText(caixa.translated(deslocamento, deslocamento), Qt::TextShowMnemonic, m_legenda);
  };
  switch (m_relevoDaLegenda) {
    case TCaption3dKind::Simples: escreve(tinta, 0); break;
    case TCaption3dKind::EmRelevo:
      escreve(Qt::white, 0);
      escreve(tinta, 1);
      break;
    case TCaption3dKind::Rebaixado:
      escreve(tinta, 0);
      escreve(Qt::white, 1);
      break;
  }
  pintor.restore();
}

QImage TQOsemiPanel::ImagemPropria() {
  if (m_propria.isNull() || m_propria.size() != size()) {
    m_propria = QImage(size(), QImage::Format_RGB888);
    QWidget* pai = parentWidget();
    m_propria.fill(pai ? pai->palette().color(pai->backgroundRole()) : palette().color(QPalette::Window));
    PintaLook(m_propria);
  }
  return m_propria;
}

QImage TQOsemiPanel::ImagemMisturada() {
  if (m_misturada.isNull() || m_misturada.size() != size()) {
    if (m_percentual > 0 && (m_fundo.isNull() || m_fundo.size() != size()))
      m_fundo = FundoAtrasDe(*this).convertToFormat(QImage::Format_RGB888);
    m_misturada = Mistura(ImagemPropria(), m_fundo, m_percentual);
    if (m_legendaTransparente) {
      QPainter pintor(&m_misturada);
      PintaLegenda(pintor);
    }
  }
  return m_misturada;
}

void TQOsemiPanel::AtualizaFundo() {
  if (m_percentual == 0) return;
  const QImage novo = FundoAtrasDe(*this).convertToFormat(QImage::Format_RGB888);
  // The two-second refresh repaints only when something behind changed.
  if (novo == m_fundo) return;
  m_fundo = novo;
  m_misturada = QImage();
  update();
}

void TQOsemiPanel::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.drawImage(0, 0, ImagemMisturada());
}

TQOpanelSemiTimer::TQOpanelSemiTimer(TQOsemiPanel* painel) : QObject(painel), m_timer(new QTimer(this)) {
  m_timer->setInterval(2000);
  connect(m_timer, &QTimer::timeout, painel, &TQOsemiPanel::AtualizaFundo);
}

int TQOpanelSemiTimer::Interval() const { return m_timer->interval(); }

void TQOpanelSemiTimer::SetInterval(int milissegundos) { m_timer->setInterval(milissegundos); }

void TQOpanelSemiTimer::Inicia() { m_timer->start(); }

bool TQOpanelSemiTimer::Ativo() const { return m_timer->isActive(); }
