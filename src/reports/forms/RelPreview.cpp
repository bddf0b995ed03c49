/*
 * Shows the prepared pages of a report in a scrolled area, with an outline or thumbnails beside
 * it, and searches, prints, saves, loads, exports and edits them. LayoutPages picks the zoom,
 * ArrumaListas refills the page lists of both workspaces and AtualizaFaixas places the pages and
 * sets the scroll bars; painting and mouse hits then read those lists. The workspaces hand clicks,
 * wheel and keys back to the preview, where DefinePaginaAtual keeps the current page. The running,
 * locked and refreshing flags decide what may happen while pages are being made. Page numbers
 * count from 1 in the preview, while indices into the page lists and the prepared pages count from
 * 0.
 */
#include "reports/forms/RelPreview.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "foundation/Dialogos.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/Mensagens.h"
#include "reports/PaginaComoModelo.h"
#include "reports/forms/RelPreviewForm.h"

namespace {

// Pixels held back from the page viewport, both when rows are placed and when a zoom is fitted to
// the page; the thumbnails give up none.
constexpr int kMargemDoLayout = 26;
constexpr double kZoomDasMiniaturas = 0.1;
const QString kFiltroPreparado = QStringLiteral("Relatório Preparado (*.fp3)|*.fp3");

}  // namespace

// ================================================================ workspace

TRelPreviewWorkspace::TRelPreviewWorkspace(TRelPreview& preview, bool miniaturas, QWidget* parent)
    : QAbstractScrollArea(parent), m_preview(preview), m_miniaturas(miniaturas) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  verticalScrollBar()->setSingleStep(8);
  verticalScrollBar()->setPageStep(300);
  horizontalScrollBar()->setSingleStep(8);
  horizontalScrollBar()->setPageStep(300);
  if (miniaturas) Zoom = kZoomDasMiniaturas;
}

// Add this to a viewport point to get a place in the page list, and subtract it to paint something
// from the list.
QPoint TRelPreviewWorkspace::Deslocamento() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TRelPreviewWorkspace::AtualizaBarras(int largura, int altura) {
  // Content that fits gives a range of 0 to 0, so the bar has nowhere to go.
  horizontalScrollBar()->setRange(0, std::max(0, largura - viewport()->width()));
  verticalScrollBar()->setRange(0, std::max(0, altura - viewport()->height()));
  horizontalScrollBar()->setPageStep(m_miniaturas ? viewport()->width() : 300);
  verticalScrollBar()->setPageStep(m_miniaturas ? viewport()->height() : 300);
}

int TRelPreviewWorkspace::PaginaNoTopo() const {
  return m_paginas.FindPage(QPoint(0, verticalScrollBar()->value()), false) + 1;
}

void TRelPreviewWorkspace::ScrollToPage(int pagina) {
  if (pagina < 1 || pagina > m_paginas.Count()) return;
  // Setting the bar calls scrollContentsBy at once, which would make the page found at the top the
  // current one. In a row of several pages that can be another page than the one asked for, so the
  // flag holds it off.
  m_rolandoParaAPagina = true;
  verticalScrollBar()->setValue(m_paginas.Item(pagina - 1).Top - TRelPageList::kEspaco);
  m_rolandoParaAPagina = false;
}

// The page counts from 0 and the bounds are in millimetres from its corner; page -1 means no find.
// Nothing is repainted here, so callers redraw.
void TRelPreviewWorkspace::DefineAchado(int pagina, const QRectF& limites) {
  m_paginaDoAchado = pagina;
  m_achado = limites;
}

// Turns the find into pixels of the scrolled area at the present zoom, so the mark stays right
// after a zoom change. The rectangle is rounded outwards and widened by one pixel on each side;
// without a valid page it is empty.
QRect TRelPreviewWorkspace::RetanguloDoAchado() const {
  if (m_paginaDoAchado < 0 || m_paginaDoAchado >= m_paginas.Count()) return QRect();
  const double pxPorMm = TPaginasPreparadas::kPixelsPorMm * Zoom;
  const QRect pagina = m_paginas.Item(m_paginaDoAchado).Rect();
  return QRectF(pagina.left() + m_achado.x() * pxPorMm, pagina.top() + m_achado.y() * pxPorMm,
                m_achado.width() * pxPorMm, m_achado.height() * pxPorMm)
      .toAlignedRect()
      .adjusted(-1, 0, 1, 0);
}

void TRelPreviewWorkspace::paintEvent(QPaintEvent*) {
  QPainter pintor(viewport());
  TPaginasPreparadas* paginas = m_preview.Paginas();
  // While locked, only the background is painted and the prepared pages are not touched, because
  // they may be changing.
  if (Locked || !paginas || m_paginas.Count() == 0) {
    pintor.fillRect(viewport()->rect(), BackColor);
    return;
  }
  const QPoint deslocamento = Deslocamento();
  const QRect vista = viewport()->rect().translated(deslocamento);
  const int topo = m_paginas.FindPage(QPoint(0, deslocamento.y()), false);
  // Only pages up to 40 places from the one at the top are tested against the view, so painting a
  // long report does not walk all its pages.
  const int primeira = std::max(0, topo - 40), ultima = std::min(m_paginas.Count() - 1, topo + 40);
  QRegion fundo(viewport()->rect());
  // Visible pages are cut out of the background region, so their area is not filled first with the
  // background and then with the page.
  for (int i = primeira; i <= ultima; ++i)
    if (m_paginas.Item(i).Rect().intersects(vista)) fundo -= m_paginas.Item(i).Rect().translated(-deslocamento);
  pintor.setClipRegion(fundo);
  pintor.fillRect(viewport()->rect(), BackColor);
  if (PageNo >= 1 && PageNo <= m_paginas.Count()) {
    // The frame of the current page is drawn while that clip still holds, so it stays around the
    // page and never over it.
    pintor.setPen(QPen(ActiveFrameColor, 2));
    pintor.drawRect(m_paginas.Item(PageNo - 1).Rect().translated(-deslocamento).adjusted(-2, -2, 1, 1));
  }
  pintor.setClipping(false);
  const double pxPorMm = TPaginasPreparadas::kPixelsPorMm * Zoom;
  // The page list may for a moment hold more entries than there are prepared pages, so both counts
  // limit the loop.
  for (int i = primeira; i <= ultima && i < paginas->Quantidade(); ++i) {
    const QRect r = m_paginas.Item(i).Rect();
    if (!r.intersects(vista)) continue;
    const QRect naTela = r.translated(-deslocamento);
    pintor.setPen(FrameColor);
    pintor.setBrush(Qt::white);
    pintor.drawRect(naTela.adjusted(0, 0, -1, -1));
    pintor.save();
    pintor.setClipRect(naTela);
    paginas->Desenha(pintor, i, naTela.topLeft(), pxPorMm);
    pintor.restore();
    if (m_miniaturas) {
      QFont fonte(QStringLiteral("Arial"));
      fonte.setPointSize(8);
      pintor.setFont(fonte);
      const QString numero = QString::number(i + 1);
      const QRect caixa(naTela.topLeft(), QSize(pintor.fontMetrics().horizontalAdvance(numero) + 4, pintor.fontMetrics().height()));
      pintor.fillRect(caixa, BackColor);
      pintor.setPen(Qt::white);
      pintor.drawText(caixa, Qt::AlignCenter, numero);
    }
    if (i == m_paginaDoAchado && !m_miniaturas) {
      // White combined by XOR inverts what is below, so black text on white shows as white on
      // black. The normal mode must come back before the next page is drawn.
      pintor.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      pintor.fillRect(RetanguloDoAchado().translated(-deslocamento), Qt::white);
      pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
  }
  if (m_linhaVermelha >= 0) {
    pintor.setPen(Qt::red);
    pintor.drawLine(0, m_linhaVermelha, m_ultimoPonto.x(), m_linhaVermelha);
  }
}

void TRelPreviewWorkspace::scrollContentsBy(int, int) {
  // The red line is kept in viewport coordinates and would point at another place once the pages
  // have moved.
  m_linhaVermelha = -1;
  // Scrolling down the pages makes the page at the top the current one.
  if (!m_miniaturas && !m_rolandoParaAPagina && m_paginas.Count() > 0) {
    const int topo = PaginaNoTopo();
    // Passing false keeps the bar where the user is dragging it; a scroll back to the top of the
    // page would fight the movement.
    if (topo != PageNo) m_preview.DefinePaginaAtual(topo, false);
  }
  viewport()->update();
}

void TRelPreviewWorkspace::mousePressEvent(QMouseEvent* evento) {
  setFocus();
  if (evento->button() == Qt::LeftButton) {
    m_arrastando = true;
    m_moveu = false;
    m_ultimoPonto = evento->pos();
  }
}

void TRelPreviewWorkspace::mouseMoveEvent(QMouseEvent* evento) {
  if (!m_arrastando) return;
  const QPoint d = evento->pos() - m_ultimoPonto;
  if (d.manhattanLength() > 2) m_moveu = true;
  m_ultimoPonto = evento->pos();
  // The content follows the pointer: moving it 30 pixels to the right lowers the bar by 30.
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() - d.x());
  verticalScrollBar()->setValue(verticalScrollBar()->value() - d.y());
}

void TRelPreviewWorkspace::mouseReleaseEvent(QMouseEvent* evento) {
  // Must be worked out before the drag flag is cleared. Only a left press that did not turn into a
  // drag counts as a click.
  const bool clique = m_arrastando && !m_moveu && evento->button() == Qt::LeftButton;
  m_arrastando = false;
  m_ultimoPonto = evento->pos();
  emit m_preview.OnClick();
  const QPoint ponto = evento->pos() + Deslocamento();
  const int pagina = m_paginas.FindPage(ponto, true) + 1;
  // FindPage answers 0 for an empty list, which becomes page 1 here, so the count is checked
  // before the item is read.
  if (clique && !m_miniaturas && pagina >= 1 && pagina <= m_paginas.Count()) {
    const double pxPorMm = TPaginasPreparadas::kPixelsPorMm * Zoom;
    const QPoint canto = m_paginas.Item(pagina - 1).Rect().topLeft();
    // The point is passed in millimetres from the page's corner, the unit of the prepared objects.
    // A click that toggles a fold rebuilds the report, so the page number found above is no longer
    // used.
    if (m_preview.ClicouNoPonto(pagina - 1, QPointF(ponto - canto) / pxPorMm)) return;
  }
  m_preview.ClicouNaPagina(pagina);
  if (!m_miniaturas && evento->button() != Qt::RightButton) {
    m_linhaVermelha = evento->pos().y();
    viewport()->update();
  }
}

void TRelPreviewWorkspace::mouseDoubleClickEvent(QMouseEvent*) { emit DuploClique(); }

void TRelPreviewWorkspace::wheelEvent(QWheelEvent* evento) {
  const QPoint delta = evento->angleDelta();
  const bool horizontal = delta.y() == 0 && delta.x() != 0;
  // The preview scrolls or zooms the page workspace, so turning the wheel over the thumbnails
  // moves the pages as well.
  m_preview.WheelScroll(horizontal ? delta.x() : delta.y(), horizontal,
                        evento->modifiers().testFlag(Qt::ControlModifier));
  evento->accept();
}

void TRelPreviewWorkspace::keyPressEvent(QKeyEvent* evento) { m_preview.keyPressEvent(evento); }

bool TRelPreviewWorkspace::event(QEvent* evento) {
  // The pages answer their own keys at once; the same keys on the window's
  // bar buttons serve when the focus is elsewhere in the window.
  if (evento->type() == QEvent::ShortcutOverride) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Keys of the numeric pad carry their own modifier; without dropping it, its Home and End
    // would not match.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    const int k = tecla->key();
    const bool daPagina = mods == Qt::NoModifier && (k == Qt::Key_Home || k == Qt::Key_End);
    const bool comCtrl = mods == Qt::ControlModifier && (k == Qt::Key_PageUp || k == Qt::Key_PageDown ||
                                                          k == Qt::Key_P || k == Qt::Key_S || k == Qt::Key_F ||
                                                          k == Qt::Key_O);
    if (daPagina || comCtrl) {
      // Accepting the override makes Qt send the key as an ordinary key press to this widget
      // instead of firing a shortcut.
      evento->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(evento);
}

void TRelPreviewWorkspace::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  // The rows and the fitted zooms depend on the viewport's size. The thumbnails do not ask for a
  // layout themselves; the page workspace's layout covers both.
  if (!m_miniaturas) m_preview.LayoutPages();
}

// ================================================================ preview

TRelPreview::TRelPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Preview"));
  resize(100, 100);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_divisor = new QSplitter(Qt::Horizontal, this);
  m_divisor->setHandleWidth(4);
  m_divisor->setChildrenCollapsible(false);
  auto* esquerda = new QWidget(m_divisor);
  auto* colunaDaEsquerda = new QVBoxLayout(esquerda);
  colunaDaEsquerda->setContentsMargins(0, 0, 0, 0);
  m_outline = new QTreeWidget(esquerda);
  m_outline->setObjectName(QStringLiteral("OutlineTree"));
  m_outline->header()->hide();
  m_outline->setFrameShape(QFrame::NoFrame);
  m_outline->setSelectionMode(QAbstractItemView::SingleSelection);
  m_thumbnails = new TRelPreviewWorkspace(*this, true, esquerda);
  m_thumbnails->setObjectName(QStringLiteral("ThumbnailWorkspace"));
  colunaDaEsquerda->addWidget(m_outline);
  colunaDaEsquerda->addWidget(m_thumbnails);
  m_workspace = new TRelPreviewWorkspace(*this, false, m_divisor);
  m_workspace->setObjectName(QStringLiteral("PageWorkspace"));
  m_divisor->addWidget(esquerda);
  m_divisor->addWidget(m_workspace);
  m_divisor->setStretchFactor(1, 1);
  layout->addWidget(m_divisor);
  // The left column starts closed. Its two contents share the place, and SetOutlineVisible and
  // SetThumbnailVisible open the column together with one of them.
  esquerda->hide();
  m_outline->hide();
  m_thumbnails->hide();

  // The panel is a child outside the layout, so it floats over the pages and has to be moved by
  // hand when the preview is resized.
  m_painel = new QWidget(this);
  m_painel->setObjectName(QStringLiteral("MessagePanel"));
  m_painel->setAutoFillBackground(true);
  m_painel->setStyleSheet(QStringLiteral("#MessagePanel { background: #f0f0f0; border: 1px solid #404040; }"));
  m_painel->resize(260, 75);
  m_mensagem = new QLabel(m_painel);
  m_mensagem->setAlignment(Qt::AlignCenter);
  m_mensagem->setGeometry(0, 0, 260, 75);
  m_painel->hide();

  connect(m_outline, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    // The item holds the page in its low 20 bits and the position above them in steps of 2 pixels:
    // page 3 at 240 pixels is stored as 120 shifted by 20, plus 3. BuildOutline packs it, and both
    // must change together.
    const qulonglong dados = item->data(0, Qt::UserRole).toULongLong();
    ScrollToPosition(static_cast<int>(dados & 0xFFFFF), static_cast<int>(dados >> 20) * 2);
    m_workspace->setFocus();
  });
  Impressoras = [] { return QPrinterInfo::availablePrinterNames(); };
}

TRelPreview::~TRelPreview() {
  // Otherwise the report could go on sending progress to a destroyed widget.
  if (m_relatorio) m_relatorio->DefineAcompanhamento(nullptr);
}

// Null when the preview sits in some other kind of window, so callers test it before use.
TRelPreviewForm* TRelPreview::Janela() const { return qobject_cast<TRelPreviewForm*>(window()); }

void TRelPreview::DefineRelatorio(TRelatorio* relatorio) { m_relatorio = relatorio; }

// Never null: without a report the preview works on an empty set of its own, which LoadPrepared
// can fill. The cast lets this const method hand that set out for writing.
TPaginasPreparadas* TRelPreview::Paginas() const {
  return m_relatorio ? &m_relatorio->PreparedPages() : const_cast<TPaginasPreparadas*>(&m_semRelatorio);
}

int TRelPreview::PageCount() const { return Paginas()->Quantidade(); }

QWidget* TRelPreview::MessagePanel() const { return m_painel; }
QString TRelPreview::MessageText() const { return m_painel->isVisible() ? m_mensagem->text() : QString(); }

// Refills both lists from the prepared pages, each at its own zoom: a width of 794 pixels becomes
// 79 in the thumbnails. The new entries have no place until AtualizaFaixas runs.
void TRelPreview::ArrumaListas() {
  TPaginasPreparadas* paginas = Paginas();
  for (TRelPreviewWorkspace* w : {m_workspace, m_thumbnails}) {
    w->PageList().Clear();
    for (int i = 0; i < paginas->Quantidade(); ++i) {
      const QSizeF px = paginas->TamanhoEmPixels(i) * w->Zoom;
      w->PageList().AddPage(static_cast<int>(std::lround(px.width())), static_cast<int>(std::lround(px.height())));
    }
  }
  AtualizaFaixas();
}

void TRelPreview::AtualizaFaixas() {
  for (TRelPreviewWorkspace* w : {m_workspace, m_thumbnails}) {
    const int largura = w->viewport()->width() - (w == m_workspace ? kMargemDoLayout : 0);
    // CalcBounds comes first, because the bar ranges are taken from the width and bottom it works
    // out.
    w->PageList().CalcBounds(largura);
    w->AtualizaBarras(w->PageList().MaxWidth() + 10, w->PageList().Bottom() + 10);
  }
}

void TRelPreview::AttachPages() {
  m_podeProcurarDeNovo = false;
  m_workspace->DefineAchado(-1, QRectF());
  // Read before BuildOutline, which may open the panel at this width.
  if (m_relatorio) OutlineWidth = m_relatorio->PreviewOptions.LarguraDoMarcador;
  LayoutPages();
  BuildOutline();
  GoToPage(1);
}

// The one place where the current page changes for the preview and both workspaces together. The
// number is clamped, and is 1 when there are no pages. Callers that come from a scroll or a click
// pass false for the scrolling, so the view stays where it is.
void TRelPreview::DefinePaginaAtual(int pagina, bool rola) {
  const int n = PageCount();
  pagina = std::clamp(pagina, 1, std::max(1, n));
  const bool mudou = pagina != m_pageNo;
  m_pageNo = pagina;
  m_workspace->PageNo = pagina;
  m_thumbnails->PageNo = pagina;
  if (mudou) Redesenha();
  if (rola) {
    m_workspace->ScrollToPage(pagina);
    m_thumbnails->ScrollToPage(pagina);
  }
  // Sent even when the page is the same as before.
  emit OnPageChanged(pagina);
}

void TRelPreview::GoToPage(int pagina) { DefinePaginaAtual(pagina, true); }

void TRelPreview::ClicouNaPagina(int pagina) { DefinePaginaAtual(pagina, false); }

// Looks for a foldable object under the point; the page counts from 0. If one is hit its fold is
// reversed and the report is prepared again. During a run nothing is toggled, since a report
// cannot be prepared inside its own preparation.
bool TRelPreview::ClicouNoPonto(int pagina, const QPointF& emMm) {
  TPaginasPreparadas* paginas = Paginas();
  if (!m_relatorio || m_running || !paginas || pagina < 0 || pagina >= paginas->Quantidade()) return false;
  for (const TObjetoPreparado& objeto : paginas->Pagina(pagina).Objetos) {
    if (objeto.ChaveDaDobra.isEmpty() || !objeto.Retangulo.normalized().contains(emMm)) continue;
    m_relatorio->DefineDobra(objeto.ChaveDaDobra, !objeto.DobraAberta);
    RebuildReport();
    // The rebuild replaces the objects this loop walks, so it must not go on.
    return true;
  }
  return false;
}

void TRelPreview::Redesenha() {
  m_workspace->viewport()->update();
  m_thumbnails->viewport()->update();
}

void TRelPreview::SetZoomValue(double zoom) {
  m_zoom = zoom < 0.25 ? 0.25 : zoom;
  m_zoomMode = 0;
  // The new layout changes the bar ranges and may cut the values short. They are put back as the
  // same pixel offsets, not scaled to the new zoom.
  const int h = m_workspace->horizontalScrollBar()->value(), v = m_workspace->verticalScrollBar()->value();
  LayoutPages();
  m_workspace->horizontalScrollBar()->setValue(h);
  m_workspace->verticalScrollBar()->setValue(v);
}

// Mode 1 fits the page's height and mode 2 its width, worked out anew at each layout; with any
// other mode the present zoom stays.
void TRelPreview::SetZoomMode(int modo) {
  m_zoomMode = modo;
  LayoutPages();
}

// Recomputes the zoom from the current page, then the page lists, places and bars. It does nothing
// while locked or without pages, so code that empties the pages must refresh the lists itself, as
// ClearPages does.
void TRelPreview::LayoutPages() {
  if (m_locked || PageCount() == 0) return;
  // A new layout ends the running search: SearchAgain does nothing until Procura starts another.
  m_podeProcurarDeNovo = false;
  const QSizeF pagina = Paginas()->TamanhoEmPixels(m_pageNo - 1);
  if (m_zoomMode == 1) {
    // With a viewport 750 high and a page of 1123, the zoom is 724 / 1123, about 0.64.
    m_zoom = (m_workspace->viewport()->height() - kMargemDoLayout) / pagina.height();
  } else if (m_zoomMode == 2) {
    // The viewport leaves out the vertical scroll bar already.
    m_zoom = (m_workspace->viewport()->width() - kMargemDoLayout) / pagina.width();
  }
  m_workspace->Zoom = m_zoom;
  m_thumbnails->Zoom = kZoomDasMiniaturas;
  ArrumaListas();
  // With the whole page fitted, the view is brought back to the top of the current page, whose
  // place has changed with the zoom.
  if (m_zoomMode == 1) m_workspace->ScrollToPage(m_pageNo);
  if (!m_refreshing) Redesenha();
  if (TRelPreviewForm* janela = Janela()) janela->UpdateZoomBox();
}

void TRelPreview::BuildOutline() {
  m_outline->clear();
  const TItemDoMarcador& raiz = Paginas()->Marcador();
  // A std::function, so that the lambda can call itself for the children. The root's own text is
  // not shown: its children become the top-level items.
  std::function<void(const TItemDoMarcador&, QTreeWidgetItem*)> adiciona = [&](const TItemDoMarcador& item,
                                                                                QTreeWidgetItem* pai) {
    for (const TItemDoMarcador& filho : item.Filhos) {
      auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(m_outline);
      no->setText(0, filho.Texto);
      // Halving the position leaves it exact to 2 pixels at zoom 1; the click handler doubles it
      // again.
      const qulonglong metade = static_cast<qulonglong>(std::lround(filho.Posicao * TPaginasPreparadas::kPixelsPorMm / 2));
      no->setData(0, Qt::UserRole, (metade << 20) | static_cast<qulonglong>((filho.Pagina + 1) & 0xFFFFF));
      adiciona(filho, no);
    }
  };
  adiciona(raiz, nullptr);
  const bool tem = !raiz.Filhos.empty();
  if (tem && (!m_relatorio || m_relatorio->PreviewOptions.MarcadorExpandido)) m_outline->expandAll();
  if (tem) m_outline->scrollToItem(m_outline->topLevelItem(0));
  // Opens the panel only if the report offers the outline button. An outline without items does
  // not close a panel that is already open.
  if (tem && m_relatorio && (m_relatorio->PreviewOptions.Botoes & TOpcoesDaVisualizacao::pbOutline)) SetOutlineVisible(true);
}

// The page counts from 1 and the offset is in pixels at zoom 1, below the top margin. With a
// margin of 40 pixels, an offset of 240 and zoom 0.5, the bar goes to the page's top plus 140,
// less the 10 of the gap.
void TRelPreview::ScrollToPosition(int pagina, int deslocamento) {
  pagina = std::clamp(pagina, 1, std::max(1, PageCount()));
  if (PageCount() == 0) return;
  const double margem = Paginas()->Pagina(pagina - 1).Modelo.MargemSuperior;
  const int topo = m_workspace->PageList().Item(pagina - 1).Top;
  DefinePaginaAtual(pagina, false);
  // This scroll is not marked as one to a page, so scrollContentsBy may choose the current page
  // again from where the view lands.
  m_workspace->verticalScrollBar()->setValue(
      topo + static_cast<int>(std::lround((margem * TPaginasPreparadas::kPixelsPorMm + deslocamento) * m_zoom)) - 10);
}

void TRelPreview::ClearPages() {
  if (m_running) return;
  Paginas()->Limpa();
  BuildOutline();
  // Called directly because LayoutPages returns early without pages, which would leave the old
  // entries in the lists.
  ArrumaListas();
  GoToPage(1);
}

// Until the lock is released the workspaces paint only background and LayoutPages does nothing, so
// the pages can be replaced underneath. EndChange releases it and returns to page 1; RebuildReport
// releases it by itself to keep the place.
void TRelPreview::BeginChange() {
  m_locked = true;
  m_workspace->Locked = m_thumbnails->Locked = true;
  Redesenha();
}

void TRelPreview::EndChange() {
  m_locked = false;
  m_workspace->Locked = m_thumbnails->Locked = false;
  HideMessage();
  // Set before the layout, which reads the size of the current page; the old number could lie past
  // the end of a shorter set.
  m_pageNo = 1;
  LayoutPages();
  GoToPage(1);
  Redesenha();
}

void TRelPreview::RebuildReport() {
  if (!m_relatorio) return;
  const int pagina = m_pageNo;
  const int v = m_workspace->verticalScrollBar()->value();
  // While this is set, RunStarted and RunFinished do nothing and RunProgress only signals the
  // page, so the preparation does not rearrange the view.
  m_refreshing = true;
  BeginChange();
  m_relatorio->DefineAcompanhamento(this);
  m_relatorio->PrepareReport();
  m_relatorio->DefineAcompanhamento(nullptr);
  m_locked = false;
  m_workspace->Locked = m_thumbnails->Locked = false;
  m_refreshing = false;
  LayoutPages();
  BuildOutline();
  // The reader stays on the same page and offset when the new pages still reach that far;
  // otherwise the view starts again at page 1.
  if (pagina <= PageCount()) {
    DefinePaginaAtual(pagina, false);
    m_workspace->verticalScrollBar()->setValue(v);
  } else {
    GoToPage(1);
  }
  Redesenha();
}

void TRelPreview::CancelRun() {
  if (m_running) {
    // Two ways to stop: the flag ends an export through its progress callback, and the call below
    // ends a preparation.
    m_cancelar = true;
    if (m_relatorio) m_relatorio->CancelaPreparacao();
  }
}

void TRelPreview::WheelScroll(int delta, bool horizontal, bool zoom) {
  if (zoom) {
    double novo = m_zoom + (delta > 0 ? 0.1 : -0.1);
    // A higher floor than the 0.25 of SetZoomValue, so the wheel stops zooming out earlier.
    if (novo < 0.3) novo = 0.3;
    SetZoomValue(novo);
    return;
  }
  QScrollBar* barra = horizontal ? m_workspace->horizontalScrollBar() : m_workspace->verticalScrollBar();
  // One notch is 120. A delta of 360 moves the bar 60 pixels, while a fine step of 40 still counts
  // as a whole notch and moves it 20.
  const int entalhes = delta / 120 == 0 ? (delta > 0 ? 1 : -1) : delta / 120;
  barra->setValue(barra->value() - entalhes * 20);
}

// ---------------------------------------------------------------- running

void TRelPreview::RunStarted() {
  if (m_refreshing) return;
  m_cancelar = false;
  // Drops the places of the earlier pages before the new ones start to arrive.
  ArrumaListas();
  m_running = true;
  if (TRelPreviewForm* janela = Janela()) janela->RefreshButtons();
}

void TRelPreview::RunProgress(int pagina) {
  if (m_refreshing) {
    emit OnPageChanged(m_pageNo);
    return;
  }
  TPaginasPreparadas* paginas = Paginas();
  // The first pages show at once; later ones refresh the page count now and then.
  if (!m_relatorio || !m_relatorio->EmPrimeiroPasso()) {
    // Up to 50 pages are appended one by one as they come; beyond that the lists are only refilled
    // at the interval chosen below.
    if (paginas->Quantidade() <= 50) {
      const int i = paginas->Quantidade() - 1;
      for (TRelPreviewWorkspace* w : {m_workspace, m_thumbnails}) {
        if (i < 0 || w->PageList().Count() > i) continue;
        const QSizeF px = paginas->TamanhoEmPixels(i) * w->Zoom;
        w->PageList().AddPage(static_cast<int>(std::lround(px.width())), static_cast<int>(std::lround(px.height())));
      }
      AtualizaFaixas();
    }
  }
  if (pagina == 0) {
    if (paginas->Quantidade() > 0) {
      m_pageNo = 1;
      LayoutPages();
    }
    m_relogio.start();
  } else if (pagina == 1) {
    // The time from page 0 to page 1 sets how often the lists are refreshed: under 5 ms every 50
    // pages, under 10 ms every 20, and otherwise every 5. A clock that was not started counts as
    // slow.
    const qint64 ms = m_relogio.isValid() ? m_relogio.elapsed() : 100;
    m_intervalo = ms < 5 ? 50 : ms < 10 ? 20 : 5;
  }
  if (pagina % std::max(1, m_intervalo) == 0 || (m_relatorio && m_relatorio->EmPrimeiroPasso())) {
    emit OnPageChanged(m_pageNo);
    ArrumaListas();
  }
  // Lets the window repaint and a cancel arrive during the preparation. Other commands can arrive
  // here too, which is why so many methods test the running flag first.
  QApplication::processEvents();
}

void TRelPreview::RunFinished() {
  if (m_refreshing) return;
  // Still running while the pages are laid out: the window must not be taken
  // as free, and closed, before this call returns to the preparation.
  emit OnPageChanged(m_pageNo);
  // Takes in the pages added since the last refresh. It is also what empties the lists when the
  // run made no pages, as LayoutPages then returns early.
  ArrumaListas();
  LayoutPages();
  BuildOutline();
  m_running = false;
  if (TRelPreviewForm* janela = Janela()) {
    janela->ShowStatusMessage(QString());
    janela->RefreshButtons();
  }
}

// ---------------------------------------------------------------- messages

void TRelPreview::ShowMessage(const QString& texto) {
  m_mensagem->setText(texto);
  m_painel->move((width() - m_painel->width()) / 2, height() / 3);
  m_painel->show();
  m_painel->raise();
  // Painted at once, because the callers go straight on with their work without returning to the
  // event loop.
  m_painel->repaint();
}

void TRelPreview::HideMessage() { m_painel->hide(); }

void TRelPreview::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  if (m_painel->isVisible()) m_painel->move((width() - m_painel->width()) / 2, height() / 3);
}

// ---------------------------------------------------------------- outline and thumbnails

bool TRelPreview::OutlineVisible() const { return !m_outline->isHidden(); }

void TRelPreview::SetOutlineVisible(bool visivel) {
  const bool mudou = visivel != OutlineVisible();
  m_outline->setVisible(visivel);
  // The outline and the thumbnails exclude each other; the column around them stays open while
  // either is shown.
  if (visivel) m_thumbnails->hide();
  m_outline->parentWidget()->setVisible(visivel || ThumbnailVisible());
  if (visivel) m_divisor->setSizes({OutlineWidth, std::max(100, width() - OutlineWidth)});
  if (TRelPreviewForm* janela = Janela()) janela->MarcaBotoesDoPainel(visivel, false);
  // Only a real change alters the width left for the pages, so a repeated call costs no layout.
  if (mudou) LayoutPages();
}

// isHidden tells the widget's own state, so the answer also holds before the window itself is on
// screen.
bool TRelPreview::ThumbnailVisible() const { return !m_thumbnails->isHidden(); }

void TRelPreview::SetThumbnailVisible(bool visivel) {
  const bool mudou = visivel != ThumbnailVisible();
  m_thumbnails->setVisible(visivel);
  if (visivel) m_outline->hide();
  m_outline->parentWidget()->setVisible(visivel || OutlineVisible());
  if (visivel) {
    m_divisor->setSizes({OutlineWidth, std::max(100, width() - OutlineWidth)});
    // The column has just been given its width, so the thumbnails are placed for it before the
    // scroll reads their tops.
    AtualizaFaixas();
    m_thumbnails->ScrollToPage(m_pageNo);
  }
  if (TRelPreviewForm* janela = Janela()) janela->MarcaBotoesDoPainel(false, visivel);
  if (mudou) LayoutPages();
}

// ---------------------------------------------------------------- search

bool TRelPreview::Procura(const QString& texto, bool diferenciaMaiusculas, bool doInicio) {
  m_textoProcurado = texto;
  m_diferenciaMaiusculas = diferenciaMaiusculas;
  // Starts at the first page or at the current one, as an index from 0.
  m_paginaDaProcura = doInicio ? 0 : m_pageNo - 1;
  // Fragments count from 0, so -1 lets the first one on the page match.
  m_trechoDaProcura = -1;
  m_workspace->DefineAchado(-1, QRectF());
  // Must be set before the call below, which returns at once without it.
  m_podeProcurarDeNovo = true;
  SearchAgain();
  return m_workspace->PaginaDoAchado() >= 0;
}

// Finds the next text fragment after the last hit. Fragments are numbered through all objects of a
// page: after a hit on fragment 5 of a page the search goes on at its fragment 6, and on later
// pages at 0. A fragment holding the text twice is one hit, and the whole fragment is marked.
void TRelPreview::SearchAgain() {
  if (!m_podeProcurarDeNovo || m_textoProcurado.isEmpty()) return;
  TPaginasPreparadas* paginas = Paginas();
  const Qt::CaseSensitivity caixa = m_diferenciaMaiusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (int p = m_paginaDaProcura; p < paginas->Quantidade(); ++p) {
    int indice = 0;
    for (const TObjetoPreparado& o : paginas->Pagina(p).Objetos)
      for (const TTrechoPreparado& t : o.Trechos) {
        if ((p > m_paginaDaProcura || indice > m_trechoDaProcura) && t.Texto.contains(m_textoProcurado, caixa)) {
          m_paginaDaProcura = p;
          m_trechoDaProcura = indice;
          m_workspace->DefineAchado(p, t.Limites);
          // No scroll to the page's top here: the lines below move the bars only if the mark is
          // outside the view or within 20 pixels of its edge, so near hits do not make the view
          // jump.
          DefinePaginaAtual(p + 1, false);
          const QRect r = m_workspace->RetanguloDoAchado();
          QScrollBar* v = m_workspace->verticalScrollBar();
          QScrollBar* h = m_workspace->horizontalScrollBar();
          if (r.top() - 20 < v->value() || r.bottom() + 20 > v->value() + m_workspace->viewport()->height())
            v->setValue(r.top() - m_workspace->viewport()->height() / 3);
          if (r.left() - 20 < h->value() || r.right() + 20 > h->value() + m_workspace->viewport()->width())
            h->setValue(r.left() - 20);
          Redesenha();
          return;
        }
        ++indice;
      }
    // If nothing more is found, this lets the next call begin again from the top of the page where
    // the search last stood.
    m_trechoDaProcura = -1;
  }
  m_workspace->DefineAchado(-1, QRectF());
  Redesenha();
}

// ---------------------------------------------------------------- keys

void TRelPreview::keyPressEvent(QKeyEvent* evento) {
  const bool ctrl = evento->modifiers().testFlag(Qt::ControlModifier);
  // Without a report no button is allowed, so the Ctrl commands for print, save, find and load
  // have no effect.
  const int botoes = m_relatorio ? m_relatorio->PreviewOptions.Botoes : 0;
  QScrollBar* v = m_workspace->verticalScrollBar();
  QScrollBar* h = m_workspace->horizontalScrollBar();
  switch (evento->key()) {
    case Qt::Key_Up: v->setValue(v->value() - 8); break;
    case Qt::Key_Down: v->setValue(v->value() + 8); break;
    case Qt::Key_Left: h->setValue(h->value() - 8); break;
    case Qt::Key_Right: h->setValue(h->value() + 8); break;
    case Qt::Key_PageUp: ctrl ? ShowPriorPage() : v->setValue(v->value() - 300); break;
    case Qt::Key_PageDown: ctrl ? ShowNextPage() : v->setValue(v->value() + 300); break;
    case Qt::Key_Home: ShowFirstPage(); break;
    case Qt::Key_End: ShowLastPage(); break;
    case Qt::Key_F3: SearchAgain(); break;
    case Qt::Key_P:
      if (ctrl && (botoes & TOpcoesDaVisualizacao::pbPrint)) PrintPrepared();
      break;
    case Qt::Key_S:
      if (ctrl && (botoes & TOpcoesDaVisualizacao::pbSave)) SavePrepared();
      break;
    case Qt::Key_F:
      if (ctrl && (botoes & TOpcoesDaVisualizacao::pbFind)) SearchText();
      break;
    case Qt::Key_O:
      if (ctrl && (botoes & TOpcoesDaVisualizacao::pbLoad)) LoadPrepared();
      break;
    // Returns before the accept below, so a key the preview does not use is left to Qt's own
    // handling.
    default: QWidget::keyPressEvent(evento); return;
  }
  evento->accept();
}

// ---------------------------------------------------------------- print, save, load, export

bool TRelPreview::ExportacaoComProgresso(const std::function<QStringList(const TProgressoDaExportacao&)>& exporta) {
  // Marks the preview as running for the whole job, so commands that arrive through processEvents
  // are refused. The flags, message and buttons are put back after the try block, which also
  // covers a file error.
  m_cancelar = false;
  m_running = true;
  if (TRelPreviewForm* janela = Janela()) janela->RefreshButtons();
  bool completo = false;
  try {
    const QStringList feitos = exporta([this](int feitas, int total) {
      ShowMessage(QStringLiteral("%1 de %2 páginas").arg(feitas).arg(total));
      QApplication::processEvents();
      // Returning false asks the job to stop; CancelRun sets the flag during the processEvents
      // above.
      return !m_cancelar;
    });
    // An empty list means nothing was produced. A cancelled job does not count as complete even if
    // it left some files.
    completo = !feitos.isEmpty() && !m_cancelar;
  } catch (const EErroDeArquivo& erro) {
    Mensagem(erro.Texto());
  }
  m_running = false;
  m_cancelar = false;
  HideMessage();
  if (TRelPreviewForm* janela = Janela()) janela->RefreshButtons();
  return completo;
}

void TRelPreview::PrintPrepared() {
  if (m_running || PageCount() == 0) return;
  QPrinter impressora(QPrinter::HighResolution);
  QPrintDialog dialogo(&impressora, this);
  dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialogo.exec() != QDialog::Accepted) return;
  // Pages are hidden while they are drawn to the printer. EndChange goes back to page 1, so the
  // current page is passed on before it is called.
  BeginChange();
  const TModoDeImpressao modo = m_relatorio ? m_relatorio->PrintMode : TModoDeImpressao::pmDefault;
  ExportacaoComProgresso([&](const TProgressoDaExportacao& progresso) {
    // The shared helper takes a non-empty list as success, so the printer's name stands in for a
    // file name.
    return DesenhaNasFolhas(*Paginas(), impressora, m_pageNo - 1, modo, progresso) ? QStringList{impressora.printerName()}
                                                                                  : QStringList();
  });
  EndChange();
}

void TRelPreview::SavePrepared() {
  if (m_running) return;
  QString arquivo = Dialogos().EscolheArquivo(TEscolhaDeArquivo::Salvar,
                                              m_relatorio ? m_relatorio->Nome() + QStringLiteral(".fp3") : QString(),
                                              kFiltroPreparado);
  if (arquivo.isEmpty()) return;
  // A typed "folha" becomes "folha.fp3", while "folha.FP3" stays as it is.
  if (!arquivo.endsWith(QLatin1String(".fp3"), Qt::CaseInsensitive)) arquivo += QStringLiteral(".fp3");
  ShowMessage(QStringLiteral("Salvando arquivo..."));
  // QSaveFile writes to a temporary file and replaces the chosen one only at commit, so a failed
  // save leaves an existing file untouched.
  QSaveFile saida(arquivo);
  try {
    if (!saida.open(QIODevice::WriteOnly))
      throw EErroDeArquivo(QStringLiteral("Erro: não consegui gravar %1: %2").arg(arquivo, saida.errorString()));
    Paginas()->Salva(saida);
    if (!saida.commit())
      throw EErroDeArquivo(QStringLiteral("Erro: não consegui gravar %1: %2").arg(arquivo, saida.errorString()));
  } catch (const EErroDeArquivo& erro) {
    saida.cancelWriting();
    HideMessage();
    Mensagem(erro.Texto());
    return;
  }
  HideMessage();
}

void TRelPreview::LoadPrepared() {
  if (m_running) return;
  const QString arquivo = Dialogos().EscolheArquivo(TEscolhaDeArquivo::Abrir, QString(), kFiltroPreparado);
  if (arquivo.isEmpty()) return;
  ShowMessage(QStringLiteral("Carregando arquivo..."));
  QFile entrada(arquivo);
  try {
    if (!entrada.open(QIODevice::ReadOnly))
      throw EErroDeArquivo(QStringLiteral("Erro: não consegui abrir %1: %2").arg(arquivo, entrada.errorString()));
    // Replaces the pages of the attached report, or fills the preview's own set when there is
    // none.
    Paginas()->Carrega(entrada);
  } catch (const EErroDeArquivo& erro) {
    HideMessage();
    Mensagem(erro.Texto());
    return;
  }
  HideMessage();
  LayoutPages();
  BuildOutline();
  GoToPage(1);
}

void TRelPreview::ExportPrepared(TRelExportFilter* filtro) {
  if (m_running || !filtro || PageCount() == 0) return;
  // A dot-matrix report exports its matrix text.
  if (Paginas()->Matricial && FiltroMatricial && dynamic_cast<TRelSimpleTextExport*>(filtro)) filtro = FiltroMatricial;
  QString arquivo = Dialogos().EscolheArquivo(TEscolhaDeArquivo::Salvar,
                                              (m_relatorio ? m_relatorio->Nome() : QStringLiteral("Relatorio")) +
                                                  filtro->Extensao(),
                                              filtro->Filtro());
  if (arquivo.isEmpty()) return;
  if (!arquivo.endsWith(filtro->Extensao(), Qt::CaseInsensitive)) arquivo += filtro->Extensao();
  const TModoDeImpressao modo = m_relatorio ? m_relatorio->PrintMode : TModoDeImpressao::pmDefault;
  ExportacaoComProgresso([&](const TProgressoDaExportacao& progresso) {
    return filtro->Exporta(*Paginas(), arquivo, m_pageNo - 1, modo, progresso);
  });
}

void TRelPreview::EditPageSettings() {
  if (m_running || PageCount() == 0) return;
  // A copy, so leaving the dialog without confirming changes nothing on the page.
  TPaginaDoModelo pagina = Paginas()->Pagina(m_pageNo - 1).Modelo;
  bool todas = true;
  if (TDialogoDeMargens::Edita(this, pagina, todas)) AplicaConfiguracaoDaPagina(pagina, todas);
}

// Writes the page as a template, opens it in the designer, reads the result back and puts it in
// the page's place. On a false return the prepared page is as it was.
bool TRelPreview::EditCurrentPage() {
  if (m_running || PageCount() == 0) return false;
  // The page's template lives beside nothing of the office's: a folder of its
  // own, gone with the edit.
  QTemporaryDir pasta;
  if (!pasta.isValid()) {
    Mensagem(QStringLiteral("Erro: não consegui criar a pasta temporária da página."));
    return false;
  }
  const QString arquivo = pasta.filePath(QStringLiteral("Pagina %1.REL").arg(m_pageNo));
  const TPaginaPreparada& atual = Paginas()->Pagina(m_pageNo - 1);
  QSaveFile saida(arquivo);
  // The order matters: the template is written only once the file is open, and has its final name
  // only after commit.
  if (!saida.open(QIODevice::WriteOnly) || saida.write(ModeloDaPagina(atual)) < 0 || !saida.commit()) {
    Mensagem(QStringLiteral("Erro: não consegui gravar %1: %2").arg(arquivo, saida.errorString()));
    return false;
  }
  TRelatorio pagina(QStringLiteral("relPaginaEditada"));
  pagina.DotMatrixReport = Paginas()->Matricial;
  pagina.LoadFromFile(arquivo);
  if (!pagina.DesignReport(arquivo)) return false;
  QFile editado(arquivo);
  if (!editado.open(QIODevice::ReadOnly)) return false;
  QStringList erros;
  const std::optional<TPaginaPreparada> nova =
      PaginaDoModelo(editado.readAll(), Paginas()->Pagina(m_pageNo - 1), Paginas()->Matricial, erros);
  if (!nova) {
    // A page that cannot be read back is not replaced; the errors are listed if there are any.
    if (!erros.isEmpty()) MensagemLista(QStringLiteral("Erros no modelo da página %1").arg(m_pageNo), erros);
    return false;
  }
  Paginas()->Substitui(m_pageNo - 1, *nova);
  // The edited page may have another size, which moves the pages after it.
  LayoutPages();
  Redesenha();
  return true;
}

void TRelPreview::AplicaConfiguracaoDaPagina(const TPaginaDoModelo& pagina, bool todas) {
  if (m_running || PageCount() == 0) return;
  // For all pages the template changes and the report is prepared again. Without a report, or with
  // an empty one, as when pages come from a loaded file, only the current page is changed below.
  if (todas && m_relatorio && !m_relatorio->Vazio()) {
    m_relatorio->DefinePaginaDoModelo(pagina);
    RebuildReport();
    return;
  }
  // Only the current page: its objects keep their place from the page's corner.
  TPaginaPreparada& atual = Paginas()->Pagina(m_pageNo - 1);
  // The shift in millimetres: a left margin going from 10 to 15 moves every object 5 to the right.
  // It must be taken before the old margins are overwritten.
  const double dx = pagina.MargemEsquerda - atual.Modelo.MargemEsquerda;
  const double dy = pagina.MargemSuperior - atual.Modelo.MargemSuperior;
  for (TObjetoPreparado& o : atual.Objetos) {
    o.Retangulo.translate(dx, dy);
    // Text fragments have bounds of their own, which the search mark uses, so they move along with
    // their object.
    for (TTrechoPreparado& t : o.Trechos) t.Limites.translate(dx, dy);
  }
  atual.Modelo = pagina;
  atual.Tamanho = pagina.Tamanho;
  LayoutPages();
  Redesenha();
}

void TRelPreview::SearchText() {
  // The dialog starts with the last text and case choice; these are copies, so cancelling leaves
  // the earlier search as it was.
  QString texto = m_textoProcurado;
  bool maiusculas = m_diferenciaMaiusculas, doInicio = true;
  if (TDialogoDeLocalizar::Pede(this, texto, maiusculas, doInicio)) Procura(texto, maiusculas, doInicio);
}
