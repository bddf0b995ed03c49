#pragma once

#include <QString>

// The answer of a check: valid, or not with the message saying why.
class TClssValidacao {
 public:
  TClssValidacao() { Limpa(); }
  void Limpa() {
    Mensagem.clear();
    Valido = true;
  }

  QString Mensagem;
  bool Valido = true;
};
