#include "database/forms/CartoesDaGrade.h"

#include <QPainter>

#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/FiltroDaGrade.h"

namespace {
constexpr int kLarguraDoCartao = 260;
constexpr int kAlturaDaLinha = 18;
}  // namespace

TCartoesDaGrade::TCartoesDaGrade(QWidget* pai) : QListView(pai) {
  setObjectName(QStringLiteral("mMeuBrowse1CardView1"));
  setViewMode(QListView::ListMode);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setSpacing(6);
  setUniformItemSizes(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new TDelegadoDeCartoes(*this, m_filtro));
}

void TCartoesDaGrade::DefineFiltro(TFiltroDaGrade* filtro, QAbstractItemModel* modelo) {
  m_filtro = filtro;
  setModel(modelo ? modelo : filtro);
}

void TCartoesDaGrade::DefineFolha(const TFolhaDeEstilosDaGrade& folha) {
  static_cast<TDelegadoDeCartoes*>(itemDelegate())->DefineFolha(folha);
  QPalette p = palette();
  p.setColor(QPalette::Base, folha.Fundo);
  setPalette(p);
  viewport()->update();
}

TDelegadoDeCartoes::TDelegadoDeCartoes(TCartoesDaGrade& cartoes, TFiltroDaGrade*& filtro)
    : QStyledItemDelegate(&cartoes), m_cartoes(cartoes), m_filtro(filtro), m_folha(FolhasDeEstilosDaGrade().front()) {}

QList<QPair<QString, QString>> TDelegadoDeCartoes::Linhas(const QModelIndex& indice) const {
  QList<QPair<QString, QString>> linhas;
  if (!m_filtro || !m_filtro->Visao()) return linhas;
  for (const TColunaDaVisao& c : m_filtro->Visao()->Colunas) {
    if (c.Oculta) continue;
    const int coluna = m_filtro->ColunaDoCampo(c.Campo);
    if (coluna < 0) continue;
    const QModelIndex celula = indice.model()->index(indice.row(), coluna);
    QString texto = celula.data(TFiltroDaGrade::kPapelDeExportacao).toString();
    if (c.Editor == TEditorDaColuna::Marca) texto = texto == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não");
    linhas.append({c.Titulo, texto});
  }
  return linhas;
}

QSize TDelegadoDeCartoes::sizeHint(const QStyleOptionViewItem&, const QModelIndex& indice) const {
  // A group opens a line of its own across the cards.
  if (indice.data(TAgrupamentoDaGrade::kPapelDoGrupo).isValid()) return QSize(m_cartoes.viewport()->width() - 16, 24);
  return QSize(kLarguraDoCartao, 8 + kAlturaDaLinha * static_cast<int>(Linhas(indice).size()));
}

void TDelegadoDeCartoes::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  pintor->save();
  if (const QVariant grupo = indice.data(TAgrupamentoDaGrade::kPapelDoGrupo); grupo.isValid()) {
    pintor->fillRect(opcao.rect, m_folha.Grupo);
    QFont fonte = m_folha.Fonte;
    fonte.setBold(true);
    pintor->setFont(fonte);
    pintor->setPen(m_folha.Texto);
    pintor->drawText(opcao.rect.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, grupo.toString());
    pintor->restore();
    return;
  }
  const bool atual = m_cartoes.currentIndex().row() == indice.row();
  const QRect r = opcao.rect.adjusted(0, 0, -1, -1);
  pintor->fillRect(r, atual ? m_folha.Selecao : m_folha.LinhaPar);
  pintor->setPen(atual ? m_folha.PesquisaIncremental : m_folha.CabecalhoBase);
  pintor->drawRect(r);
  pintor->setFont(m_folha.Fonte);
  int y = r.top() + 4;
  for (const auto& [titulo, texto] : Linhas(indice)) {
    const QRect rotulo(r.left() + 6, y, 100, kAlturaDaLinha);
    const QRect valor(r.left() + 110, y, r.width() - 116, kAlturaDaLinha);
    pintor->setPen(m_folha.CaixaDeAgrupamento);
    pintor->drawText(rotulo, Qt::AlignLeft | Qt::AlignVCenter, titulo + QLatin1Char(':'));
    pintor->setPen(m_folha.Texto);
    pintor->drawText(valor, Qt::AlignLeft | Qt::AlignVCenter,
                     pintor->fontMetrics().elidedText(texto, Qt::ElideRight, valor.width()));
    y += kAlturaDaLinha;
  }
  pintor->restore();
}
