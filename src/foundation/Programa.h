#pragma once

#include <QDateTime>
#include <QString>

// The program's identity: caption, short name, version code and build date.
class TClssPrograma {
 public:
  TClssPrograma();

  QString Titulo;
  QString NomeCurto;  // "ZEV  ": trimmed and followed by "INI" it names the default configuration
  QString Versao;     // "800A": updates are offered only for the same code
  QString Release;
  QDateTime DataDaVersao;
};

void PreencheIdentidade(TClssPrograma& programa);
