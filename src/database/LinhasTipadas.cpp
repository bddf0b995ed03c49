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
  // Every NUMERIC cell read is written so: its digits put in place from the
  // right, without the two numbers and four joins of the general way.
  if (casas >= 0 && casas <= 18) {
    char texto[48];
    char* const fim = texto + sizeof texto;
    char* p = fim;
    quint64 absoluto = inteiro < 0 ? 0 - static_cast<quint64>(inteiro) : static_cast<quint64>(inteiro);
    if (casas > 0) {
      for (int i = 0; i < casas; ++i, absoluto /= 10) *--p = static_cast<char>('0' + absoluto % 10);
      *--p = '.';
    }
    do {
      *--p = static_cast<char>('0' + absoluto % 10);
      absoluto /= 10;
    } while (absoluto != 0);
    if (inteiro < 0) *--p = '-';
    return QString::fromLatin1(p, fim - p);
  }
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

namespace {

// Bytes a distance needs, from none (0) to eight.
unsigned char BytesDe(quint64 distancia) {
  unsigned char bytes = 0;
  while (distancia != 0) {
    ++bytes;
    distancia >>= 8;
  }
  return bytes;
}

// A text's length and its trailing blanks before its bytes: seven bits a
// byte, the high bit saying another follows (a text is at most 64 KiB: three
// bytes at most each).
int PoeTamanho(char* destino, quint32 tamanho) {
  int n = 0;
  while (tamanho >= 0x80) {
    destino[n++] = static_cast<char>((tamanho & 0x7F) | 0x80);
    tamanho >>= 7;
  }
  destino[n++] = static_cast<char>(tamanho);
  return n;
}

const char* LeTamanho(const char* origem, quint32& tamanho) {
  tamanho = 0;
  for (int deslocamento = 0;; deslocamento += 7) {
    const auto byte = static_cast<unsigned char>(*origem++);
    tamanho |= quint32(byte & 0x7F) << deslocamento;
    if (!(byte & 0x80)) return origem;
  }
}

}  // namespace

quint64 TLinhasTipadas::Celula(int linha, int coluna) const {
  const size_t bloco = size_t(linha) / kLinhasPorBloco;
  const size_t naLinha = size_t(linha) % kLinhasPorBloco;
  if (bloco == m_blocos.size()) return m_aberto[naLinha * m_colunas.size() + size_t(coluna)];
  const TBloco& b = m_blocos[bloco];
  const TColunaDoBloco& c = b.Colunas[size_t(coluna)];
  quint64 distancia = 0;
  // Little-endian, as the bytes were written.
  if (c.Largura != 0) std::memcpy(&distancia, b.Bytes.data() + c.Dados + naLinha * c.Largura, c.Largura);
  return c.Base + distancia;
}

bool TLinhasTipadas::Nula(int linha, int coluna) const {
  if (m_colunas[size_t(coluna)].Omitida) return true;
  const size_t bloco = size_t(linha) / kLinhasPorBloco;
  const size_t naLinha = size_t(linha) % kLinhasPorBloco;
  if (bloco == m_blocos.size()) return m_nulasDoAberto[naLinha * m_colunas.size() + size_t(coluna)] != 0;
  const TColunaDoBloco& c = m_blocos[bloco].Colunas[size_t(coluna)];
  return c.Nulas >= 0 && ((m_blocos[bloco].Bytes[size_t(c.Nulas) + naLinha / 8] >> (naLinha % 8)) & 1u);
}

qint64 TLinhasTipadas::Numero(int linha, int coluna) const { return static_cast<qint64>(Celula(linha, coluna)); }

double TLinhasTipadas::Duplo(int linha, int coluna) const {
  double d = 0;
  const qint64 bits = Numero(linha, coluna);
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

QString TLinhasTipadas::Texto(int linha, int coluna) const {
  const quint64 lugar = Celula(linha, coluna);
  const QByteArray& bloco = m_textos[size_t(lugar / quint64(kBytesPorBlocoDeTextos))];
  quint32 tamanho = 0, brancos = 0;
  const char* bytes = LeTamanho(LeTamanho(bloco.constData() + lugar % quint64(kBytesPorBlocoDeTextos), tamanho), brancos);
  QString texto = QString::fromUtf8(bytes, static_cast<qsizetype>(tamanho));
  if (brancos != 0) texto.append(QString(static_cast<qsizetype>(brancos), QLatin1Char(' ')));
  return texto;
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

void TLinhasTipadas::FechaBloco() {
  const size_t colunas = m_colunas.size();
  const size_t linhas = colunas ? m_aberto.size() / colunas : 0;
  TBloco bloco;
  bloco.Colunas.resize(colunas);
  size_t bytes = 0;
  for (size_t c = 0; c < colunas; ++c) {
    TColunaDoBloco& coluna = bloco.Colunas[c];
    coluna.Dados = static_cast<quint32>(bytes);
    if (m_colunas[c].Omitida) continue;  // no width, no Null bits
    bool alguma = false, nula = false;
    qint64 menor = 0, maior = 0;
    for (size_t l = 0; l < linhas; ++l) {
      if (m_nulasDoAberto[l * colunas + c]) {
        nula = true;
        continue;
      }
      const auto n = static_cast<qint64>(m_aberto[l * colunas + c]);
      if (!alguma || n < menor) menor = n;
      if (!alguma || n > maior) maior = n;
      alguma = true;
    }
    coluna.Base = static_cast<quint64>(menor);
    coluna.Largura = BytesDe(static_cast<quint64>(maior) - static_cast<quint64>(menor));
    bytes += linhas * coluna.Largura;
    if (nula) {
      coluna.Nulas = static_cast<qint32>(bytes);
      bytes += (linhas + 7) / 8;
    }
  }
  bloco.Bytes.assign(bytes, 0);
  for (size_t c = 0; c < colunas; ++c) {
    const TColunaDoBloco& coluna = bloco.Colunas[c];
    if (m_colunas[c].Omitida) continue;
    for (size_t l = 0; l < linhas; ++l) {
      if (m_nulasDoAberto[l * colunas + c]) {
        bloco.Bytes[size_t(coluna.Nulas) + l / 8] |= static_cast<unsigned char>(1u << (l % 8));
        continue;
      }
      const quint64 distancia = m_aberto[l * colunas + c] - coluna.Base;
      if (coluna.Largura != 0) std::memcpy(bloco.Bytes.data() + coluna.Dados + l * coluna.Largura, &distancia, coluna.Largura);
    }
  }
  m_blocos.push_back(std::move(bloco));
  m_aberto.clear();
  m_nulasDoAberto.clear();
}

void TLinhasTipadas::NovaLinha() {
  if (m_quantidade > 0 && m_quantidade % kLinhasPorBloco == 0) FechaBloco();
  if (m_aberto.empty() && m_quantidade > 0) {
    m_aberto.reserve(kLinhasPorBloco * m_colunas.size());
    m_nulasDoAberto.reserve(kLinhasPorBloco * m_colunas.size());
  }
  m_aberto.resize(m_aberto.size() + m_colunas.size(), 0);
  m_nulasDoAberto.resize(m_nulasDoAberto.size() + m_colunas.size(), 0);
  m_coluna = 0;
  ++m_quantidade;
}

void TLinhasTipadas::Poe(qint64 numero, bool nula) {
  const size_t celula = m_aberto.size() - m_colunas.size() + m_coluna++;
  m_aberto[celula] = static_cast<quint64>(numero);
  m_nulasDoAberto[celula] = nula ? 1 : 0;
}

void TLinhasTipadas::PoeNula() { Poe(0, true); }

void TLinhasTipadas::PoeNumero(qint64 numero) { Poe(numero, false); }

void TLinhasTipadas::PoeDuplo(double numero) {
  qint64 bits = 0;
  std::memcpy(&bits, &numero, sizeof bits);
  PoeNumero(bits);
}

namespace {

size_t HashDe(const char* bytes, int tamanho, int brancos) {
  return qHash(QByteArrayView(bytes, tamanho), size_t(brancos));
}

// Below this many bytes saved for each byte of its table, a column's table
// is let go.
constexpr quint64 kPoupadosPorByteDaTabela = 1;
constexpr quint32 kGuardadosAntesDeDesistir = 4096;

}  // namespace

bool TLinhasTipadas::MesmoTexto(quint64 lugar, const char* bytes, int tamanho, int brancos) const {
  const QByteArray& bloco = m_textos[size_t(lugar / quint64(kBytesPorBlocoDeTextos))];
  quint32 dele = 0, seus = 0;
  const char* texto = LeTamanho(LeTamanho(bloco.constData() + lugar % quint64(kBytesPorBlocoDeTextos), dele), seus);
  return dele == quint32(tamanho) && seus == quint32(brancos) && std::memcmp(texto, bytes, size_t(tamanho)) == 0;
}

size_t TLinhasTipadas::HashDoTexto(quint64 lugar) const {
  const QByteArray& bloco = m_textos[size_t(lugar / quint64(kBytesPorBlocoDeTextos))];
  quint32 tamanho = 0, brancos = 0;
  const char* texto = LeTamanho(LeTamanho(bloco.constData() + lugar % quint64(kBytesPorBlocoDeTextos), tamanho), brancos);
  return HashDe(texto, int(tamanho), int(brancos));
}

void TLinhasTipadas::PoeTexto(const char* bytes, int tamanho) {
  if (m_colunas[m_coluna].Omitida) {
    PoeNula();
    return;
  }
  const size_t colunas = m_colunas.size();
  const int largura = m_colunas[m_coluna].Largura;
  if (largura > 0) tamanho = BytesDosCaracteres(bytes, tamanho, largura);
  // A CHAR comes padded with blanks to its width: its blanks are counted,
  // not kept.
  int brancos = 0;
  while (brancos < tamanho && bytes[tamanho - 1 - brancos] == ' ') ++brancos;
  tamanho -= brancos;
  // The same text as the row above in the same block: kept once.
  const size_t celula = m_aberto.size() - colunas + m_coluna;
  if (celula >= colunas && !m_nulasDoAberto[celula - colunas]) {
    const quint64 acima = m_aberto[celula - colunas];
    if (MesmoTexto(acima, bytes, tamanho, brancos)) {
      PoeNumero(static_cast<qint64>(acima));
      return;
    }
  }
  // Kept before anywhere in the column: named again.
  if (m_textosDaColuna.size() < colunas) m_textosDaColuna.resize(colunas);
  TTextosDaColuna& daColuna = m_textosDaColuna[m_coluna];
  size_t vaga = 0;
  if (!daColuna.Desistiu) {
    if (daColuna.Lugares.empty()) daColuna.Lugares.assign(256, 0);
    const size_t mascara = daColuna.Lugares.size() - 1;
    for (vaga = HashDe(bytes, tamanho, brancos) & mascara; daColuna.Lugares[vaga] != 0; vaga = (vaga + 1) & mascara) {
      const quint64 lugar = daColuna.Lugares[vaga] - 1;
      if (MesmoTexto(lugar, bytes, tamanho, brancos)) {
        daColuna.Poupados += quint64(tamanho);
        PoeNumero(static_cast<qint64>(lugar));
        return;
      }
    }
  }
  char prefixo[8];
  int tamanhoDoPrefixo = PoeTamanho(prefixo, static_cast<quint32>(tamanho));
  tamanhoDoPrefixo += PoeTamanho(prefixo + tamanhoDoPrefixo, static_cast<quint32>(brancos));
  if (m_textos.empty()) {
    m_textos.emplace_back();
  } else if (m_textos.back().size() + tamanhoDoPrefixo + tamanho > kBytesPorBlocoDeTextos) {
    m_textos.emplace_back();
    m_textos.back().reserve(kBytesPorBlocoDeTextos);
  }
  QByteArray& bloco = m_textos.back();
  const quint64 inicio = quint64(m_textos.size() - 1) * quint64(kBytesPorBlocoDeTextos) + quint64(bloco.size());
  bloco.append(prefixo, tamanhoDoPrefixo);
  bloco.append(bytes, tamanho);
  PoeNumero(static_cast<qint64>(inicio));
  if (daColuna.Desistiu) return;
  if (inicio >= quint64(0xFFFFFFFFu)) {
    daColuna = TTextosDaColuna{{}, 0, 0, true};
    return;
  }
  daColuna.Lugares[vaga] = quint32(inicio + 1);
  ++daColuna.Quantos;
  if (daColuna.Quantos % kGuardadosAntesDeDesistir == 0 &&
      daColuna.Poupados < kPoupadosPorByteDaTabela * daColuna.Lugares.size() * sizeof(quint32)) {
    // Its texts seldom repeat: the table would cost more than it saves.
    daColuna = TTextosDaColuna{{}, 0, 0, true};
    return;
  }
  if (daColuna.Quantos * 2 <= daColuna.Lugares.size()) return;
  // Half full: twice the room, each text where its hash now falls.
  std::vector<quint32> lugares(daColuna.Lugares.size() * 2, 0);
  const size_t mascara = lugares.size() - 1;
  for (const quint32 lugar : daColuna.Lugares) {
    if (lugar == 0) continue;
    size_t i = HashDoTexto(lugar - 1) & mascara;
    while (lugares[i] != 0) i = (i + 1) & mascara;
    lugares[i] = lugar;
  }
  daColuna.Lugares = std::move(lugares);
}
