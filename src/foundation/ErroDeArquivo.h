#pragma once

#include <QString>
#include <stdexcept>

// A local file that cannot be created, written or replaced.
class EErroDeArquivo : public std::runtime_error {
 public:
  explicit EErroDeArquivo(const QString& texto)
      : std::runtime_error(texto.toStdString()), m_texto(texto) {}
  QString Texto() const { return m_texto; }

 private:
  QString m_texto;
};
