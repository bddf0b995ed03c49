#include "database/LinhasTipadas.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstring>

namespace {

constexpr qint64 kMsPorDia = 86400000;

// Bytes of the first `caracteres` UTF-16 units of a UTF-8 text (a character
// beyond the basic plane counts two, as QString counts it).
int BytesDosCaracteres(const char* bytes, int tamanho, int caracteres) {
  int unidades = 0;
  for (int i = 0; i < tamanho; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if ((byte & 0xC0) == 0x80) continue;  // the rest of a character
    const int dele = byte >= 0xF0 ? 2 : 1;
    if (unidades + dele > caracteres) return i;
    unidades += dele;
  }
  return tamanho;
}

}  // namespace

QString TextoDecimalExato(qint64 inteiro, int casas) {
  qint64 potencia = 1;
  for (int i = 0; i < casas; ++i) potencia *= 10;
  const quint64 absoluto = inteiro < 0 ? 0 - static_cast<quint64>(inteiro) : static_cast<quint64>(inteiro);
  QString texto;
  if (inteiro < 0) texto += QLatin1Char('-');
  texto += QString::number(absoluto / static_cast<quint64>(potencia));
  if (casas <= 0) return texto;
  texto += QLatin1Char('.');
  const QString fracao = QString::number(absoluto % static_cast<quint64>(potencia));
  texto += QString(casas - fracao.size(), QLatin1Char('0'));
  texto += fracao;
  return texto;
}

TLinhasTipadas::TLinhasTipadas(std::vector<TColunaTipada> colunas) : m_colunas(std::move(colunas)) {}

double TLinhasTipadas::Duplo(int linha, int coluna) const {
  double d = 0;
  const qint64 bits = Numero(linha, coluna);
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

QString TLinhasTipadas::Texto(int linha, int coluna) const {
  const auto celula = static_cast<quint64>(Numero(linha, coluna));
  const quint64 inicio = celula >> 32;
  const QByteArray& bloco = m_textos[size_t(inicio / quint64(kBytesPorBlocoDeTextos))];
  return QString::fromUtf8(bloco.constData() + inicio % quint64(kBytesPorBlocoDeTextos),
                           static_cast<qsizetype>(celula & 0xFFFFFFFFu));
}

QVariant TLinhasTipadas::Valor(int linha, int coluna) const {
  const TColunaTipada& c = m_colunas[size_t(coluna)];
  if (Nula(linha, coluna)) return QVariant();
  const qint64 n = Numero(linha, coluna);
  switch (c.Tipo) {
    case TTipo::Texto: return Texto(linha, coluna);
    case TTipo::Inteiro: return QVariant(static_cast<int>(n));
    case TTipo::InteiroLongo: return QVariant(static_cast<qlonglong>(n));
    case TTipo::Escalado: return TextoDecimalExato(n, c.Escala);
    case TTipo::Duplo: return Duplo(linha, coluna);
    case TTipo::Data: return QDate::fromJulianDay(n);
    case TTipo::Hora: return QTime::fromMSecsSinceStartOfDay(static_cast<int>(n));
    case TTipo::Momento:
      return QDateTime(QDate::fromJulianDay(n / kMsPorDia), QTime::fromMSecsSinceStartOfDay(static_cast<int>(n % kMsPorDia)));
    case TTipo::Logico: return QVariant(n != 0);
  }
  return QVariant();
}

void TLinhasTipadas::NovaLinha() { ++m_quantidade; }

void TLinhasTipadas::Poe(qint64 numero, bool nula) {
  const size_t lugar = m_celulas % kCelulasPorBloco;
  if (lugar == 0 && m_celulas > 0) {
    m_blocos.emplace_back();
    m_blocos.back().Celulas.reserve(kCelulasPorBloco);
    m_blocos.back().Nulas.reserve(kCelulasPorBloco / 8);
  } else if (m_blocos.empty()) {
    m_blocos.emplace_back();
  }
  TBloco& bloco = m_blocos.back();
  bloco.Celulas.push_back(numero);
  if (lugar % 8 == 0) bloco.Nulas.push_back(0);
  if (nula) bloco.Nulas.back() |= static_cast<unsigned char>(1u << (lugar % 8));
  ++m_celulas;
}

void TLinhasTipadas::PoeNula() { Poe(0, true); }

void TLinhasTipadas::PoeNumero(qint64 numero) { Poe(numero, false); }

void TLinhasTipadas::PoeDuplo(double numero) {
  qint64 bits = 0;
  std::memcpy(&bits, &numero, sizeof bits);
  PoeNumero(bits);
}

void TLinhasTipadas::PoeTexto(const char* bytes, int tamanho) {
  const int largura = m_colunas[m_celulas % m_colunas.size()].Largura;
  if (largura > 0) tamanho = BytesDosCaracteres(bytes, tamanho, largura);
  if (m_textos.empty()) {
    m_textos.emplace_back();
  } else if (m_textos.back().size() + tamanho > kBytesPorBlocoDeTextos) {
    m_textos.emplace_back();
    m_textos.back().reserve(kBytesPorBlocoDeTextos);
  }
  QByteArray& bloco = m_textos.back();
  const quint64 inicio = quint64(m_textos.size() - 1) * quint64(kBytesPorBlocoDeTextos) + quint64(bloco.size());
  bloco.append(bytes, tamanho);
  PoeNumero(static_cast<qint64>((inicio << 32) | static_cast<quint32>(tamanho)));
}
