#include "DialogosRoteirizados.h"

#include <gtest/gtest.h>

TDialogosRoteirizados::TDialogosRoteirizados() : m_anterior(InstalaDialogos(this)) {}

TDialogosRoteirizados::~TDialogosRoteirizados() {
  InstalaDialogos(m_anterior);
  for (const Resposta& r : m_roteiro)
    ADD_FAILURE() << "resposta roteirizada não usada: " << r.resposta.toStdString() << " ("
                  << r.trecho.toStdString() << ")";
}

void TDialogosRoteirizados::Responde(const QString& resposta, const QString& trecho) {
  m_roteiro.push_back({resposta, trecho});
}

void TDialogosRoteirizados::Aviso(const QString& texto) { Mensagens << texto; }

void TDialogosRoteirizados::MostraMensagem(const QString& texto) { Mensagens << texto; }

void TDialogosRoteirizados::MensagemLista(const QString& titulo, const QStringList& linhas) {
  Listas.append({titulo, linhas});
}

QString TDialogosRoteirizados::Pergunta(const QString& pergunta, const QString& padrao) {
  Perguntas << pergunta;
  if (!m_roteiro.empty() &&
      (m_roteiro.front().trecho.isEmpty() || pergunta.contains(m_roteiro.front().trecho))) {
    const QString resposta = m_roteiro.front().resposta;
    m_roteiro.pop_front();
    return resposta;
  }
  ADD_FAILURE() << "pergunta sem resposta roteirizada: " << pergunta.toStdString();
  return padrao;
}

void TDialogosRoteirizados::CursorOcupado(bool ocupado) { CursorOcupadoNivel += ocupado ? 1 : -1; }

bool TDialogosRoteirizados::Mostrou(const QString& trecho) const {
  for (const QString& m : Mensagens)
    if (m.contains(trecho)) return true;
  return false;
}

void TDialogosRoteirizados::Limpa() {
  Mensagens.clear();
  Perguntas.clear();
  Listas.clear();
}
