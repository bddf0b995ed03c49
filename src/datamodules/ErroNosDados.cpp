#include "datamodules/ErroNosDados.h"

#include <QStringList>

#include "foundation/Mensagens.h"

namespace {

TJanelaDeErroNosDados& Janela() {
  static TJanelaDeErroNosDados janela;
  return janela;
}

}  // namespace

void InstalaJanelaDeErroNosDados(TJanelaDeErroNosDados janela) { Janela() = std::move(janela); }

void MostraErroNosDados(const QString& nomeDoConjunto, const QString& erro, const QString& contexto) {
  const QString titulo = QStringLiteral("Erro Nos Dados - %1").arg(nomeDoConjunto);
  QString texto = erro;
  if (!contexto.isEmpty()) texto += QLatin1Char('\n') + contexto;
  if (Janela()) {
    Janela()(titulo, texto);
    return;
  }
  MensagemLista(titulo, QStringList{QStringLiteral("Mensagem de Erro:")} + texto.split(QLatin1Char('\n')));
}
