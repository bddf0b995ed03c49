#pragma once

#include <memory>

#include "foundation/Dialogos.h"

class TFormProgresso;

// The programs' messages and questions in the system's own message and question
// windows, shown modally.
class TDialogosQt final : public IDialogos {
 public:
  TDialogosQt();
  ~TDialogosQt() override;
  void Aviso(const QString& texto) override;
  void MostraMensagem(const QString& texto) override;
  void MensagemLista(const QString& titulo, const QStringList& linhas) override;
  QString Pergunta(const QString& pergunta, const QString& padrao) override;
  void CursorOcupado(bool ocupado) override;
  QString EscolheArquivo(TEscolhaDeArquivo escolha, const QString& proposto, const QString& filtro) override;
  QString CaixaDeEntrada(const QString& titulo, const QString& pergunta, const QString& padrao) override;
  std::optional<QString> EntradaDeTexto(const QString& titulo, const QString& pergunta,
                                        const QString& padrao) override;
  void IniciaProgresso(const QString& titulo, int total) override;
  bool PassoDoProgresso(int passo, const QString& texto) override;
  void TerminaProgresso() override;

 private:
  // One window for the work under way; a work started inside another shows
  // its steps in the same window and leaves it to the outer one.
  std::unique_ptr<TFormProgresso> m_progresso;
  int m_progressosAbertos = 0;
};

// A filter written "HTML (*.HTML)|*.HTML|XML (*.XML)|*.XML" as the file
// dialogs read it: "HTML (*.HTML);;XML (*.XML)".
QString FiltroDoDialogo(const QString& filtro);
