#pragma once

#include <QDialog>
#include <QString>

#include "foundation/forms/FormBase.h"
#include "reports/MotorDoRelatorio.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class TRelExportFilter;
class TRelPreview;
class TmBotaoFechar;

// The window every prepared report is looked at in: page through it, find,
// zoom, print, save and load the prepared report, export, full screen. Its
// controls carry the names users and tests know (PrintB, ZoomCB, PageE...).
class TRelPreviewForm : public TFormBasico {
  Q_OBJECT

 public:
  explicit TRelPreviewForm(QWidget* parent = nullptr);
  ~TRelPreviewForm() override;

  TRelPreview* Preview() const { return m_preview; }
  // Takes the report and its pages (the engine's show-prepared-report).
  void DefineRelatorio(TRelatorio* relatorio, const std::vector<TRelExportFilter*>& filtros);
  // The report's preview options into the window; `larguraDaTela`: the
  // screen's width (wider than 1280: the report opens at 125 %).
  void ApplyPreviewOptions(int larguraDaTela = -1);
  void RefreshButtons();
  void UpdateZoomBox();
  void ShowStatusMessage(const QString& texto);
  void ToggleFullScreen();
  bool FullScreen() const { return m_telaCheia; }
  // Prepares the report with the window open: pages show as they come.
  void PreparaComAJanelaAberta();
  // The outline and thumbnail buttons follow the page view.
  void MarcaBotoesDoPainel(bool marcador, bool miniaturas);
  // What Enter does in the zoom and page boxes.
  void AplicaZoomDigitado();
  void AplicaPaginaDigitada();
  QMenu* ExportPopup() const { return m_exportPopup; }
  // "Editar Página": the options allow it, the pages are ready, the user may
  // open the template editor.
  bool PodeEditarPagina() const;
  QMenu* RightMenu() const { return m_rightMenu; }
  QString StatusDaPagina() const;

  // Shows a report the way the engine does: modal unless its options say
  // otherwise; prepares it first when asked.
  static void Mostra(TRelatorio& relatorio, bool comAJanelaAberta);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void PaginaMudou(int pagina);
  void BotaoFechar();
  QToolButton* Botao(const char* nome, const QString& dica, const QString& legenda = QString());
  // A control of the toolbar shown or hidden (the bar shows what its action says).
  void Exibe(const char* nome, bool visivel);
  void MontaMenuDoBotaoDireito();
  // Ctrl+E: the export menu under its button, when the button is offered.
  void AbreMenuDeExportacao();

  TRelatorio* m_relatorio = nullptr;
  TRelPreview* m_preview = nullptr;
  QWidget* m_painelDoTopo = nullptr;
  QToolBar* m_barra = nullptr;
  QComboBox* m_zoom = nullptr;
  QLineEdit* m_pagina = nullptr;
  QStatusBar* m_status = nullptr;
  QLabel* m_statusDaPagina = nullptr;
  QLabel* m_statusDoMotor = nullptr;
  QMenu* m_exportPopup = nullptr;
  QMenu* m_rightMenu = nullptr;
  QAction* m_editarPagina = nullptr;  // the right menu's "Editar Página", when the walk made it
  TmBotaoFechar* m_fechar = nullptr;
  TRelExportFilter* m_filtroPdf = nullptr;
  bool m_telaCheia = false;
  bool m_lendoZoom = false;
  Qt::WindowStates m_estadoAntes;
  bool m_menuVisivel = true;
  QString m_pastaSalva;
};

// The report layer shows its reports and opens its template editor through
// this library; the programs call it once.
void RegistraPreviewDeRelatorios();

// The "Margens" dialog: paper, orientation, four margins, every page or this one.
class TDialogoDeMargens : public QDialog {
  Q_OBJECT
 public:
  static bool Edita(QWidget* dono, TPaginaDoModelo& pagina, bool& todas);
};

// The find dialog: text, case, from the top.
class TDialogoDeLocalizar : public QDialog {
  Q_OBJECT
 public:
  static bool Pede(QWidget* dono, QString& texto, bool& diferenciaMaiusculas, bool& doInicio);
};
