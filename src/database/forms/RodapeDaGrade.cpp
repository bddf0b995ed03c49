#include "database/forms/RodapeDaGrade.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include "database/forms/AgrupamentoDaGrade.h"

TRodapeDaGrade::TRodapeDaGrade(QTableView& grade, QWidget* pai)
    : QWidget(pai), m_grade(grade), m_folha(FolhasDeEstilosDaGrade().front()) {
  setObjectName(QStringLiteral("RodapeDaGrade"));
  QHeaderView* titulos = grade.horizontalHeader();
  const auto redesenha = [this] { update(); };
  connect(titulos, &QHeaderView::sectionResized, this, redesenha);
  connect(titulos, &QHeaderView::sectionMoved, this, redesenha);
  connect(titulos, &QHeaderView::geometriesChanged, this, redesenha);
  connect(grade.horizontalScrollBar(), &QScrollBar::valueChanged, this, redesenha);
}

void TRodapeDaGrade::DefineModelo(TAgrupamentoDaGrade* modelo) {
  if (m_modelo) disconnect(m_modelo, nullptr, this, nullptr);
  m_modelo = modelo;
  if (modelo) {
    const auto redesenha = [this] { update(); };
    connect(modelo, &QAbstractItemModel::modelReset, this, redesenha);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, redesenha);
    connect(modelo, &QAbstractItemModel::rowsInserted, this, redesenha);
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, redesenha);
    connect(modelo, &QAbstractItemModel::dataChanged, this, redesenha);
  }
  update();
}

void TRodapeDaGrade::DefineFolha(const TFolhaDeEstilosDaGrade& folha) {
  m_folha = folha;
  setFixedHeight(QFontMetrics(m_folha.Fonte).height() + 10);
  update();
}

QString TRodapeDaGrade::Texto(int coluna) const { return m_modelo ? m_modelo->TextoDoRodape(coluna) : QString(); }

void TRodapeDaGrade::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.fillRect(rect(), m_folha.CabecalhoBase);
  pintor.setPen(m_folha.CabecalhoBase.darker(130));
  pintor.drawLine(rect().topLeft(), rect().topRight());
  if (!m_modelo) return;
  QFont fonte = m_folha.Fonte;
  fonte.setBold(true);
  pintor.setFont(fonte);
  pintor.setPen(m_folha.Texto);
  const QHeaderView* titulos = m_grade.horizontalHeader();
  // The grid's cells start after the row indicator.
  const int inicio = m_grade.viewport()->x();
  for (int visual = 0; visual < titulos->count(); ++visual) {
    const int coluna = titulos->logicalIndex(visual);
    if (titulos->isSectionHidden(coluna)) continue;
    const QString texto = Texto(coluna);
    if (texto.isEmpty()) continue;
    const QRect celula(inicio + titulos->sectionViewportPosition(coluna), 0, titulos->sectionSize(coluna), height());
    pintor.drawText(celula.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight, texto);
  }
}
