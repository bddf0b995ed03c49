#include "foundation/Mensagens.h"

#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Valores.h"

QString TextoDaMensagem(const QVariant& valor) {
  if (EhNulo(valor)) return QStringLiteral("<Null>");
  return TextoDoValor(valor);
}

void Mensagem(const QVariant& valor) { Aviso(TextoDaMensagem(valor)); }

void Aviso(const QString& texto) { Dialogos().Aviso(texto); }

void MensagemLista(const QString& titulo, const QStringList& linhas) {
  Dialogos().MensagemLista(titulo, linhas);
}

void MostraMensagem(const QVariant& valor) { Dialogos().MostraMensagem(TextoDaMensagem(valor)); }

QString Pergunta(const QString& pergunta, const QString& padrao) {
  const QString resposta = Dialogos().Pergunta(pergunta, padrao == QLatin1String("S") ? "S" : "N");
  return resposta == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
}

bool TemPermissao(int nivel, const QString& mensagem) {
  if (NivelDoUsuario < nivel) return true;
  if (mensagem != QLatin1String("SEM BIP")) Mensagem(mensagem);
  return false;
}
