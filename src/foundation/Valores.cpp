#include "foundation/Valores.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/ErroDeConversao.h"
#include "foundation/Mensagens.h"
#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Textos.h"

namespace {

const QDate kDataZero(1899, 12, 30);
const QString kNaoConverte = QStringLiteral("zzzzzzz");

enum class Tipo { Ausente, Inteiro, Real, MoedaCorrente, Data, Logico, Texto, OutroInteiro, Outro };

Tipo TipoDe(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return Tipo::Ausente;
  const int id = valor.typeId();
  if (id == qMetaTypeId<Moeda>()) return Tipo::MoedaCorrente;
  switch (id) {
    case QMetaType::Short:
    case QMetaType::Int:
      return Tipo::Inteiro;
    case QMetaType::Float:
    case QMetaType::Double:
      return Tipo::Real;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
      return Tipo::Data;
    case QMetaType::Bool:
      return Tipo::Logico;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
    case QMetaType::Char:
      return Tipo::Texto;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
      return Tipo::OutroInteiro;
    default:
      return Tipo::Outro;
  }
}

// Blanks and control characters, as the system trims them.
bool EhBrancoOuControle(QChar c) { return c.unicode() <= 0x20; }

QString SemFimEmBranco(const QString& texto) {
  qsizetype fim = texto.size();
  while (fim > 0 && EhBrancoOuControle(texto.at(fim - 1))) --fim;
  return texto.left(fim);
}

// A float keeps the digits it was given (0.1f is 0,1, not 0,100000001490116).
TNumeroDecimal DecimalDoReal(const QVariant& valor) {
  std::optional<TNumeroDecimal> numero;
  if (valor.typeId() == QMetaType::Float) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor.toFloat());
    numero = TNumeroDecimal::DeTexto(QString::fromLatin1(buffer, r.ptr - buffer));
  } else {
    numero = TNumeroDecimal::DeDouble(valor.toDouble());
  }
  return numero.value_or(TNumeroDecimal());
}

QString TextoDoInteiro(const QVariant& valor) {
  switch (valor.typeId()) {
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
      return QString::number(valor.toULongLong());
    default:
      return QString::number(valor.toLongLong());
  }
}

QString TextoDaData(const QVariant& valor, bool comHora) {
  const QString formatoData = QStringLiteral("dd/MM/yyyy");
  const QString formatoHora = QStringLiteral("HH:mm:ss");
  switch (valor.typeId()) {
    case QMetaType::QDate:
      return valor.toDate().toString(formatoData);
    case QMetaType::QTime:
      return valor.toTime().toString(formatoHora);
    default: {
      const QDateTime momento = valor.toDateTime();
      if (!momento.isValid()) return QString();
      if (!comHora || momento.time() == QTime(0, 0)) return momento.date().toString(formatoData);
      return momento.toString(formatoData + QLatin1Char(' ') + formatoHora);
    }
  }
}

bool DataVazia(const QVariant& valor) {
  switch (valor.typeId()) {
    case QMetaType::QDate: {
      const QDate data = valor.toDate();
      return !data.isValid() || data == kDataZero;
    }
    case QMetaType::QTime: {
      const QTime hora = valor.toTime();
      return !hora.isValid() || hora == QTime(0, 0);
    }
    default: {
      const QDateTime momento = valor.toDateTime();
      return !momento.isValid() || (momento.date() == kDataZero && momento.time() == QTime(0, 0));
    }
  }
}

// Either decimal separator: the one that comes last is the decimal point and the
// other is grouping, which is dropped. A lone separator is the decimal point.
QString NormalizaSeparadores(QString texto) {
  const auto posicao = [&texto](char c) { return texto.indexOf(QLatin1Char(c)) + 1; };
  if (posicao(',') < posicao('.')) texto.remove(QLatin1Char(','));
  if (posicao('.') < posicao(',')) texto.remove(QLatin1Char('.'));
  texto.replace(QLatin1Char(','), QLatin1Char('.'));
  return texto;
}

// Valor's reading, shared by the double and the money forms. Shows the position
// message and gives nothing when the text is no number.
std::optional<TNumeroDecimal> LeValor(const QVariant& valor, QString& texto) {
  texto = NormalizaSeparadores(Vazio(valor) ? QStringLiteral("0") : TextoDoValor(valor));
  int posicao = 0;
  const auto numero = TNumeroDecimal::DeTexto(AllTrim(texto), &posicao);
  if (!numero) {
    Mensagem(QStringLiteral("Erro de Posição: ") + QString::number(posicao) + QStringLiteral(". Valor:") +
             texto + QLatin1Char(':'));
  }
  return numero;
}

}  // namespace

bool EhNulo(const QVariant& valor) { return valor.isValid() && valor.isNull(); }

bool EstaVazio(const QVariant& valor) {
  switch (TipoDe(valor)) {
    case Tipo::Ausente:
      return true;
    case Tipo::Inteiro:
      return valor.toLongLong() == 0;
    case Tipo::Real:
      return valor.toDouble() == 0.0;
    case Tipo::MoedaCorrente:
      return valor.value<Moeda>().EhZero();
    case Tipo::Data:
      return DataVazia(valor);
    default:
      // A value that has no text counts as empty as well.
      return SemFimEmBranco(TextoDoValor(valor)).isEmpty();
  }
}

bool Vazio(const QVariant& valor) { return EstaVazio(valor); }

bool TemConteudo(const QString& texto) { return !Vazio(texto); }

bool EhSim(const QVariant& valor) { return AllTrim(TextoDoValor(valor)).toUpper() == QLatin1String("S"); }

QString BoolParaSN(bool flag) { return flag ? QStringLiteral("S") : QStringLiteral("N"); }

QString TextoDoValor(const QVariant& valor) {
  switch (TipoDe(valor)) {
    case Tipo::Ausente:
      return QString();
    case Tipo::Inteiro:
    case Tipo::OutroInteiro:
      return TextoDoInteiro(valor);
    case Tipo::Real: {
      const double numero = valor.toDouble();
      if (std::isnan(numero)) return QStringLiteral("NAN");
      if (std::isinf(numero)) return numero < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
      return DecimalDoReal(valor).TextoGeral(QLatin1Char(','));
    }
    case Tipo::MoedaCorrente:
      return valor.value<Moeda>().TextoSemZerosAMais(QLatin1Char(','));
    case Tipo::Data:
      return TextoDaData(valor, true);
    case Tipo::Logico:
      return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Tipo::Texto:
    case Tipo::Outro:
      return valor.toString();
  }
  return QString();
}

QString VariantParaTexto(const QVariant& valor) {
  switch (TipoDe(valor)) {
    case Tipo::Inteiro:
    case Tipo::Real:
    case Tipo::MoedaCorrente:
      return TextoDoValor(valor);
    case Tipo::Data:
      return TextoDaData(valor, false);
    case Tipo::Logico:
      return valor.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    case Tipo::Texto:
      return valor.toString();
    default:
      return kNaoConverte;
  }
}

qint64 ValorInteiro(const QVariant& valor) {
  const QString texto = AllTrim(TextoDoValor(valor));
  if (texto.isEmpty()) return 0;
  qsizetype i = 0;
  if (texto.at(0) == QLatin1Char('+') || texto.at(0) == QLatin1Char('-')) ++i;
  if (i == texto.size()) return 0;
  for (qsizetype j = i; j < texto.size(); ++j)
    if (texto.at(j) < QLatin1Char('0') || texto.at(j) > QLatin1Char('9')) return 0;
  const QByteArray ascii = texto.toLatin1();
  qint64 numero = 0;
  // from_chars takes no "+"; it refuses what leaves the 64-bit range.
  const char* inicio = ascii.constData() + (ascii.at(0) == '+' ? 1 : 0);
  const auto r = std::from_chars(inicio, ascii.constData() + ascii.size(), numero);
  if (r.ec != std::errc() || r.ptr != ascii.constData() + ascii.size()) return 0;
  return numero;
}

double Valor(const QVariant& valor) {
  QString texto;
  const auto numero = LeValor(valor, texto);
  return numero ? numero->ParaDouble() : 0.0;
}

Moeda ValorEmMoeda(const QVariant& valor) {
  if (TipoDe(valor) == Tipo::MoedaCorrente) return valor.value<Moeda>();
  QString texto;
  const auto numero = LeValor(valor, texto);
  if (!numero) return Moeda();
  const auto bruto = numero->ArredondadoMetadeLongeDoZero(Moeda::kCasas).EmEscala(Moeda::kCasas);
  if (!bruto) {
    Mensagem(QStringLiteral("Valor fora do limite: ") + AllTrim(texto));
    return Moeda();
  }
  return Moeda::DeDezMilesimos(*bruto);
}

TNumeroDecimal NumeroDoValor(const QVariant& valor) {
  switch (TipoDe(valor)) {
    case Tipo::Ausente:
      return TNumeroDecimal();
    case Tipo::Inteiro:
    case Tipo::OutroInteiro:
      if (valor.typeId() == QMetaType::ULongLong || valor.typeId() == QMetaType::ULong) {
        if (const auto numero = TNumeroDecimal::DeTexto(TextoDoInteiro(valor))) return *numero;
      }
      return TNumeroDecimal::DeInteiro(valor.toLongLong());
    case Tipo::Real:
      if (std::isfinite(valor.toDouble())) return DecimalDoReal(valor);
      break;
    case Tipo::MoedaCorrente:
      return TNumeroDecimal::DeEscala(valor.value<Moeda>().DezMilesimos(), -Moeda::kCasas);
    case Tipo::Texto: {
      const QString texto = valor.toString();
      if (const auto numero = TNumeroDecimal::DeTexto(AllTrim(NormalizaSeparadores(texto)))) return *numero;
      throw EErroDeConversao(QStringLiteral("Não foi possível converter \"") + texto +
                             QStringLiteral("\" em número."));
    }
    default:
      break;
  }
  throw EErroDeConversao(QStringLiteral("Não foi possível converter \"") + TextoDoValor(valor) +
                         QStringLiteral("\" em número."));
}
