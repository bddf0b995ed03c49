#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "reports/FiltrosDeExportacao.h"
#include "reports/MotorDoRelatorio.h"
#include "reports/forms/RelPageList.h"

class QLabel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TRelPreview;
class TRelPreviewForm;

// A scrolled area of pages (the pages themselves, or their thumbnails).
class TRelPreviewWorkspace : public QAbstractScrollArea {
  Q_OBJECT

 public:
  TRelPreviewWorkspace(TRelPreview& preview, bool miniaturas, QWidget* parent);

  TRelPageList& PageList() { return m_paginas; }
  double Zoom = 1.0;
  QColor BackColor = QColor(0x80, 0x80, 0x80);
  QColor FrameColor = Qt::black;
  QColor ActiveFrameColor = QColor(32, 64, 128);  // $804020
  int PageNo = 1;                                 // from 1
  bool Locked = false;
  bool Miniaturas() const { return m_miniaturas; }

  // The page at the top of the view (from 1).
  int PaginaNoTopo() const;
  void ScrollToPage(int pagina);  // its top 10 pixels below the view's top
  void AtualizaBarras(int largura, int altura);
  // A search hit to invert: its page (from 0) and its rectangle in mm.
  void DefineAchado(int pagina, const QRectF& limites);
  int PaginaDoAchado() const { return m_paginaDoAchado; }
  QRect RetanguloDoAchado() const;  // pixels, in the scrolled area

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool event(QEvent* evento) override;

 signals:
  void DuploClique();

 private:
  QPoint Deslocamento() const;
  TRelPreview& m_preview;
  bool m_miniaturas;
  TRelPageList m_paginas;
  bool m_arrastando = false;
  bool m_moveu = false;  // a drag, not a click
  QPoint m_ultimoPonto;
  int m_paginaDoAchado = -1;
  QRectF m_achado;
  int m_linhaVermelha = -1;
  bool m_rolandoParaAPagina = false;
};

// The pages of a prepared report: rows of pages at a zoom, the outline, the
// thumbnails, the search, and printing, saving, loading and exporting
// through the report layer. The report calls it back while it prepares
// (IAcompanhamentoDoRelatorio), so pages show as they come.
class TRelPreview : public QWidget, public IAcompanhamentoDoRelatorio {
  Q_OBJECT

 public:
  explicit TRelPreview(QWidget* parent = nullptr);
  ~TRelPreview() override;

  void DefineRelatorio(TRelatorio* relatorio);
  TRelatorio* Relatorio() const { return m_relatorio; }
  TPaginasPreparadas* Paginas() const;
  int PageCount() const;
  int PageNo() const { return m_pageNo; }
  double Zoom() const { return m_zoom; }
  int ZoomMode() const { return m_zoomMode; }
  bool Running() const { return m_running; }
  TRelPreviewWorkspace* Workspace() const { return m_workspace; }
  TRelPreviewWorkspace* Thumbnails() const { return m_thumbnails; }
  QTreeWidget* Outline() const { return m_outline; }
  QWidget* MessagePanel() const;
  QString MessageText() const;

  void AttachPages();
  void GoToPage(int pagina);
  void ShowFirstPage() { GoToPage(1); }
  void ShowPriorPage() { GoToPage(m_pageNo - 1); }
  void ShowNextPage() { GoToPage(m_pageNo + 1); }
  void ShowLastPage() { GoToPage(PageCount()); }
  void SetZoomValue(double zoom);
  void SetZoomMode(int modo);
  void LayoutPages();
  void BuildOutline();
  void ClearPages();
  void BeginChange();
  void EndChange();
  void RebuildReport();
  // A click at `emMm` on a page (from 0): on a drill-down group's header it
  // folds or unfolds that group alone and prepares the pages again.
  bool ClicouNoPonto(int pagina, const QPointF& emMm);
  void CancelRun();
  void WheelScroll(int delta, bool horizontal, bool zoom);
  void ScrollToPosition(int pagina, int deslocamento);

  // What the toolbar and keys do (the file and option dialogs ask through
  // the dialogs' interface, so tests answer them).
  void PrintPrepared();
  void SavePrepared();
  void LoadPrepared();
  void ExportPrepared(TRelExportFilter* filtro);
  void EditPageSettings();
  // "Editar Página": the current page, as a template of its own, in the
  // engine's editor; what the editor saved replaces the page. False when
  // nothing changed.
  bool EditCurrentPage();
  // The current page's paper, orientation and margins, applied to every page
  // (the report is prepared again) or to the current page only.
  void AplicaConfiguracaoDaPagina(const TPaginaDoModelo& pagina, bool todas);
  void SearchText();
  // The search itself: from page 1 or from the current page.
  bool Procura(const QString& texto, bool diferenciaMaiusculas, bool doInicio);
  void SearchAgain();
  bool PodeProcurarDeNovo() const { return m_podeProcurarDeNovo; }

  bool OutlineVisible() const;
  void SetOutlineVisible(bool visivel);
  bool ThumbnailVisible() const;
  void SetThumbnailVisible(bool visivel);
  int OutlineWidth = 120;

  void ShowMessage(const QString& texto);
  void HideMessage();

  // Where the preview's printer, save and export go; a test points them elsewhere.
  std::function<QStringList()> Impressoras;
  std::vector<TRelExportFilter*> Filtros;  // every filter the engine offers
  TRelDotMatrixExport* FiltroMatricial = nullptr;

  // --- IAcompanhamentoDoRelatorio
  void RunStarted() override;
  void RunProgress(int pagina) override;
  void RunFinished() override;
  bool Cancelado() override { return m_cancelar; }

  // The page view's keys (arrows, pages, Home, End, F3, Ctrl+P/S/F/O), also
  // when they reach the window first.
  void keyPressEvent(QKeyEvent* evento) override;

 signals:
  void OnPageChanged(int pagina);
  void OnClick();

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  friend class TRelPreviewWorkspace;
  TRelPreviewForm* Janela() const;
  void DefinePaginaAtual(int pagina, bool rola);
  void ClicouNaPagina(int pagina);
  void Redesenha();
  void AtualizaFaixas();
  void ArrumaListas();
  bool ExportacaoComProgresso(const std::function<QStringList(const TProgressoDaExportacao&)>& exporta);

  TRelatorio* m_relatorio = nullptr;
  TPaginasPreparadas m_semRelatorio;
  int m_pageNo = 1;
  double m_zoom = 1.0;
  int m_zoomMode = 0;
  bool m_running = false;
  bool m_locked = false;
  bool m_refreshing = false;
  bool m_cancelar = false;
  bool m_podeProcurarDeNovo = false;
  int m_intervalo = 50;
  QElapsedTimer m_relogio;
  QString m_textoProcurado;
  bool m_diferenciaMaiusculas = false;
  int m_paginaDaProcura = 0;      // from 0
  int m_trechoDaProcura = -1;     // index of the last hit on that page
  QSplitter* m_divisor = nullptr;
  QTreeWidget* m_outline = nullptr;
  TRelPreviewWorkspace* m_thumbnails = nullptr;
  TRelPreviewWorkspace* m_workspace = nullptr;
  QWidget* m_painel = nullptr;
  QLabel* m_mensagem = nullptr;
};
