#pragma once

#include "foundation/Dialogos.h"

// The programs' messages and questions in the system's own message and question
// windows, shown modally.
class TDialogosQt final : public IDialogos {
 public:
  void Aviso(const QString& texto) override;
  void MostraMensagem(const QString& texto) override;
  void MensagemLista(const QString& titulo, const QStringList& linhas) override;
  QString Pergunta(const QString& pergunta, const QString& padrao) override;
  void CursorOcupado(bool ocupado) override;
  QString EscolheArquivo(TEscolhaDeArquivo escolha, const QString& proposto, const QString& filtro) override;
  QString CaixaDeEntrada(const QString& titulo, const QString& pergunta, const QString& padrao) override;
};

// A filter written "HTML (*.HTML)|*.HTML|XML (*.XML)|*.XML" as the file
// dialogs read it: "HTML (*.HTML);;XML (*.XML)".
QString FiltroDoDialogo(const QString& filtro);
