#pragma once

#include <QString>
#include <stdexcept>

// A value that cannot become what the caller asked for (a text that is no
// number, for one). The text is meant for the user.
class EErroDeConversao : public std::runtime_error {
 public:
  explicit EErroDeConversao(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
  QString Texto() const { return m_texto; }

 private:
  QString m_texto;
};
