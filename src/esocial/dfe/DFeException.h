#pragma once

#include <QString>
#include <stdexcept>

namespace dfe {

// The platform's general error: configuration, signing, schema, transport and
// reading faults that the caller must hear about. The text is Portuguese and
// goes to the user as it stands.
class EDFeException : public std::runtime_error {
 public:
  explicit EDFeException(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
  QString Texto() const { return m_texto; }

 private:
  QString m_texto;
};

}  // namespace dfe
