#pragma once

#include <QString>
#include <stdexcept>

// A text that cannot become the value asked for (a date, a number). Raised to
// the caller, who decides whether the user sees it.
class EErroDeConversao : public std::runtime_error {
 public:
  explicit EErroDeConversao(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
  QString Texto() const { return m_texto; }

 private:
  QString m_texto;
};
