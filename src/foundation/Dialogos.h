#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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
  // The same, telling Cancel apart: nothing when the user cancels, an empty
  // text when he answers with nothing. A window-less implementation answers
  // the default.
  virtual std::optional<QString> EntradaDeTexto(const QString& titulo, const QString& pergunta,
                                                const QString& padrao);

  // Long work in steps (TProgresso below drives these): the title and the
  // number of steps, then "n de m: texto" at each step, with a "Cancela" by
  // which the user asks the work to stop. The work asks between two steps:
  // PassoDoProgresso answers false once the user has asked, and the step is
  // not done. A window-less implementation shows nothing and never stops.
  virtual void IniciaProgresso(const QString& titulo, int total);
  virtual bool PassoDoProgresso(int passo, const QString& texto);
  virtual void TerminaProgresso();
};

// "3 de 10: texto", the line of a step; without a text, "3 de 10".
QString TextoDoPasso(int passo, int total, const QString& texto);

// Installs `dialogos` (not owned) as the current implementation; nullptr goes back
// to the console one. Returns the previous implementation.
IDialogos* InstalaDialogos(IDialogos* dialogos);
IDialogos& Dialogos();

// The progress of one long work for the length of a scope, closed also when
// the work throws.
class TProgresso {
 public:
  TProgresso(const QString& titulo, int total);
  ~TProgresso();
  TProgresso(const TProgresso&) = delete;
  TProgresso& operator=(const TProgresso&) = delete;

  // Shows step `passo` (from 1) with its text. False when the user asked to
  // stop: the caller leaves this step and the ones after it undone.
  bool Passo(int passo, const QString& texto);
  bool Interrompido() const { return m_interrompido; }

 private:
  bool m_interrompido = false;
};

// Hourglass for the length of a scope, also when the work throws.
class CursorDeEspera {
 public:
  CursorDeEspera() { Dialogos().CursorOcupado(true); }
  ~CursorDeEspera() { Dialogos().CursorOcupado(false); }
  CursorDeEspera(const CursorDeEspera&) = delete;
  CursorDeEspera& operator=(const CursorDeEspera&) = delete;
};
