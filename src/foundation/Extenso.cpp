#include "foundation/Extenso.h"

#include <QRegularExpression>
#include <array>

#include "foundation/ErroDeConversao.h"
#include "foundation/Moeda.h"

namespace {

constexpr int kTamanho = 254;
constexpr quint64 kLimiteEmCentavos = 100'000'000'000'000'000ULL;  // 10^15 in cents

constexpr std::array<const char*, 9> kUnidades = {"UM ",   "DOIS ", "TRES ", "QUATRO ", "CINCO ",
                                                  "SEIS ", "SETE ", "OITO ", "NOVE "};
constexpr std::array<const char*, 10> kDezADezenove = {
    "DEZ ",    "ONZE ",      "DOZE ",      "TREZE ",   "QUATORZE ",
    "QUINZE ", "DEZESSEIS ", "DEZESSETE ", "DEZOITO ", "DEZENOVE "};
constexpr std::array<const char*, 9> kDezenas = {"DEZ ",      "VINTE ",    "TRINTA ",
                                                 "QUARENTA ", "CINQUENTA ", "SESSENTA ",
                                                 "SETENTA ",  "OITENTA ",  "NOVENTA "};
constexpr std::array<const char*, 9> kCentenas = {
    "CENTO ",      "DUZENTOS ",  "TREZENTOS ",  "QUATROCENTOS ", "QUINHENTOS ",
    "SEISCENTOS ", "SETECENTOS ", "OITOCENTOS ", "NOVECENTOS "};

QString ComZeros(quint64 valor, int digitos) {
  return QString::number(valor).rightJustified(digitos, QLatin1Char('0'));
}

const char* PalavraDeEscala(quint64 n) {
  constexpr quint64 kMilhao = 1'000'000ULL;
  constexpr quint64 kBilhao = 1'000'000'000ULL;
  constexpr quint64 kTrilhao = 1'000'000'000'000ULL;
  if (n >= 2 * kTrilhao) return "TRILHOES ";
  if (n >= kTrilhao) return "TRILHAO ";
  if (n >= 2 * kBilhao) return "BILHOES ";
  if (n >= kBilhao) return "BILHAO ";
  if (n >= 2 * kMilhao) return "MILHOES ";
  if (n >= kMilhao) return "MILHAO ";
  if (n >= 1000) return "MIL ";
  return "";
}

QString ExtensoDeCentavos(quint64 total, const QString& singular, const QString& plural,
                          const QString& opcao) {
  if (total >= kLimiteEmCentavos)
    throw EErroDeConversao(QStringLiteral("Erro: valor grande demais para o extenso"));
  const quint64 inteiro = total / 100;
  const quint64 centavos = total % 100;
  QString texto;
  ExtensoTrinca(ComZeros(inteiro, 15), texto);
  if (inteiro == 1)
    texto += singular;
  else if (inteiro > 1)
    texto += plural;
  if (centavos != 0) {
    if (inteiro > 0) texto += QStringLiteral(" E ");
    ExtensoTrinca(ComZeros(centavos, 3), texto);
    texto += centavos == 1 ? QStringLiteral("CENTAVO") : QStringLiteral("CENTAVOS");
  }
  texto = texto.trimmed();
  if (opcao == QLatin1String("SEM ASTERISCO"))
    return texto.leftJustified(kTamanho, QLatin1Char(' '), true);
  return (texto + QLatin1Char(' ')).leftJustified(kTamanho, QLatin1Char('*'), true);
}

}  // namespace

void ExtensoTrinca(const QString& digitos, QString& texto) {
  QString t = digitos;
  for (QChar& c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) c = QLatin1Char('0');
  if (t.size() % 3 != 0) t = t.rightJustified(t.size() + 3 - t.size() % 3, QLatin1Char('0'));
  const auto palavra = [&texto](const char* p) { texto += QLatin1String(p); };
  while (t.size() > 1) {
    if (t.startsWith(QLatin1String("000"))) {
      t.remove(0, 3);
      continue;
    }
    const char h = char(t[0].unicode());
    const char d = char(t[1].unicode());
    const char u = char(t[2].unicode());
    const int du = (d - '0') * 10 + (u - '0');
    const bool dezADezenove = du >= 10 && du <= 19;
    if (h != '0') palavra(h == '1' && d == '0' && u == '0' ? "CEM " : kCentenas[h - '1']);
    if (dezADezenove) {
      if (h != '0') palavra("E ");
      palavra(kDezADezenove[du - 10]);
    }
    if (d >= '2') {
      if (h != '0') palavra("E ");
      palavra(kDezenas[d - '1']);
    }
    if (u >= '1' && !dezADezenove) {
      if (h != '0' || d != '0') palavra("E ");
      palavra(kUnidades[u - '1']);
    }
    palavra(PalavraDeEscala(t.toULongLong()));
    t.remove(0, 3);
    if (!t.isEmpty() && t.toULongLong() > 0) {
      if (t.mid(1, 2) == QLatin1String("00")) {
        palavra("E ");
      } else {
        texto = texto.trimmed() + QStringLiteral(", ");
      }
    }
  }
}

QString Extenso(qint64 centavos, const QString& moedaSingular, const QString& moedaPlural,
                const QString& opcao) {
  // Through unsigned, so the most negative value has an absolute value too.
  const quint64 absoluto =
      centavos < 0 ? quint64(0) - quint64(centavos) : quint64(centavos);
  return ExtensoDeCentavos(absoluto, moedaSingular, moedaPlural, opcao);
}

QString Extenso(const QString& valor, const QString& moedaSingular, const QString& moedaPlural,
                const QString& opcao) {
  static const QRegularExpression numero(QStringLiteral(R"(^\s*[+-]?([0-9]*)(?:[.,]([0-9]*))?\s*$)"));
  const QRegularExpressionMatch m = numero.match(valor);
  QString inteiro = m.hasMatch() ? m.captured(1) : QString();
  const QString decimais = m.hasMatch() ? m.captured(2) : QString();
  if (!m.hasMatch() || (inteiro.isEmpty() && decimais.isEmpty()))
    throw EErroDeConversao(QStringLiteral("'") + valor + QStringLiteral("' não é um valor válido"));
  while (inteiro.size() > 1 && inteiro.startsWith(QLatin1Char('0'))) inteiro.remove(0, 1);
  if (inteiro.size() > 15)
    throw EErroDeConversao(QStringLiteral("Erro: valor grande demais para o extenso"));

  quint64 total = inteiro.toULongLong() * 100 +
                  decimais.left(2).leftJustified(2, QLatin1Char('0')).toULongLong();
  // Past the cents, half to even: an exact half moves only an odd cent.
  const QString resto = decimais.mid(2);
  if (!resto.isEmpty()) {
    const QChar primeiro = resto[0];
    const bool passaDaMetade = resto.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (primeiro > QLatin1Char('5') ||
        (primeiro == QLatin1Char('5') && (passaDaMetade || total % 2 == 1)))
      ++total;
  }
  return ExtensoDeCentavos(total, moedaSingular, moedaPlural, opcao);
}

QString Extenso(const Moeda& valor, const QString& moedaSingular, const QString& moedaPlural,
                const QString& opcao) {
  return Extenso(valor.Texto(Moeda::kCasas, QLatin1Char('.')), moedaSingular, moedaPlural, opcao);
}
