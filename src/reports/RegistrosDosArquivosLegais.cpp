#include "reports/RegistrosDosArquivosLegais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

#include "foundation/AvisoAoUsuario.h"
#include "foundation/Cp1252.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Numeros.h"
#include "foundation/PontoDeFalha.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"
#include "registers/CadEmpresa.h"

TTabelaDoRegistro::TTabelaDoRegistro(QString nome, std::vector<TColunaDoRegistro> colunas)
    : m_nome(std::move(nome)), m_colunas(std::move(colunas)) {}

int TTabelaDoRegistro::LarguraDaLinha() const {
  int largura = 0;
  for (const TColunaDoRegistro& c : m_colunas) largura += c.Largura;
  return largura;
}

int TTabelaDoRegistro::IndiceDaColuna(const QString& coluna) const {
  for (size_t i = 0; i < m_colunas.size(); ++i)
    if (m_colunas[i].Nome == coluna) return static_cast<int>(i);
  throw std::logic_error(("coluna " + coluna + " fora do registro " + m_nome).toStdString());
}

void TTabelaDoRegistro::DefineOrdem(const QString& nome, const QStringList& colunas) {
  std::vector<int> indices;
  for (const QString& c : colunas) indices.push_back(IndiceDaColuna(c));
  m_ordens[nome] = indices;
}

void TTabelaDoRegistro::SelecionaOrdem(const QString& nome) {
  if (!nome.isEmpty() && !m_ordens.count(nome))
    throw std::logic_error(("ordem " + nome + " fora do registro " + m_nome).toStdString());
  m_ordem = nome;
}

void TTabelaDoRegistro::Esvazia() {
  m_linhas.clear();
  m_ordem.clear();
}

void TTabelaDoRegistro::Acrescenta() { m_linhas.emplace_back(m_colunas.size()); }

void TTabelaDoRegistro::Define(const QString& coluna, const QString& texto) {
  if (m_linhas.empty()) throw std::logic_error(("registro " + m_nome + " sem linha").toStdString());
  const int i = IndiceDaColuna(coluna);
  m_linhas.back()[i] = texto.left(m_colunas[i].Largura);
}

QString TTabelaDoRegistro::Texto(const QString& coluna) const {
  if (m_linhas.empty()) return QString();
  return m_linhas.back()[IndiceDaColuna(coluna)];
}

std::vector<std::vector<QString>> TTabelaDoRegistro::LinhasOrdenadas() const {
  std::vector<std::vector<QString>> linhas = m_linhas;
  if (m_ordem.isEmpty()) return linhas;
  const std::vector<int>& chave = m_ordens.at(m_ordem);
  std::stable_sort(linhas.begin(), linhas.end(), [&chave](const auto& a, const auto& b) {
    for (int i : chave) {
      const int c = QString::compare(a[i], b[i]);
      if (c != 0) return c < 0;
    }
    return false;
  });
  return linhas;
}

TTabelaDoRegistro RegistroComColunas(const char* nome, std::initializer_list<std::pair<const char*, int>> colunas) {
  std::vector<TColunaDoRegistro> c;
  for (const auto& [coluna, largura] : colunas) c.push_back({QString::fromLatin1(coluna), largura});
  return TTabelaDoRegistro(QString::fromLatin1(nome), std::move(c));
}

void GeraLinhasDoRegistro(const TTabelaDoRegistro& tabela, QStringList& linhas) {
  const auto& colunas = tabela.Colunas();
  for (const auto& linha : tabela.LinhasOrdenadas()) {
    QString texto;
    texto.reserve(tabela.LarguraDaLinha());
    for (size_t i = 0; i < colunas.size(); ++i) texto += RPad(linha[i], colunas[i].Largura);
    linhas << texto;
  }
}

namespace {

// Everything on disk before the name changes hands: a power cut right after
// the rename must not leave a file of the right name and no content.
bool GravaTudo(QFile& arquivo, const QByteArray& bytes) {
  return arquivo.write(bytes) == bytes.size() && arquivo.flush();
}

}  // namespace

QString GravaArquivoLegal(const QStringList& linhas, const QString& subPasta, const QString& arquivo,
                          TFimDaUltimaLinha fim) {
  const QString caminho = EmpresaAtual().CaminhoDoArquivo(subPasta, arquivo);
  if (caminho.isEmpty()) {
    AvisoAoUsuario(QStringLiteral("Erro: não consegui criar o diretorio ") + subPasta);
    return QString();
  }
  // A fixed name beside the file: what a killed generation left is simply
  // written over by the next one.
  const QString temporario = caminho + QStringLiteral(".novo");
  QFile saida(temporario);
  if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    AvisoAoUsuario(QStringLiteral("Erro: não consegui gravar ") + temporario + QStringLiteral(": ") +
                   saida.errorString());
    return QString();
  }
  bool ok = true;
  for (int i = 0; ok && i < linhas.size(); ++i) {
    QByteArray bytes = ParaCp1252(linhas.at(i));
    if (i + 1 < linhas.size() || fim == TFimDaUltimaLinha::ComQuebra) bytes += "\r\n";
    ok = GravaTudo(saida, bytes);
    PontoDeFalha();
  }
  ok = ok && ::fsync(saida.handle()) == 0;
  const QString erro = saida.errorString();
  saida.close();
  PontoDeFalha();
  if (!ok || std::rename(QFile::encodeName(temporario).constData(), QFile::encodeName(caminho).constData()) != 0) {
    QFile::remove(temporario);
    AvisoAoUsuario(QStringLiteral("Erro: não consegui gravar ") + caminho + QStringLiteral(": ") + erro);
    return QString();
  }
  QString pasta = subPasta;
  while (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'))) pasta.chop(1);
  AvisoAoUsuario(QStringLiteral("Gerado o arquivo \"") + arquivo + QStringLiteral("\" no diretorio ") + pasta);
  return caminho;
}

QString ZerosDoCampo(int largura) { return Replicate(QStringLiteral("0"), largura); }

QString NumeroDeInscricao(const QString& texto, const QString& caracteres) {
  return Right(Replicate(QStringLiteral("0"), 14) + CharRem(caracteres, texto).trimmed(), 14);
}

QString CodigoComZeros(const QString& texto, int largura) {
  return PreencheZeros(CharRem(QStringLiteral("./-"), texto).trimmed(), largura);
}

QString NumeroDeDigitos(const QString& texto, const QString& pontuacao, int largura) {
  return StrZero(ParteInteira(Valor(CharRem(pontuacao, texto.trimmed()).trimmed())), largura);
}

QString NumeroDeDigitosEstrito(const QString& texto, const QString& pontuacao, int largura) {
  const QString limpo = CharRem(pontuacao, texto.trimmed()).trimmed();
  bool numero = !limpo.isEmpty();
  for (const QChar c : limpo) numero = numero && c.isDigit();
  if (!numero) throw EErroDeConversao(QStringLiteral("'") + limpo + QStringLiteral("' is not a valid integer value"));
  return StrZero(limpo.toLongLong(), largura);
}

QString Dinheiro(const Moeda& valor, int largura) {
  return StrZero(valor.DezMilesimos() / 100, largura);
}

QString DataDoRegistro(const QDate& data) {
  return data.isValid() && data.year() > 1900 ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
}

QString CepDoRegistro(const QString& texto) {
  return CharRem(QStringLiteral("./-"), texto.trimmed().replace(QLatin1Char(' '), QLatin1Char('0')));
}

QString TipoDeInscricao(const QString& tipo) {
  const QString t = tipo.trimmed();
  if (t == QLatin1String("3")) return QStringLiteral("2");
  if (t == QLatin1String("4")) return QStringLiteral("3");
  return t;
}

QString ContaBancariaNoRegistro(const QString& texto, int largura) {
  const QString limpo = CharRem(QStringLiteral("./-"), QString(texto).replace(QLatin1Char('X'), QLatin1Char('0')));
  return StrZero(ValorInteiro(limpo.trimmed()), largura);
}

QString CompetenciaDoPeriodo(const QString& periodo) { return periodo.mid(3, 4) + periodo.left(2); }
