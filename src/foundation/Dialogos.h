#pragma once

#include <QString>
#include <QStringList>

enum class TEscolhaDeArquivo { Abrir, Salvar };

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
  // A file to open or to save; `proposto` is the name offered, `filtro` reads
  // like "HTML (*.HTML)|*.HTML". Empty when the user cancels, which is what a
  // window-less implementation answers.
  virtual QString EscolheArquivo(TEscolhaDeArquivo escolha, const QString& proposto, const QString& filtro);
  // A line typed by the user; the default when the user cancels.
  virtual QString CaixaDeEntrada(const QString& titulo, const QString& pergunta, const QString& padrao);
  // Why the program waits for another one, shown without asking anything until
  // the same call with an empty text; without a screen, one line on stderr.
  virtual void MostraEspera(const QString& texto);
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
