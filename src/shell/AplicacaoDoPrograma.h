#pragma once

#include <QApplication>

// The programs' application object. A database refusal that no screen caught
// on its way up (the server gone while a station saved, read, or only
// painted a grid) reaches the user in the data-error window, the engine's
// text told in Portuguese, and the program goes on: what was being saved is
// undone by the engine, as any transaction left unfinished. Without this an
// exception leaving an event handler ends the process.
class TAplicacaoDoPrograma : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receptor, QEvent* evento) override;
};
