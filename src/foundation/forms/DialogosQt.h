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
};
