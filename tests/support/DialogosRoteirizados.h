#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <deque>

#include "foundation/Dialogos.h"

// Stands in for the user while a test runs: records every text shown, answers
// questions from a script, and fails the test on a question nobody scripted or
// on scripted answers left unused.
class TDialogosRoteirizados final : public IDialogos {
 public:
  TDialogosRoteirizados();
  ~TDialogosRoteirizados() override;

  // The next question gets `resposta`; with `trecho`, only a question holding it.
  void Responde(const QString& resposta, const QString& trecho = QString());

  void Aviso(const QString& texto) override;
  void MostraMensagem(const QString& texto) override;
  void MensagemLista(const QString& titulo, const QStringList& linhas) override;
  QString Pergunta(const QString& pergunta, const QString& padrao) override;
  void CursorOcupado(bool ocupado) override;

  QStringList Mensagens;  // Aviso and MostraMensagem, in order
  QStringList Perguntas;
  QList<QPair<QString, QStringList>> Listas;
  int CursorOcupadoNivel = 0;

  bool Mostrou(const QString& trecho) const;
  void Limpa();

 private:
  struct Resposta {
    QString resposta;
    QString trecho;
  };
  std::deque<Resposta> m_roteiro;
  IDialogos* m_anterior;
};
