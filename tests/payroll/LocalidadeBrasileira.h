#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

// The Brazilian locale (decimal comma) the formulas must not depend on, made
// once per test program with localedef into a folder of the run, since test
// machines rarely have it installed. LOCPATH points the C library at it while
// the object lives.
class TLocalidadeBrasileira {
 public:
  TLocalidadeBrasileira() : m_anterior(qgetenv("LOCPATH")) {
    if (Disponivel()) qputenv("LOCPATH", Pasta().toLocal8Bit());
  }
  ~TLocalidadeBrasileira() {
    if (m_anterior.isEmpty()) qunsetenv("LOCPATH");
    else qputenv("LOCPATH", m_anterior);
  }
  TLocalidadeBrasileira(const TLocalidadeBrasileira&) = delete;
  TLocalidadeBrasileira& operator=(const TLocalidadeBrasileira&) = delete;

  static QString Pasta() { return Criada().path(); }
  static bool Disponivel() { return QDir(Pasta() + "/pt_BR.UTF-8").exists(); }

 private:
  static QTemporaryDir& Criada() {
    static QTemporaryDir pasta;
    static const bool feita = [] {
      QProcess localedef;
      localedef.start("localedef", {"-c", "-i", "pt_BR", "-f", "UTF-8", pasta.path() + "/pt_BR.UTF-8"});
      return localedef.waitForFinished(120000);
    }();
    (void)feita;
    return pasta;
  }

  QByteArray m_anterior;
};
