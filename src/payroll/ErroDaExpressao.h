#pragma once

#include <QString>
#include <stdexcept>

// Every error of the evaluator, the conversion and arithmetic ones included, so
// a caller has one thing to catch.
class EExpression : public std::runtime_error {
 public:
  explicit EExpression(const QString& mensagem);
  QString Mensagem() const { return m_mensagem; }

 private:
  QString m_mensagem;
};
