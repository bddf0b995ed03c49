#include "database/forms/CabecalhosDaGrade.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

TTitulosDaGrade::TTitulosDaGrade(QWidget* pai)
    : QHeaderView(Qt::Horizontal, pai), m_folha(FolhasDeEstilosDaGrade().front()) {
  setSectionsClickable(true);
  setHighlightSections(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TTitulosDaGrade::DefineFolha(const TFolhaDeEstilosDaGrade& folha) {
  m_folha = folha;
  viewport()->update();
}

void TTitulosDaGrade::paintSection(QPainter* pintor, const QRect& area, int secao) const {
  pintor->save();
  QLinearGradient figura(area.topLeft(), area.bottomLeft());
  figura.setColorAt(0, m_folha.CabecalhoTopo);
  figura.setColorAt(1, m_folha.CabecalhoBase);
  pintor->fillRect(area, figura);
  pintor->setPen(m_folha.CabecalhoBase.darker(115));
  pintor->drawLine(area.topRight(), area.bottomRight());
  pintor->drawLine(area.bottomLeft(), area.bottomRight());
  const QString titulo = model() ? model()->headerData(secao, Qt::Horizontal).toString() : QString();
  QFont fonte = m_folha.Fonte;
  fonte.setBold(true);
  pintor->setFont(fonte);
  pintor->setPen(m_folha.TextoDoCabecalho);
  pintor->drawText(area.adjusted(2, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QLatin1Char(' ') + titulo);
  pintor->restore();
}

TIndicadorDaGrade::TIndicadorDaGrade(QWidget* pai)
    : QHeaderView(Qt::Vertical, pai), m_folha(FolhasDeEstilosDaGrade().front()) {
  setFixedWidth(kLargura);
  setSectionResizeMode(QHeaderView::Fixed);
  setMinimumSectionSize(1);
}

void TIndicadorDaGrade::DefineFolha(const TFolhaDeEstilosDaGrade& folha, const QColor& corDasLinhas) {
  m_folha = folha;
  m_corDasLinhas = corDasLinhas;
  viewport()->update();
}

void TIndicadorDaGrade::DefineLinhaAtual(int linha, bool emEdicao) {
  m_linhaAtual = linha;
  m_emEdicao = emEdicao;
  viewport()->update();
}

QSize TIndicadorDaGrade::sizeHint() const { return QSize(kLargura, QHeaderView::sizeHint().height()); }

void TIndicadorDaGrade::paintSection(QPainter* pintor, const QRect& area, int secao) const {
  pintor->save();
  pintor->fillRect(area, secao % 2 == 0 ? m_folha.LinhaPar : m_folha.LinhaImpar);
  pintor->setPen(m_corDasLinhas);
  pintor->drawRect(area.adjusted(0, 0, -1, -1));
  if (secao == m_linhaAtual) {
    pintor->setRenderHint(QPainter::Antialiasing);
    pintor->setPen(Qt::NoPen);
    pintor->setBrush(m_folha.PesquisaIncremental);
    const QPointF c(area.right() - 12.0, area.center().y() + 0.5);
    QPainterPath marca;
    if (m_emEdicao) {
      // A pencil: the row has typed values not yet posted.
      marca.moveTo(c + QPointF(-6, 4));
      marca.lineTo(c + QPointF(3, -5));
      marca.lineTo(c + QPointF(6, -2));
      marca.lineTo(c + QPointF(-3, 7));
      marca.lineTo(c + QPointF(-7, 8));
      marca.closeSubpath();
    } else {
      marca.moveTo(c + QPointF(-4, -5));
      marca.lineTo(c + QPointF(4, 0));
      marca.lineTo(c + QPointF(-4, 5));
      marca.closeSubpath();
    }
    pintor->drawPath(marca);
  }
  pintor->restore();
}
