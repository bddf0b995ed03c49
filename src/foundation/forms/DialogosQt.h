#pragma once

#include <memory>

#include <optional>

#include "foundation/Dialogos.h"

class QLabel;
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
  QString EscolheArquivoParaAbrir(const QString& titulo, const QString& pasta, const QString& filtro,
                                  const QString& extensao) override;
  QString CaixaDeEntrada(const QString& titulo, const QString& pergunta, const QString& padrao) override;
  // A small window over the others, with no button: the wait it tells of
  // blocks this program until the other one is done.
  void MostraEspera(const QString& texto) override;
  std::optional<QString> EntradaDeTexto(const QString& titulo, const QString& pergunta,
                                        const QString& padrao) override;
  void Progresso(const QString& titulo, const QString& passo, int atual, int total) override;
  bool ProgressoInterrompivel(const QString& titulo, const QString& passo, int atual, int total) override;
  void FimDoProgresso() override;

  // The progress window while some work shows it; nullptr otherwise.
  TFormProgresso* JanelaDeProgresso() const { return m_progresso.get(); }

 private:
  TFormProgresso& MostraProgresso(const QString& titulo, const QString& passo, int atual, int total);

  std::unique_ptr<QLabel> m_espera;
  std::unique_ptr<TFormProgresso> m_progresso;
};

// A filter written "HTML (*.HTML)|*.HTML|XML (*.XML)|*.XML" as the file
// dialogs read it: "HTML (*.HTML);;XML (*.XML)".
QString FiltroDoDialogo(const QString& filtro);
