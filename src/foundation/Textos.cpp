#include "foundation/Textos.h"

#include "foundation/Valores.h"

namespace {

bool EhBrancoOuControle(QChar c) { return c.unicode() <= 0x20; }

QString SemFimEmBranco(const QString& texto) {
  qsizetype fim = texto.size();
  while (fim > 0 && EhBrancoOuControle(texto.at(fim - 1))) --fim;
  return texto.left(fim);
}

const QString kPontuacao = QStringLiteral(" /-\\*+,.;<>:{}[]()=&%$#@!°|");

// After one of these the next letter starts a word.
const QString kInicioDePalavra = QStringLiteral(" #$&(*./|ª");

}  // namespace

QString AllTrim(const QString& texto) {
  qsizetype inicio = 0;
  while (inicio < texto.size() && EhBrancoOuControle(texto.at(inicio))) ++inicio;
  return SemFimEmBranco(texto.mid(inicio));
}

QString RPad(const QString& texto, int largura) {
  if (largura < 0) return texto;
  return texto.leftJustified(largura, QLatin1Char(' '), true);
}

QString CompletaComBrancos(const QString& texto, int largura) { return RPad(texto, largura); }

QString LPad(const QString& texto, int largura) {
  if (largura <= 0) return QString();
  return SemFimEmBranco(texto).rightJustified(largura, QLatin1Char(' ')).left(largura);
}

QString PreencheZeros(const QString& texto, int largura) {
  return AllTrim(texto).rightJustified(largura, QLatin1Char('0'));
}

QString Space(int quantidade) { return quantidade > 0 ? QString(quantidade, QLatin1Char(' ')) : QString(); }

QString Replicate(const QString& texto, int quantidade) {
  return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString SubStr(const QString& texto, int inicio, int quantidade) {
  const qsizetype de = inicio < 1 ? 0 : inicio - 1;
  return quantidade < 1 ? texto.mid(de) : texto.mid(de, quantidade);
}

QString Right(const QString& texto, int quantidade) {
  if (AllTrim(texto).isEmpty() || quantidade <= 0) return QString();
  return texto.right(quantidade);
}

QString IIf(bool condicao, const QString& texto1, const QString& texto2) { return condicao ? texto1 : texto2; }

QString ReplaceStr(const QString& texto, const QString& velho, const QString& novo) {
  if (velho.isEmpty()) return texto;
  return QString(texto).replace(velho, novo, Qt::CaseSensitive);
}

QString CharRem(const QString& caracteres, const QVariant& valor) {
  QString texto = TextoDoValor(valor);
  texto.removeIf([&caracteres](QChar c) { return caracteres.contains(c); });
  return texto;
}

QString SemBrancosNoFim(const QString& texto) {
  qsizetype fim = texto.size();
  while (fim > 0 && texto.at(fim - 1) == QLatin1Char(' ')) --fim;
  return texto.left(fim);
}

QString RemovePontuacao(const QString& texto) { return CharRem(kPontuacao, texto); }

QString Espaceja(const QVariant& valor) {
  const QString texto = TextoDoValor(valor);
  if (AllTrim(texto).isEmpty()) return QString();
  QString saida;
  saida.reserve(texto.size() * 2);
  for (QChar c : texto) {
    if (!saida.isEmpty()) saida += QLatin1Char(' ');
    saida += c;
  }
  return saida;
}

QString NomeProprio(const QString& texto) {
  QString nome = texto.toLower();
  bool inicio = true;
  for (QChar& c : nome) {
    if (inicio && c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    inicio = kInicioDePalavra.contains(c);
  }
  // Connectives stay in lower case, after a blank, a point or a comma.
  static const char* const kLigacoes[] = {"E ", "De ", "Dos ", "Das ", "Da ", "Do "};
  for (const char* antes : {" ", ".", ","}) {
    for (const char* ligacao : kLigacoes) {
      const QString de = QLatin1String(antes) + QLatin1String(ligacao);
      nome.replace(de, de.toLower(), Qt::CaseSensitive);
    }
  }
  return nome;
}

void SeparaTexto(const QString& texto, QChar delimitador, QStringList& lista) {
  lista.clear();
  const QChar aspas = QLatin1Char('"');
  const qsizetype tamanho = texto.size();
  qsizetype i = 0;
  while (i < tamanho) {
    QString campo;
    if (texto.at(i) == aspas) {
      // Up to the closing quote; a doubled quote is one quote. What follows the
      // closing quote, up to the delimiter, becomes a field of its own.
      ++i;
      while (i < tamanho) {
        if (texto.at(i) == aspas) {
          if (i + 1 < tamanho && texto.at(i + 1) == aspas) {
            campo += aspas;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        campo += texto.at(i++);
      }
    } else {
      const qsizetype inicio = i;
      while (i < tamanho && texto.at(i) != delimitador) ++i;
      campo = texto.mid(inicio, i - inicio);
    }
    lista << campo;
    if (i < tamanho && texto.at(i) == delimitador) {
      ++i;
      if (i == tamanho) lista << QString();
    }
  }
}
