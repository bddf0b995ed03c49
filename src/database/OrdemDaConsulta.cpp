#include "database/OrdemDaConsulta.h"

#include <QRegularExpression>

#include "foundation/Cp1252.h"

namespace {

// The select with what lies inside quotes and parentheses blanked out, so that
// words found in it stand at the top level of the statement.
QString SoONivelDeCima(const QString& sql) {
  QString mascara = sql;
  int profundidade = 0;
  QChar aspas;
  for (int i = 0; i < sql.size(); ++i) {
    const QChar c = sql.at(i);
    if (!aspas.isNull()) {
      if (c == aspas) aspas = QChar();
      mascara[i] = QLatin1Char('_');
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      aspas = c;
      if (profundidade > 0) mascara[i] = QLatin1Char('_');
    } else if (c == QLatin1Char('(')) {
      ++profundidade;
    } else if (c == QLatin1Char(')')) {
      --profundidade;
    } else if (profundidade > 0) {
      mascara[i] = QLatin1Char('_');
    }
  }
  return mascara;
}

int ComparaTextos(const QString& a, const QString& b) {
  // The engine compares texts as if the shorter were padded with blanks.
  const QByteArray x = ParaCp1252(a);
  const QByteArray y = ParaCp1252(b);
  const qsizetype n = qMax(x.size(), y.size());
  for (qsizetype i = 0; i < n; ++i) {
    const uchar ca = i < x.size() ? static_cast<uchar>(x.at(i)) : uchar(' ');
    const uchar cb = i < y.size() ? static_cast<uchar>(y.at(i)) : uchar(' ');
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return 0;
}

template <typename T>
int Sinal(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

TOrdemDaConsulta::TOrdemDaConsulta(const QString& consulta) : m_semOrdem(consulta) {
  static const QRegularExpression kOrdem(QStringLiteral("\\bORDER\\s+BY\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kItem(
      QStringLiteral("^\\s*(?:(?:\"[^\"]+\"|[A-Za-z_$][\\w$]*)\\.)?(\"[^\"]+\"|[A-Za-z_$][\\w$]*)"
                     "(?:\\s+(ASC|ASCENDING|DESC|DESCENDING))?(?:\\s+NULLS\\s+(FIRST|LAST))?\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  const QString nivel = SoONivelDeCima(consulta);
  QRegularExpressionMatch ultima;
  for (auto it = kOrdem.globalMatch(nivel); it.hasNext();) ultima = it.next();
  if (!ultima.hasMatch()) return;
  m_semOrdem = consulta.left(ultima.capturedStart()).trimmed();

  const int inicio = static_cast<int>(ultima.capturedEnd());
  const QString cauda = consulta.mid(inicio);
  const QString caudaNivel = nivel.mid(inicio);
  int de = 0;
  m_legivel = true;
  for (int i = 0; i <= cauda.size(); ++i) {
    if (i < cauda.size() && caudaNivel.at(i) != QLatin1Char(',')) continue;
    const QRegularExpressionMatch m = kItem.match(cauda.mid(de, i - de));
    de = i + 1;
    if (!m.hasMatch()) {
      m_legivel = false;
      m_itens.clear();
      return;
    }
    Item item;
    const QString nome = m.captured(1);
    item.Coluna = nome.startsWith(QLatin1Char('"')) ? nome.mid(1, nome.size() - 2) : nome.toUpper();
    item.Descendente = m.captured(2).toUpper().startsWith(QLatin1String("DESC"));
    // Without NULLS FIRST/LAST the engine puts Null lowest.
    item.NulosPrimeiro = m.captured(3).isEmpty() ? !item.Descendente
                                                 : m.captured(3).compare(QLatin1String("FIRST"), Qt::CaseInsensitive) == 0;
    m_itens.push_back(item);
  }
}

QStringList TOrdemDaConsulta::Colunas() const {
  QStringList colunas;
  for (const Item& item : m_itens) colunas << item.Coluna;
  return colunas;
}

bool TOrdemDaConsulta::Liga(const std::vector<TColuna>& colunas) {
  m_conhecida = false;
  if (!m_legivel || m_itens.empty()) return false;
  for (Item& item : m_itens) {
    item.Indice = -1;
    for (size_t i = 0; i < colunas.size(); ++i)
      if (colunas[i].Nome == item.Coluna) {
        item.Indice = static_cast<int>(i);
        item.Tipo = colunas[i].Tipo;
      }
    if (item.Indice < 0) return false;
  }
  m_conhecida = true;
  return true;
}

int TOrdemDaConsulta::Compara(const QVariantList& a, const QVariantList& b) const {
  for (const Item& item : m_itens) {
    const QVariant& x = a.at(item.Indice);
    const QVariant& y = b.at(item.Indice);
    int r = 0;
    if (x.isNull() || y.isNull()) {
      if (x.isNull() == y.isNull()) continue;
      // Placed where NULLS FIRST/LAST says, whatever the direction.
      const int nulo = item.NulosPrimeiro ? -1 : 1;
      return x.isNull() ? nulo : -nulo;
    }
    switch (item.Tipo) {
      case QMetaType::QString:
        r = ComparaTextos(x.toString(), y.toString());
        break;
      case QMetaType::Int:
      case QMetaType::LongLong:
      case QMetaType::Short:
        r = Sinal(x.toLongLong(), y.toLongLong());
        break;
      case QMetaType::Double:
        // A NUMERIC column's exact text: far below 2^52, so a double orders it.
        r = Sinal(x.toString().toDouble(), y.toString().toDouble());
        break;
      default: {
        const QPartialOrdering ordem = QVariant::compare(x, y);
        r = ordem == QPartialOrdering::Less ? -1 : (ordem == QPartialOrdering::Greater ? 1 : 0);
        break;
      }
    }
    if (r != 0) return item.Descendente ? -r : r;
  }
  return 0;
}
