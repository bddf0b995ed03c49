#pragma once

#include <stdexcept>
#include <QString>

// A database refusal, carrying the engine's own text for the user to read.
class EErroDeBanco : public std::runtime_error {
 public:
  explicit EErroDeBanco(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
  QString Texto() const { return m_texto; }

 private:
  QString m_texto;
};
