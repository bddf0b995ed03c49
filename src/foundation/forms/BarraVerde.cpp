#include "foundation/forms/BarraVerde.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "foundation/Fontes.h"

namespace {

const QColor kAzulPadrao(25, 121, 202);

struct TFaixa {
  const char* tipo;
  bool mais;
  QColor cor;
};

const TFaixa kFaixas[] = {
    {"1", true, QColor(25, 121, 202)},   {"2", false, QColor(164, 0, 82)},
    {"3", false, QColor(3, 148, 173)},   {"4", false, QColor(158, 142, 213)},
    {"5", false, QColor(52, 102, 153)},  {"6", false, QColor(0, 162, 232)},
    {"7", false, QColor(162, 163, 187)}, {"8", false, QColor(91, 91, 91)},
    {"9", false, QColor(119, 105, 146)}, {"10", false, QColor(105, 106, 172)},
};

// White round icons drawn at run time: a plus sign or an arrow to the right.
QPixmap DesenhaIcone(bool mais) {
  QPixmap figura(26, 26);
  figura.fill(Qt::transparent);
  QPainter p(&figura);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(245, 245, 245), 2));
  p.drawEllipse(QRectF(2, 2, 22, 22));
  if (mais) {
    p.drawLine(QPointF(13, 7.5), QPointF(13, 18.5));
    p.drawLine(QPointF(7.5, 13), QPointF(18.5, 13));
  } else {
    p.drawLine(QPointF(7.5, 13), QPointF(18, 13));
    p.drawLine(QPointF(13.5, 8.5), QPointF(18, 13));
    p.drawLine(QPointF(13.5, 17.5), QPointF(18, 13));
  }
  return figura;
}

QLabel* Figura(QWidget* pai, const char* nome, const QPixmap& figura) {
  auto* rotulo = new QLabel(pai);
  rotulo->setObjectName(QLatin1String(nome));
  rotulo->setPixmap(figura);
  rotulo->setGeometry(8, 9, 26, 26);
  return rotulo;
}

}  // namespace

TmBarraVerdeSup::TmBarraVerdeSup(QWidget* parent) : QFrame(parent), m_corPadrao(kAzulPadrao) {
  setFrameShape(QFrame::NoFrame);
  resize(800, 50);
  setFixedHeight(50);

  m_image1 = new QLabel(this);
  m_image1->setObjectName(QStringLiteral("Image1"));
  m_image1->setScaledContents(true);
  m_shape1 = new QFrame(m_image1);
  m_shape1->setObjectName(QStringLiteral("Shape1"));
  m_shape1->setAutoFillBackground(true);

  m_titulo = new QLabel(this);
  m_titulo->setObjectName(QStringLiteral("mLabelCabecalhoTexto"));
  m_titulo->setFont(FonteEmPixels(QStringLiteral("Segoe UI Light"), 29));
  m_titulo->setStyleSheet(QStringLiteral("color: rgb(245, 245, 245); background: transparent;"));
  m_titulo->move(38, 0);
  m_titulo->setFixedHeight(50);

  m_setaMais = Figura(this, "ImagemSetaMais", DesenhaIcone(true));
  m_setaDir = Figura(this, "ImagemSetaDir", DesenhaIcone(false));
  m_setaMais->hide();
  m_setaDir->hide();
  m_icone = Figura(this, "ImagemCaption", DesenhaIcone(false));

  m_corDaFaixa = kAzulPadrao;
  AplicaFaixa();
}

void TmBarraVerdeSup::SetCabecalhoTexto(const QString& texto) {
  m_cabecalho = texto;
  m_titulo->setText(texto);
  m_titulo->adjustSize();
  m_titulo->setFixedHeight(50);
  Redesenha();
}

void TmBarraVerdeSup::SetTipoOpcao(const QString& tipo) {
  m_tipo = tipo;
  Redesenha();
}

void TmBarraVerdeSup::Redesenha() {
  m_icone->setVisible(true);
  if (!m_tipo.isEmpty()) {
    for (const TFaixa& faixa : kFaixas) {
      if (m_tipo != QLatin1String(faixa.tipo)) continue;
      m_iconeMais = faixa.mais;
      m_icone->setPixmap((faixa.mais ? m_setaMais : m_setaDir)->pixmap());
      m_corDaFaixa = faixa.cor;
      AplicaFaixa();
      break;
    }
  }
  if (m_cabecalho.isEmpty()) {
    m_titulo->clear();
    m_icone->setVisible(false);
  }
}

void TmBarraVerdeSup::AplicaFaixa() {
  QPalette paleta = m_shape1->palette();
  paleta.setColor(QPalette::Window, m_corDaFaixa);
  m_shape1->setPalette(paleta);
}

void TmBarraVerdeSup::resizeEvent(QResizeEvent* evento) {
  QFrame::resizeEvent(evento);
  m_image1->setGeometry(0, 0, width(), height());
  m_shape1->setGeometry(0, 0, m_image1->width(), m_image1->height());
}
