#include "esocial/dfe/IniEmMemoria.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/dfe/DFeException.h"
#include "foundation/DataZero.h"
#include "foundation/TerminoPorSinal.h"

namespace dfe {

namespace {

int Hexa(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

// Names are matched without regard to case: the indexes hold them folded.
QString Chave(const QString& nome) { return nome.toCaseFolded(); }

[[noreturn]] void NaoEncontrado(const QString& arquivo) {
  throw EDFeException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado."));
}

}  // namespace

void TIniEmMemoria::ExigeTamanho(qint64 tamanho, const QString& origem) {
  if (tamanho <= kTamanhoMaximo) return;
  throw EDFeException(QStringLiteral("O arquivo INI %1 tem %2 bytes; o limite é 4 MB (%3 bytes).")
                          .arg(origem)
                          .arg(tamanho)
                          .arg(kTamanhoMaximo));
}

TIniEmMemoria::TIniEmMemoria(const QString& textoOuArquivo) { Carrega(textoOuArquivo); }

void TIniEmMemoria::Carrega(const QString& textoOuArquivo) {
  if (textoOuArquivo.contains(QLatin1Char('[')) && textoOuArquivo.contains(QLatin1Char(']')) &&
      textoOuArquivo.contains(QLatin1Char('='))) {
    CarregaTexto(textoOuArquivo);
    return;
  }
  if (textoOuArquivo.trimmed().isEmpty() || textoOuArquivo.size() > 254 ||
      textoOuArquivo.contains(QLatin1Char('\n')))
    throw EDFeException(QStringLiteral("String INI informada não é válida."));
  CarregaArquivo(textoOuArquivo);
}

void TIniEmMemoria::CarregaArquivo(const QString& arquivo) {
  if (!QFileInfo(arquivo).isFile()) NaoEncontrado(arquivo);
  QFile entrada(arquivo);
  if (!entrada.open(QIODevice::ReadOnly))
    throw EDFeException(QStringLiteral("Não foi possível ler o arquivo ") + arquivo + QLatin1Char('.'));
  ExigeTamanho(entrada.size(), arquivo);
  QByteArray bytes = entrada.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  CarregaTexto(QString::fromUtf8(bytes));
}

void TIniEmMemoria::CarregaTexto(const QString& texto) {
  // Characters, not bytes: a text of plain letters counts the same either way.
  ExigeTamanho(texto.size(), QStringLiteral("informado"));
  Limpa();
  qsizetype atual = -1;
  qsizetype inicio = 0;
  for (qsizetype n = 0; inicio <= texto.size(); ++n) {
    // A long text is a long wait: a signal ends it like any other work.
    if (n % 4096 == 0) VerificaTermino();
    qsizetype fim = texto.indexOf(QLatin1Char('\n'), inicio);
    if (fim < 0) fim = texto.size();
    const QString linha = QStringView(texto).mid(inicio, fim - inicio).trimmed().toString();
    inicio = fim + 1;
    if (linha.isEmpty() || linha.startsWith(QLatin1Char(';')) || linha.startsWith(QLatin1Char('#'))) continue;
    if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
      atual = SecaoParaEscrever(linha.mid(1, linha.size() - 2).trimmed());
      continue;
    }
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    // Lines outside any section and lines without "=" carry nothing.
    if (atual < 0 || igual <= 0) continue;
    const QString chave = linha.left(igual).trimmed();
    if (chave.isEmpty()) continue;
    // A key repeated in a section keeps its first value.
    AcrescentaChave(atual, chave, Desescapa(linha.mid(igual + 1).trimmed()));
  }
}

qsizetype TIniEmMemoria::PosicaoDaSecao(const QString& nome) const {
  return m_indiceDasSecoes.value(Chave(nome), -1);
}

qsizetype TIniEmMemoria::SecaoParaEscrever(const QString& nome) {
  const QString chave = Chave(nome);
  if (const auto achada = m_indiceDasSecoes.constFind(chave); achada != m_indiceDasSecoes.cend()) return *achada;
  m_indiceDasSecoes.insert(chave, m_secoes.size());
  m_secoes.append({nome, {}});
  return m_secoes.size() - 1;
}

bool TIniEmMemoria::AcrescentaChave(qsizetype secao, const QString& chave, const QString& valor) {
  QList<TChave>& chaves = m_secoes[secao].chaves;
  std::pair<qsizetype, QString> indice{secao, Chave(chave)};
  if (m_indiceDasChaves.contains(indice)) return false;
  m_indiceDasChaves.insert(std::move(indice), chaves.size());
  chaves.append({chave, valor});
  return true;
}

const QString* TIniEmMemoria::Valor(const QString& secao, const QString& chave) const {
  const qsizetype s = PosicaoDaSecao(secao);
  if (s < 0) return nullptr;
  const auto item = m_indiceDasChaves.constFind({s, Chave(chave)});
  return item == m_indiceDasChaves.cend() ? nullptr : &m_secoes.at(s).chaves.at(*item).valor;
}

void TIniEmMemoria::Indexa() {
  m_indiceDasSecoes.clear();
  m_indiceDasChaves.clear();
  for (qsizetype s = 0; s < m_secoes.size(); ++s) {
    m_indiceDasSecoes.insert(Chave(m_secoes.at(s).nome), s);
    const QList<TChave>& chaves = m_secoes.at(s).chaves;
    for (qsizetype c = 0; c < chaves.size(); ++c) m_indiceDasChaves.insert({s, Chave(chaves.at(c).nome)}, c);
  }
}

bool TIniEmMemoria::SecaoExiste(const QString& secao) const { return PosicaoDaSecao(secao) >= 0; }

bool TIniEmMemoria::ChaveExiste(const QString& secao, const QString& chave) const {
  return Valor(secao, chave) != nullptr;
}

QStringList TIniEmMemoria::Secoes() const {
  QStringList nomes;
  for (const TSecao& secao : m_secoes) nomes.append(secao.nome);
  return nomes;
}

QStringList TIniEmMemoria::Chaves(const QString& secao) const {
  QStringList nomes;
  if (const qsizetype s = PosicaoDaSecao(secao); s >= 0)
    for (const TChave& item : m_secoes.at(s).chaves) nomes.append(item.nome);
  return nomes;
}

QString TIniEmMemoria::LeTexto(const QString& secao, const QString& chave, const QString& padrao) const {
  const QString* valor = Valor(secao, chave);
  return valor ? *valor : padrao;
}

qint64 TIniEmMemoria::LeInteiro(const QString& secao, const QString& chave, qint64 padrao) const {
  const QString* valor = Valor(secao, chave);
  if (!valor) return padrao;
  bool ok = false;
  const qint64 numero = valor->trimmed().toLongLong(&ok);
  return ok ? numero : padrao;
}

TNumeroDecimal TIniEmMemoria::LeDecimal(const QString& secao, const QString& chave,
                                        const TNumeroDecimal& padrao) const {
  const QString* valor = Valor(secao, chave);
  if (!valor || valor->trimmed().isEmpty()) return padrao;
  return LeNumero(*valor).value_or(padrao);
}

QDate TIniEmMemoria::LeData(const QString& secao, const QString& chave, const QDate& padrao) const {
  const QString* valor = Valor(secao, chave);
  if (!valor) return padrao;
  const QString texto = valor->trimmed();
  if (texto.isEmpty() || texto == QLatin1String("0")) return DataZero();
  try {
    return TextoParaData(texto);
  } catch (const std::exception&) {
    return padrao;
  }
}

bool TIniEmMemoria::LeBooleano(const QString& secao, const QString& chave, bool padrao) const {
  const QString* valor = Valor(secao, chave);
  if (!valor) return padrao;
  const QString texto = valor->trimmed().toLower();
  static const QStringList verdadeiros = {QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("s"),
                                          QStringLiteral("sim"), QStringLiteral("yes"), QStringLiteral("-1")};
  static const QStringList falsos = {QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("n"),
                                     QStringLiteral("não"), QStringLiteral("nao"), QStringLiteral("no")};
  if (verdadeiros.contains(texto)) return true;
  if (falsos.contains(texto)) return false;
  return padrao;
}

void TIniEmMemoria::EscreveTexto(const QString& secao, const QString& chave, const QString& valor) {
  const qsizetype s = SecaoParaEscrever(secao);
  if (const auto item = m_indiceDasChaves.constFind({s, Chave(chave)}); item != m_indiceDasChaves.cend()) {
    m_secoes[s].chaves[*item].valor = valor;
    return;
  }
  AcrescentaChave(s, chave, valor);
}

void TIniEmMemoria::EscreveInteiro(const QString& secao, const QString& chave, qint64 valor) {
  EscreveTexto(secao, chave, QString::number(valor));
}

void TIniEmMemoria::EscreveDecimal(const QString& secao, const QString& chave, const TNumeroDecimal& valor) {
  EscreveTexto(secao, chave, valor.TextoGeral(QLatin1Char('.')));
}

void TIniEmMemoria::EscreveData(const QString& secao, const QString& chave, const QDate& valor) {
  EscreveTexto(secao, chave,
               EhDataZero(valor) ? QStringLiteral("0") : valor.toString(QStringLiteral("dd/MM/yyyy")));
}

void TIniEmMemoria::EscreveBooleano(const QString& secao, const QString& chave, bool valor) {
  EscreveTexto(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniEmMemoria::ApagaChave(const QString& secao, const QString& chave) {
  const qsizetype s = PosicaoDaSecao(secao);
  if (s < 0) return;
  // The places after it move: the index is made again (rare, and small).
  if (m_secoes[s].chaves.removeIf([&chave](const TChave& c) { return Chave(c.nome) == Chave(chave); }) > 0) Indexa();
}

void TIniEmMemoria::ApagaSecao(const QString& secao) {
  if (m_secoes.removeIf([&secao](const TSecao& s) { return Chave(s.nome) == Chave(secao); }) > 0) Indexa();
}

void TIniEmMemoria::Limpa() {
  m_secoes.clear();
  m_indiceDasSecoes.clear();
  m_indiceDasChaves.clear();
}

QString TIniEmMemoria::Texto() const {
  QString texto;
  for (const TSecao& secao : m_secoes) {
    if (!texto.isEmpty()) texto += QLatin1Char('\n');
    texto += QLatin1Char('[') + secao.nome + QStringLiteral("]\n");
    for (const TChave& item : secao.chaves) texto += item.nome + QLatin1Char('=') + Escapa(item.valor) + QLatin1Char('\n');
  }
  return texto;
}

void TIniEmMemoria::GravaArquivo(const QString& arquivo) const {
  QSaveFile saida(arquivo);
  const QByteArray bytes = Texto().toUtf8();
  // The temporary file is made private before anything is written to it.
  if (!saida.open(QIODevice::WriteOnly) ||
      !saida.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      saida.write(bytes) != bytes.size() || !saida.commit())
    throw EDFeException(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") +
                        saida.errorString());
}

QString TIniEmMemoria::Escapa(const QString& valor) {
  QString escapado;
  escapado.reserve(valor.size());
  for (qsizetype i = 0; i < valor.size(); ++i) {
    const QChar c = valor.at(i);
    // Blanks at either end would be trimmed away when read.
    const bool nasPontas = (i == 0 || i == valor.size() - 1) && c.isSpace();
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('\\') || nasPontas)
      escapado += QStringLiteral("\\x") + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    else
      escapado += c;
  }
  return escapado;
}

QString TIniEmMemoria::Desescapa(const QString& valor) {
  if (!valor.contains(QStringLiteral("\\x"), Qt::CaseInsensitive)) return valor;
  // Escaped bytes and plain characters meet in one UTF-8 text, so an escaped
  // multi-byte character comes back whole.
  QByteArray bytes;
  qsizetype inicioDoTrecho = 0;
  qsizetype i = 0;
  while (i < valor.size()) {
    if (valor.at(i) == QLatin1Char('\\') && i + 3 < valor.size() &&
        (valor.at(i + 1) == QLatin1Char('x') || valor.at(i + 1) == QLatin1Char('X'))) {
      const int alto = Hexa(valor.at(i + 2));
      const int baixo = Hexa(valor.at(i + 3));
      if (alto >= 0 && baixo >= 0) {
        bytes += valor.mid(inicioDoTrecho, i - inicioDoTrecho).toUtf8();
        bytes.append(static_cast<char>(alto * 16 + baixo));
        i += 4;
        inicioDoTrecho = i;
        continue;
      }
    }
    ++i;
  }
  bytes += valor.mid(inicioDoTrecho).toUtf8();
  return QString::fromUtf8(bytes);
}

}  // namespace dfe
