#pragma once

#include <QDate>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTime>

#include "datamodules/ControleDeLogin.h"
#include "foundation/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TEditorDeData;
class TVKDTranspPanel;

// The login's background: a picture stretched over it or tiled, or the
// built-in picture while none is loaded.
class TImagemDoFundo : public QWidget {
  Q_OBJECT

 public:
  explicit TImagemDoFundo(QWidget* parent = nullptr);

  void DefineFigura(const QImage& figura);
  void DefineLadoALado(bool ladoALado);
  bool LadoALado() const { return m_ladoALado; }
  // Null while the built-in picture shows.
  const QImage& Figura() const { return m_figura; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QImage m_figura;
  bool m_ladoALado = false;
  // The picture as last painted: a photo is scaled once per size, not per paint.
  QPixmap m_pintada;
};

// The first screen of every run: user name, password and working date over a
// full-screen picture with a clock. The rules of the login are those of
// TControleDeLogin; this form only binds its fields and buttons to them.
class TEscolhaDoUsuario : public TFormBasico {
  Q_OBJECT

 public:
  explicit TEscolhaDoUsuario(QWidget* parent = nullptr);

  // Shows the form modally, filling the screen, and waits until it closes (it
  // frees itself). True when a user logged in.
  bool Executa();

  void FormShow();
  void OKBtnClick();
  void Timer1Timer();
  void mBotaoFecharClick();
  void FormResize();
  // What a drop of files on the form does.
  void SoltaArquivos(const QStringList& arquivos);
  // "Original": the built-in picture from the next run on.
  void PapelDeParedeOriginal();
  void AbreACalculadora();

  QMenu* PopupMenu1() const { return m_popup; }

 signals:
  // The form closes; `entrou` when a user logged in.
  void Fechado(bool entrou);

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QLabel* Legenda(const char* nome, const QString& texto, const QColor& cor);
  QToolButton* BotaoComFigura(const char* nome, const QString& texto, const QPixmap& figura);
  void DispoeOsCampos();
  void CentraOPainel();
  void PosicionaRelogioEBotoes();
  // The stored wallpaper's file when one is stored and exists; empty otherwise.
  QString ArquivoDoPapelDeParede() const;
  void GuardaPapelDeParede(const QString& arquivo);
  bool CarregaPapelDeParede(const QString& arquivo);
  void FocaCampo(QWidget* campo);
  void ProximoCampo(QObject* campo, int passo);

  TControleDeLogin m_controle;
  TImagemDoFundo* Image1;
  TVKDTranspPanel* PanelIdentificacao;
  QLabel* m_figuraDoLogin;
  QLabel* m_legendaNome;
  QLabel* m_legendaNomeSombra;
  QLabel* m_legendaSenha;
  QLabel* m_legendaSenhaSombra;
  QLabel* m_legendaData;
  QLabel* m_legendaDataSombra;
  QLineEdit* mAuxNomeUsuario;
  QLineEdit* mAuxSenhaUsuario;
  TEditorDeData* mData;
  QPushButton* mBotaoGravar;
  QPushButton* OKBtn;
  QLabel* LabelRelogio;
  QLabel* LabelRelogioSombra;
  QLabel* LabelDia;
  QLabel* mNomeArquivoPapelParede;
  QToolButton* mBotaoFechar;
  QToolButton* mBotaoCalculadora;
  QMenu* m_popup;
  QTimer* Timer1;
  QString m_arquivoCarregado;
  bool m_mostrado = false;
  bool m_fechado = false;
};

// The clock and the day as the login shows them, in Portuguese whatever the
// machine's language: "09:05", "sexta-feira, 15 de março".
QString TextoDoRelogio(QTime hora);
QString TextoDoDia(QDate dia);

// The login of the main window's first show (DefineLogin): the form above.
bool EscolheUsuario();

// Where the form keeps the wallpaper's file name.
inline const QString kArquivoDoLogin = QStringLiteral("ZEVeSocial.INI");
inline const QString kChavePapelDeParedeDoLogin = QStringLiteral("ZEVLogin/mNomeArquivoPapelParede");
