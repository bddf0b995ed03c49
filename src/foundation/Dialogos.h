#pragma once

#include <QString>
#include <QStringList>

// The one way core code talks to the user. The programs install the Qt forms;
// tests install a scripted fake; a tool without a screen keeps the console one.
class IDialogos {
 public:
  virtual ~IDialogos() = default;

  virtual void Aviso(const QString& texto) = 0;
  virtual void MostraMensagem(const QString& texto) = 0;
  virtual void MensagemLista(const QString& titulo, const QStringList& linhas) = 0;
  // Answers "S" or "N"; the default is what closing the window gives.
  virtual QString Pergunta(const QString& pergunta, const QString& padrao) = 0;
  virtual void CursorOcupado(bool ocupado) = 0;
};

// Installs `dialogos` (not owned) as the current implementation; nullptr goes back
// to the console one. Returns the previous implementation.
IDialogos* InstalaDialogos(IDialogos* dialogos);
IDialogos& Dialogos();

// Hourglass for the length of a scope, also when the work throws.
class CursorDeEspera {
 public:
  CursorDeEspera() { Dialogos().CursorOcupado(true); }
  ~CursorDeEspera() { Dialogos().CursorOcupado(false); }
  CursorDeEspera(const CursorDeEspera&) = delete;
  CursorDeEspera& operator=(const CursorDeEspera&) = delete;
};
