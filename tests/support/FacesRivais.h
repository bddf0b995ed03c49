#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A machine that offers competing faces: its own font configuration plus
// copies of DejaVu Serif that claim the names of the program's faces and
// "Arial", a regular face among them posing as the bold one (the URW faces
// Ghostscript brings took "Arial" over and made bold text measure as regular).
// Writes that configuration in `pasta` and returns its file, "" when the serif
// faces are missing.
QString CriaConfiguracaoComFacesRivais(const QString& pasta);

// That configuration for every process started while it lives (through
// FONTCONFIG_FILE); this process keeps the one it read at start.
class TFacesRivais {
 public:
  TFacesRivais();
  ~TFacesRivais();
  TFacesRivais(const TFacesRivais&) = delete;
  TFacesRivais& operator=(const TFacesRivais&) = delete;

  bool Prontas() const { return !m_configuracao.isEmpty(); }
  QString Pasta() const { return m_pasta.path(); }
  QString Configuracao() const { return m_configuracao; }

 private:
  QTemporaryDir m_pasta;
  QString m_configuracao;
  bool m_havia;
  QByteArray m_anterior;
};
