#pragma once

#include <QMainWindow>
#include <QStringList>

#include "datamodules/JanelaPrincipal.h"

class QDateEdit;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
struct TItemDeMenu;

// The main window: the menu bar, the status strip with the quick access, the
// font buttons, the open company and the logo, and the area where every other
// screen opens as a maximised sub-window.
class TMenuPrincipal : public QMainWindow, public IJanelaPrincipal {
  Q_OBJECT

 public:
  explicit TMenuPrincipal(QWidget* parent = nullptr);
  ~TMenuPrincipal() override;

  // The creation: identity, paths and main database (created on first start),
  // then the size from the screen. False when the program must end; the reason
  // has been shown and the window closed.
  bool FormCreate(const QStringList& parametros, const QString& pastaAtual);
  // Shows the window in the state it was left in; the first show follows.
  void Exibe();
  // The first show: login, the update check once a day, the company choice.
  void FormShow();

  void AtualizaBarraDeStatus() override;
  void RefazBarraDeMenus() override;
  // The company label shows `nomeEmNomeProprio` (the name already in proper
  // case) and the menus come back after the company choice.
  void MostraEmpresa(const QString& nomeEmNomeProprio) override;
  static QStringList ListaModelosDeRelatorio(const QString& mascara, const QString& pasta);

  QMdiArea* Area() const { return m_area; }
  QMenu* MenuRapido() const override { return m_menuRapido; }
  void DefineTitulo(const QString& titulo) override { setWindowTitle(titulo); }

  void Fecha() override;
  void FechaTodosForms() override;
  void EscondeMenusDaEmpresa() override;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CriaBarraDeStatus();
  void CriaMenus();
  void PreencheMenu(QMenu* menu, const QList<TItemDeMenu>& itens);
  void AplicaPintorDeMenus(int pontos);
  void DefineCorDoPainel(const QColor& cor);
  void AoAtivarSubJanela(QMdiSubWindow* janela);
  void GuardaEstado() const;

  QMdiArea* m_area;
  QWidget* m_painel;
  QToolButton* m_botaoMenuRapido;
  QToolButton* m_botaoAumentaFonte;
  QToolButton* m_botaoDiminuiFonte;
  QDateEdit* m_dataCalendario;
  QLabel* m_calendarioPrincipal;
  QLabel* m_nomeDaEmpresa;
  QLabel* m_logo;
  QMenu* m_menuRapido;
  int m_pontosDosMenus = -1;  // the size the menus are painted at now
  bool m_primeiraExibicao = false;
  bool m_exibicaoPendente = false;
  bool m_fechada = false;
};

// The main window of the running program; nullptr before it exists.
TMenuPrincipal* MenuPrincipal();
