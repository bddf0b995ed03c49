#pragma once

#include <QString>
#include <QStringList>

#include "foundation/Dialogos.h"

// Work nobody watches (a new database's own steps) runs without a window:
// for the life of this object every message is kept instead of shown and
// every question takes its default, so a failed build can tell what the steps
// would have said. The dialogs installed before come back at the end.
class TDialogosColetados final : public IDialogos {
 public:
  TDialogosColetados() : m_anterior(InstalaDialogos(this)) {}
  ~TDialogosColetados() override { InstalaDialogos(m_anterior); }
  TDialogosColetados(const TDialogosColetados&) = delete;
  TDialogosColetados& operator=(const TDialogosColetados&) = delete;

  void Aviso(const QString& texto) override { Mensagens << texto; }
  void MostraMensagem(const QString& texto) override { Mensagens << texto; }
  void MensagemLista(const QString& titulo, const QStringList& linhas) override { Mensagens << titulo << linhas; }
  QString Pergunta(const QString&, const QString& padrao) override { return padrao; }
  void CursorOcupado(bool) override {}

  QStringList Mensagens;

 private:
  IDialogos* m_anterior;
};
