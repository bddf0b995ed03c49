#pragma once

#include <QPointer>
#include <QWidget>

class QMdiArea;

// Base of the program's own screens: the user's font size from creation on,
// maximised whenever it is activated, and an open flag that code waiting on the
// form reads. A form frees itself when it is closed.
class TFormBasico : public QWidget {
  Q_OBJECT

 public:
  explicit TFormBasico(QWidget* parent = nullptr);

  // Where the program's screens open: a maximised sub-window of the main window
  // when it has set its area, otherwise a maximised window of its own.
  void Mostra();

  // True from construction until the close runs; descendants set it again when
  // they show themselves.
  bool Aberto = true;

  // The keyboard to this screen, unless it is already inside: on the field it
  // was left on, else the one it chose, else its first field.
  void TomaOTeclado();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool event(QEvent* evento) override;

 private:
  QPointer<QWidget> m_ultimoCampo;
};

// A screen with this property true (the printout and export screens) lends
// the colour of its header bar to the main window's menu panel while it is
// the active one.
inline constexpr char kPintaOPainelDeMenus[] = "PintaOPainelDeMenus";

// The main window's area for the screens; nullptr when there is none.
void DefineAreaDosFormularios(QMdiArea* area);
QMdiArea* AreaDosFormularios();

// Shows `form` without blocking and keeps the interface answering until it is
// closed (and freed); the caller must not touch `form` afterwards.
void AguardaFechamento(TFormBasico* form);
