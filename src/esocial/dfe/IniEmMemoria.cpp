#include "esocial/dfe/IniEmMemoria.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/dfe/DFeException.h"
#include "foundation/DataZero.h"

namespace dfe {

namespace {

int Hexa(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

bool Igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

[[noreturn]] void NaoEncontrado(const QString& arquivo) {
  throw EDFeException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado."));
}

}  // namespace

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
  QByteArray bytes = entrada.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  CarregaTexto(QString::fromUtf8(bytes));
}

void TIniEmMemoria::CarregaTexto(const QString& texto) {
  m_secoes.clear();
  QString atual;
  bool temSecao = false;
  const QStringList linhas = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
  for (QString linha : linhas) {
    linha = linha.trimmed();
    if (linha.isEmpty() || linha.startsWith(QLatin1Char(';')) || linha.startsWith(QLatin1Char('#'))) continue;
    if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
      atual = linha.mid(1, linha.size() - 2).trimmed();
      temSecao = true;
      SecaoParaEscrever(atual);
      continue;
    }
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    // Lines outside any section and lines without "=" carry nothing.
    if (!temSecao || igual <= 0) continue;
    const QString chave = linha.left(igual).trimmed();
    if (chave.isEmpty()) continue;
    TSecao& secao = SecaoParaEscrever(atual);
    // A key repeated in a section keeps its first value.
    bool repetida = false;
    for (const TChave& existente : secao.chaves) repetida = repetida || Igual(existente.nome, chave);
    if (!repetida) secao.chaves.append({chave, Desescapa(linha.mid(igual + 1).trimmed())});
  }
}

const TIniEmMemoria::TSecao* TIniEmMemoria::Secao(const QString& nome) const {
  for (const TSecao& secao : m_secoes)
    if (Igual(secao.nome, nome)) return &secao;
  return nullptr;
}

TIniEmMemoria::TSecao& TIniEmMemoria::SecaoParaEscrever(const QString& nome) {
  for (TSecao& secao : m_secoes)
    if (Igual(secao.nome, nome)) return secao;
  m_secoes.append({nome, {}});
  return m_secoes.last();
}

const QString* TIniEmMemoria::Valor(const QString& secao, const QString& chave) const {
  const TSecao* achada = Secao(secao);
  if (!achada) return nullptr;
  for (const TChave& item : achada->chaves)
    if (Igual(item.nome, chave)) return &item.valor;
  return nullptr;
}

bool TIniEmMemoria::SecaoExiste(const QString& secao) const { return Secao(secao) != nullptr; }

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
  if (const TSecao* achada = Secao(secao))
    for (const TChave& item : achada->chaves) nomes.append(item.nome);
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
  TSecao& destino = SecaoParaEscrever(secao);
  for (TChave& item : destino.chaves) {
    if (Igual(item.nome, chave)) {
      item.valor = valor;
      return;
    }
  }
  destino.chaves.append({chave, valor});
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
  for (TSecao& item : m_secoes)
    if (Igual(item.nome, secao))
      item.chaves.removeIf([&chave](const TChave& c) { return Igual(c.nome, chave); });
}

void TIniEmMemoria::ApagaSecao(const QString& secao) {
  m_secoes.removeIf([&secao](const TSecao& s) { return Igual(s.nome, secao); });
}

void TIniEmMemoria::Limpa() { m_secoes.clear(); }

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
