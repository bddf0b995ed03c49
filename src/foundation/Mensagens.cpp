#include "foundation/Mensagens.h"

#include <QDate>
#include <QDateTime>

#include "foundation/Dialogos.h"
#include "foundation/Globais.h"

QString TextoDaMensagem(const QVariant& valor) {
  if (!valor.isValid()) return QString();
  if (valor.isNull() && valor.typeId() != QMetaType::QString) return QStringLiteral("<Null>");
  switch (valor.typeId()) {
    case QMetaType::QDate:
      return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
      const QDateTime dt = valor.toDateTime();
      if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
      return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
      // Brazilian notation whatever the machine's locale: decimal comma.
      QString texto = QString::number(valor.toDouble(), 'g', 15);
      texto.replace(QLatin1Char('.'), QLatin1Char(','));
      return texto;
    }
    default:
      return valor.toString();
  }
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
