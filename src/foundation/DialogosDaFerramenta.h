#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "foundation/Dialogos.h"

// The dialogs of a command-line tool run by scripts: every message goes to
// stderr after "MENSAGEM: ", every question after "PERGUNTA: " and takes its
// default. The last message is kept: a refusal says why there.
class TDialogosDaFerramenta final : public IDialogos {
 public:
  void Aviso(const QString& texto) override { Mostra(texto); }
  void MostraMensagem(const QString& texto) override { Mostra(texto); }
  void MensagemLista(const QString& titulo, const QStringList& linhas) override;
  QString Pergunta(const QString& pergunta, const QString& padrao) override;
  void CursorOcupado(bool) override {}
  QString CaixaDeEntrada(const QString& titulo, const QString& pergunta, const QString& padrao) override;

  void Mostra(const QString& texto);
  QString Ultima;
  // When set, every question takes this answer instead of its default.
  QString Resposta;
  // A question beginning with a key takes its value (before Resposta): a
  // tool's option answers one question and leaves the others to theirs.
  QList<QPair<QString, QString>> RespostasPorInicio;
};
