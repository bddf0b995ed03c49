#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include "foundation/forms/FormBase.h"
#include "foundation/forms/QOsemiPanel.h"
#include "foundation/forms/TransparentPanel.h"

class QCalendarWidget;
class QFrame;
class QLabel;
class QStandardItemModel;
class QTextEdit;
class QToolButton;
class QTreeView;
class TClssCadEmpresa;

// How a wallpaper fills the background: stretched or repeated, and the
// background's size.
struct TAjusteDoPapelDeParede {
  bool LadoALado = false;
  QSize Fundo;
  bool operator==(const TAjusteDoPapelDeParede&) const = default;
};
// The fitting of a picture of `figura` pixels on a form of `form` pixels whose
// background is `fundo` large.
TAjusteDoPapelDeParede CalculaAjusteDoPapelDeParede(QSize form, QSize figura, QSize fundo);

// The background picture of the home screen.
class TFundoDaTela : public QWidget {
 public:
  explicit TFundoDaTela(QWidget* parent);
  void DefineFigura(const QPixmap& figura);
  const QPixmap& Figura() const { return m_figura; }
  bool LadoALado = false;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QPixmap m_figura;
};

// The analogue clock: hands of radius 25 (hours), 35 (minutes) and 38 (seconds).
class TRelogio : public QWidget {
 public:
  explicit TRelogio(QWidget* parent);
  int RaioHoras = 25;
  int RaioMinutos = 35;
  int RaioSegundos = 38;

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

// The home screen behind every other screen once a company is chosen: the
// company, the working month with its calendar and buttons, the month's
// movement summary, a clock, a note, links and a wallpaper the user drops on it.
class TFormPrincipal2 : public TFormBasico {
  Q_OBJECT

 public:
  explicit TFormPrincipal2(QWidget* parent = nullptr);
  ~TFormPrincipal2() override;

  // The newest home screen (one per run); nullptr before the first company choice.
  static TFormPrincipal2* Instancia();
  // Created (once) and shown maximised.
  static TFormPrincipal2& MostraUnica();

  void MostraEmpresa(const TClssCadEmpresa& empresa);
  // The summary dataset again from the movement module, the grid fitted.
  void AtualizaResumo();
  void AjustaGrade();
  void AjustaLinhasDoResumo();
  void PosicionaComponentes();
  void AjustaPapelDeParede();
  void RecebeArquivo(const QStringList& arquivos);
  void mBotaoAumentaMes1Click();
  void mBotaoDiminuiMes1Click();
  // The calendar and the month label follow DataAtual.
  void MostraMes();
  // Image9 and Image10: the page kept in the installation's settings, only
  // when it is an http or https address.
  void AbreLink(const QString& chave);

  QWidget* PanelPrincipal;
  TFundoDaTela* Image1;
  QLabel* mNomeArquivoPapelParede;
  QCalendarWidget* MonthCalendar1;
  QToolButton* mBotaoDiminuiMes1;
  QToolButton* mBotaoAumentaMes1;
  TQOsemiPanel* QOsemiPanel1;
  QTextEdit* mLembretes01;
  QWidget* PanelRelogio;
  TRelogio* Relogio1;
  QLabel* mImageRelogio;
  QLabel* mSombraRelogio;
  TTransparentPanel* PanelResumoMovto;
  QLabel* mLabelNomeEmpresa;
  QLabel* mLabelNomeEmpresaSombra;
  QLabel* mLabelOutrosDados;
  QLabel* mLabelMesEAno;
  QTreeView* cxGrid1;
  QStandardItemModel* CDSResumoMovimentacoes;
  QFrame* Shape3;
  QFrame* Shape4;
  QFrame* Shape5;
  QFrame* Shape6;
  QLabel* mLabelNomePrograma;
  QLabel* Image8;
  QLabel* Image9;
  QLabel* Image10;

 protected:
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CarregaPapelDeParede(const QString& arquivo);
  void GuardaValores() const;
  bool m_mostrada = false;
};

// The installation settings of the two social-network pages.
inline const QString kLinkImage9 = QStringLiteral("TelaPrincipal/Facebook");
inline const QString kLinkImage10 = QStringLiteral("TelaPrincipal/Twitter");

// The home screen with the company choice, the date change and the summary.
void RegistraTelaPrincipal();
