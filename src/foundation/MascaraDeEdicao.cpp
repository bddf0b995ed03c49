#include "foundation/MascaraDeEdicao.h"

#include <QList>
#include <algorithm>

#include "foundation/Valores.h"

namespace {

struct Posicao {
  bool entrada;  // takes a character of the value; otherwise a literal
  QChar literal;
};

struct Mascara {
  QList<Posicao> posicoes;
  bool gravaLiterais = true;
  bool daDireita = false;
};

bool EhEntrada(QChar c) { return QStringLiteral("LlAaCc09#").contains(c); }

Mascara Interpreta(const QString& texto) {
  Mascara m;
  qsizetype i = 0;
  for (; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c == QLatin1Char('\\')) {
      if (++i < texto.size()) m.posicoes.append({false, texto.at(i)});
    } else if (c == QLatin1Char(';')) {
      break;
    } else if (c == QLatin1Char('!')) {
      m.daDireita = true;
    } else if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
      continue;
    } else if (EhEntrada(c)) {
      m.posicoes.append({true, QChar()});
    } else {
      m.posicoes.append({false, c == QLatin1Char('_') ? QLatin1Char(' ') : c});
    }
  }
  // Second field: "0" means the value comes without the literals.
  if (i < texto.size()) {
    const QString resto = texto.mid(i + 1);
    m.gravaLiterais = !resto.startsWith(QLatin1Char('0'));
  }
  return m;
}

// Left to right; the right-filled form runs this on the reversed mask and value.
QString Preenche(const QList<Posicao>& posicoes, const QString& valor, bool valorTemLiterais) {
  QString saida;
  qsizetype j = 0;
  for (const Posicao& p : posicoes) {
    if (!p.entrada) {
      saida += p.literal;
      if (valorTemLiterais && j < valor.size() && valor.at(j) == p.literal) ++j;
    } else {
      saida += j < valor.size() ? valor.at(j++) : QLatin1Char(' ');
    }
  }
  return saida + valor.mid(j);
}

}  // namespace

QString FormataMascara(const QVariant& valor, const QString& mascara) {
  const Mascara m = Interpreta(mascara);
  const QString texto = TextoDoValor(valor);
  if (!m.daDireita) return Preenche(m.posicoes, texto, m.gravaLiterais);
  QList<Posicao> posicoes = m.posicoes;
  std::reverse(posicoes.begin(), posicoes.end());
  QString invertido = texto;
  std::reverse(invertido.begin(), invertido.end());
  QString saida = Preenche(posicoes, invertido, m.gravaLiterais);
  std::reverse(saida.begin(), saida.end());
  return saida;
}
