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
  // A file to open, in a window titled `titulo` that starts in `pasta`; a name
  // typed without extension gets `extensao` ("xml"). Empty when the user
  // cancels. Without a title of its own an implementation asks as
  // EscolheArquivo does.
  virtual QString EscolheArquivoParaAbrir(const QString& titulo, const QString& pasta, const QString& filtro,
                                          const QString& extensao);
  // A line typed by the user; the default when the user cancels.
  virtual QString CaixaDeEntrada(const QString& titulo, const QString& pergunta, const QString& padrao);
  // Why the program waits for another one, shown without asking anything until
  // the same call with an empty text; without a screen, one line on stderr.
  virtual void MostraEspera(const QString& texto);
  // The same, telling Cancel apart: nothing when the user cancels, an empty
  // text when he answers with nothing. A window-less implementation answers
  // the default.
  virtual std::optional<QString> EntradaDeTexto(const QString& titulo, const QString& pergunta,
                                                const QString& padrao);
  // Long work names the step under way in a window titled `titulo`; each call
  // replaces the step shown. `atual` of `total` when the steps are counted,
  // total 0 otherwise. Nothing is shown without a screen.
  virtual void Progresso(const QString& titulo, const QString& passo, int atual, int total);
  // The same for work that may stop between two steps: the window offers
  // "Cancela", and the answer is false once the user pressed it (the work
  // then leaves this step and the ones after it undone). Without a screen
  // the step is shown as Progresso shows it and the work never stops.
  virtual bool ProgressoInterrompivel(const QString& titulo, const QString& passo, int atual, int total);
  // The work has ended: the progress window goes.
  virtual void FimDoProgresso();
};

// Installs `dialogos` (not owned) as the current implementation; nullptr goes back
// to the console one. Returns the previous implementation.
IDialogos* InstalaDialogos(IDialogos* dialogos);
IDialogos& Dialogos();

// "2 de 5: Atualização 01/02/2024".
QString TextoDoPasso(int atual, int total, const QString& texto);

// The progress of long work for the length of a scope: the window appears at
// the first step and goes when the outermost scope ends, also when the work
// throws. Work inside other work (the templates made for a company being
// opened) shows its own title and steps in the same window.
//
// Work that can stop between two steps (a worker of a batch, not half a copy)
// says so, and its window offers "Cancela": each step then answers whether
// the work goes on. Once stopped, every later step answers false.
enum class TInterrupcao { NaoPermite, Permite };

class TProgresso {
 public:
  explicit TProgresso(QString titulo, TInterrupcao interrupcao = TInterrupcao::NaoPermite);
  ~TProgresso();
  TProgresso(const TProgresso&) = delete;
  TProgresso& operator=(const TProgresso&) = delete;

  // False when the user asked to stop: the caller does not do this step.
  bool Passo(const QString& texto);
  // Shown as "atual de total: texto".
  bool Passo(int atual, int total, const QString& texto);
  bool Interrompido() const { return m_interrompido; }

 private:
  bool Mostra(const QString& passo, int atual, int total);

  QString m_titulo;
  TInterrupcao m_interrupcao;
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
