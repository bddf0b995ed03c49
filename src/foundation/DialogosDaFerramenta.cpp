#include "foundation/DialogosDaFerramenta.h"

#include <cstdio>

void TDialogosDaFerramenta::MensagemLista(const QString& titulo, const QStringList& linhas) {
  Mostra((QStringList{titulo} + linhas).join(QLatin1Char('\n')));
}

QString TDialogosDaFerramenta::Pergunta(const QString& pergunta, const QString& padrao) {
  std::fprintf(stderr, "PERGUNTA: %s\n", pergunta.toUtf8().constData());
  for (const auto& [inicio, resposta] : RespostasPorInicio)
    if (pergunta.startsWith(inicio)) return resposta;
  return Resposta.isEmpty() ? padrao : Resposta;
}

QString TDialogosDaFerramenta::CaixaDeEntrada(const QString&, const QString& pergunta, const QString& padrao) {
  std::fprintf(stderr, "PERGUNTA: %s\n", pergunta.toUtf8().constData());
  return padrao;
}

void TDialogosDaFerramenta::Mostra(const QString& texto) {
  Ultima = texto;
  std::fprintf(stderr, "MENSAGEM: %s\n", texto.toUtf8().constData());
}
