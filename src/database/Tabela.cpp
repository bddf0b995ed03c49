#include "database/Tabela.h"

#include "database/EsperaPorConflito.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "database/Conexao.h"
#include "database/ConsultaComTrava.h"
#include "database/TabelasDosBancos.h"
#include "foundation/Cp1252.h"
#include "foundation/Mensagens.h"

namespace {


const QString kRegistroNaoEncontrado =
    QStringLiteral("Registro não encontrado: foi eliminado ou teve a chave alterada por outro usuário.");

QVariant Nulo(const TColuna& coluna) { return QVariant(QMetaType(coluna.Tipo)); }

// Decimal text with exactly `escala` decimals, rounded half away from zero,
// as the database rounds what it stores; an empty result when `texto` is no
// decimal number. No floating point, no locale.
// Already the text DecimalNaEscala gives (the exact decimals the writers of a
// batch hand over, "150.56", "-3.10"): digits, no leading zero but a lone
// one, exactly `escala` decimals, and a minus only before a value that is not zero.
bool JaNaEscala(const QString& texto, int escala) {
  const auto digito = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  const qsizetype n = texto.size();
  const qsizetype inicio = n > 0 && texto.at(0) == QLatin1Char('-') ? 1 : 0;
  qsizetype i = inicio;
  while (i < n && digito(texto.at(i))) ++i;
  const qsizetype inteiros = i - inicio;
  if (inteiros == 0 || (inteiros > 1 && texto.at(inicio) == QLatin1Char('0'))) return false;
  if (i >= n || texto.at(i) != QLatin1Char('.') || n - i - 1 != escala) return false;
  bool zero = inteiros == 1 && texto.at(inicio) == QLatin1Char('0');
  for (qsizetype j = i + 1; j < n; ++j) {
    if (!digito(texto.at(j))) return false;
    zero = zero && texto.at(j) == QLatin1Char('0');
  }
  return inicio == 0 || !zero;
}

QString DecimalNaEscala(const QString& texto, int escala) {
  // A batch converts thousands of these: the pattern below is the costly part.
  if (escala > 0 && JaNaEscala(texto, escala)) return texto;
  static const QRegularExpression kNumero(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
  const QRegularExpressionMatch m = kNumero.match(texto.trimmed());
  if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return QString();
  QString digitos = m.captured(2) + m.captured(3).leftJustified(escala, QLatin1Char('0'), true);
  const bool sobe = m.captured(3).size() > escala && m.captured(3).at(escala) >= QLatin1Char('5');
  if (sobe) {
    int i = digitos.size() - 1;
    while (i >= 0 && digitos.at(i) == QLatin1Char('9')) digitos[i--] = QLatin1Char('0');
    if (i >= 0)
      digitos[i] = QChar(digitos.at(i).unicode() + 1);
    else
      digitos.prepend(QLatin1Char('1'));
  }
  digitos = digitos.rightJustified(escala + 1, QLatin1Char('0'));
  QString inteiro = digitos.left(digitos.size() - escala);
  while (inteiro.size() > 1 && inteiro.at(0) == QLatin1Char('0')) inteiro.remove(0, 1);
  const QString decimais = digitos.right(escala);
  // Only digits are left; a pattern built here was compiled again for every
  // value below one.
  const bool zero = inteiro == QLatin1String("0") &&
                    std::all_of(decimais.cbegin(), decimais.cend(), [](QChar c) { return c == QLatin1Char('0'); });
  QString resultado = (m.captured(1) == QLatin1String("-") && !zero ? QStringLiteral("-") : QString()) + inteiro;
  if (escala > 0) resultado += QLatin1Char('.') + decimais;
  return resultado;
}

bool CabeEmCp1252(char32_t c) {
  if (c > 0xFFFF) return false;
  if (c == U'?') return true;
  return ParaCp1252(QString(QChar(static_cast<char16_t>(c)))) != QByteArrayLiteral("?");
}

// The first `largura` characters, a character outside the basic plane counting as one.
QString CortaPorCaracteres(const QString& texto, int largura) {
  int usados = 0;
  int i = 0;
  while (i < texto.size() && usados < largura) {
    i += (texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) ? 2 : 1;
    ++usados;
  }
  return texto.left(i);
}

[[noreturn]] void ValorForaDaFaixa(const TColuna& coluna, const QVariant& valor, qint64 minimo, qint64 maximo) {
  throw EErroDeBanco(QStringLiteral("Erro: o valor %1 não cabe no campo %2, que aceita números inteiros de %3 a %4.")
                         .arg(valor.toString(), coluna.Nome)
                         .arg(minimo)
                         .arg(maximo));
}

// A NUMERIC column keeps its value as a scaled integer of 2, 4 or 8 bytes,
// known when the table is read; kept by table and column.
QMutex g_travaDosNumeros;
QHash<QString, int> g_bytesDosNumeros;

void GuardaBytesDoNumero(const QString& tabela, const QString& coluna, int bytes) {
  const QMutexLocker trava(&g_travaDosNumeros);
  g_bytesDosNumeros.insert(tabela.toUpper() + QLatin1Char('.') + coluna, bytes);
}

int BytesDoNumero(const QString& tabela, const QString& coluna) {
  const QMutexLocker trava(&g_travaDosNumeros);
  return g_bytesDosNumeros.value(tabela.toUpper() + QLatin1Char('.') + coluna);
}

// A value beyond the integer of its NUMERIC column would reach the database
// wrapped around (the driver does not refuse it): it is refused here, with
// the column's range.
void ExigeQueCaibaNoNumero(const TColuna& coluna, int bytes, const QString& texto) {
  if (bytes != 2 && bytes != 4) return;
  QString digitos = texto;
  digitos.remove(QLatin1Char('.'));
  bool ok = false;
  const qlonglong escalado = digitos.toLongLong(&ok);
  const qint64 maximo = bytes == 2 ? INT16_MAX : INT32_MAX;
  const qint64 minimo = bytes == 2 ? INT16_MIN : INT32_MIN;
  if (ok && escalado >= minimo && escalado <= maximo) return;
  const auto comEscala = [&](qint64 n) {
    QString t = QString::number(n);
    return t.insert(t.size() - coluna.Escala, QLatin1Char('.'));
  };
  throw EErroDeBanco(QStringLiteral("Erro: o valor %1 não cabe no campo %2, que aceita números de %3 a %4.")
                         .arg(texto, coluna.Nome, comEscala(minimo), comEscala(maximo)));
}

[[noreturn]] void ValorInvalido(const TColuna& coluna, const QVariant& valor) {
  throw EErroDeBanco(QStringLiteral("Erro: '%1' não é um valor válido para o campo %2")
                         .arg(valor.toString(), coluna.Nome));
}

// The ":name" placeholders of a select, each once, skipping quoted texts and
// names the way the engine reads them.
QStringList ParametrosDaConsulta(const QString& sql) {
  QStringList nomes;
  QChar aspas;
  for (int i = 0; i < sql.size(); ++i) {
    const QChar c = sql.at(i);
    if (!aspas.isNull()) {
      if (c == aspas) aspas = QChar();
      continue;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      aspas = c;
      continue;
    }
    if (c != QLatin1Char(':') || i + 1 >= sql.size()) continue;
    int fim = i + 1;
    while (fim < sql.size() && (sql.at(fim).isLetterOrNumber() || sql.at(fim) == QLatin1Char('_'))) ++fim;
    if (fim == i + 1 || sql.at(i + 1).isDigit()) continue;
    const QString nome = sql.mid(i + 1, fim - i - 1);
    bool repetido = false;
    for (const QString& n : nomes) repetido = repetido || n.compare(nome, Qt::CaseInsensitive) == 0;
    if (!repetido) nomes << nome;
    i = fim - 1;
  }
  return nomes;
}

const QString kParametroDaChave = QStringLiteral("BriscaChaveLida");
const QString kParametroDaBusca = QStringLiteral("BriscaValorBuscado");

// A text whose letters a search without regard to case could match in another case.
bool TemCaixa(const QVariant& valor) {
  if (valor.typeId() != QMetaType::QString) return false;
  const QString texto = valor.toString();
  return texto.toUpper() != texto.toLower();
}

}  // namespace

// ---------------------------------------------------------------------------

TAlteracao::TAlteracao(TTipoDeAlteracao tipo, const TDadosDaTabela& dados, QVariantList antigos, QVariantList novos)
    : m_tipo(tipo), m_dados(&dados), m_antigos(std::move(antigos)), m_novos(std::move(novos)) {}

QVariant TAlteracao::ValorDoCampo(const QString& coluna) const {
  const int i = m_dados->ExigeColuna(coluna);
  return m_tipo == TTipoDeAlteracao::Exclusao ? m_antigos.at(i) : m_novos.at(i);
}

QVariant TAlteracao::ValorAntigo(const QString& coluna) const {
  const int i = m_dados->ExigeColuna(coluna);
  return m_antigos.isEmpty() ? QVariant() : m_antigos.at(i);
}

bool TAlteracao::Mudou(const QString& coluna) const {
  const int i = m_dados->ExigeColuna(coluna);
  switch (m_tipo) {
    case TTipoDeAlteracao::Alteracao:
      return !ValoresIguais(m_antigos.at(i), m_novos.at(i));
    case TTipoDeAlteracao::Insercao:
      return !m_novos.at(i).isNull();
    case TTipoDeAlteracao::Exclusao:
      return false;
  }
  return false;
}

// ---------------------------------------------------------------------------

TTabela::TTabela(TConexao& conexao, QString nome, QString consulta, QString tabela, QString chave)
    : m_conexao(conexao),
      m_linhas(std::make_shared<TDadosDaTabela>()),
      m_nome(std::move(nome)),
      m_consulta(std::move(consulta)),
      m_ordem(m_consulta),
      m_nomesDosParametros(ParametrosDaConsulta(m_consulta)),
      m_comTrava(TravaAoLer(m_consulta)) {
  const TTabelaConhecida& conhecida = ExigeChaveConhecida(tabela, chave);
  m_tabela = QString::fromLatin1(conhecida.Tabela);
  m_chave = QString::fromLatin1(conhecida.Chave);
}

TTabela::TTabela(TConexao& conexao, QString nome, std::vector<TColuna> colunas)
    : m_conexao(conexao),
      m_linhas(std::make_shared<TDadosDaTabela>()),
      m_nome(std::move(nome)),
      m_ordem(m_consulta),
      m_emMemoria(true),
      m_colunasEmMemoria(std::move(colunas)) {
  if (m_colunasEmMemoria.empty())
    throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + m_nome + QStringLiteral(" não tem colunas"));
  for (TColuna& c : m_colunasEmMemoria) {
    c.Nome = c.Nome.toUpper();
    c.Chave = false;
    c.Gravavel = true;
  }
  m_colunasEmMemoria.front().Chave = true;
  m_chave = m_colunasEmMemoria.front().Nome;
}

void TTabela::Carrega(std::vector<QVariantList> linhas) {
  ExigeAtiva();
  if (!m_emMemoria)
    throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + m_nome + QStringLiteral(" não está em memória"));
  Cancela();
  qlonglong proxima = 1;
  for (QVariantList& linha : linhas) {
    while (linha.size() < static_cast<qsizetype>(m_colunasEmMemoria.size())) linha.append(QVariant());
    if (linha.front().isNull()) linha.front() = proxima;
    proxima = qMax(proxima, linha.front().toLongLong() + 1);
  }
  m_pendentes.clear();
  m_gravadas.clear();
  m_dados->Recarrega(m_colunasEmMemoria, std::move(linhas));
  Posiciona(0);
  m_inicio = true;
  m_fim = Vazia();
  if (AfterRead) AfterRead(*this);
}

TTabela::~TTabela() {
  if (Ativa()) Fecha();
}

void TTabela::DefineConsulta(const QString& consulta) {
  if (Ativa()) Fecha();
  m_consulta = consulta;
  m_ordem = TOrdemDaConsulta(m_consulta);
  m_nomesDosParametros = ParametrosDaConsulta(m_consulta);
  m_comTrava = TravaAoLer(m_consulta);
  m_transacaoDaLeitura = 0;
  QHash<QString, QVariant> mantidos;
  for (const QString& nome : m_nomesDosParametros)
    if (m_parametrosNomeados.contains(nome.toUpper()))
      mantidos.insert(nome.toUpper(), m_parametrosNomeados.value(nome.toUpper()));
  m_parametrosNomeados = std::move(mantidos);
}

void TTabela::DefineParametro(const QString& nome, const QVariant& valor) {
  for (const QString& n : m_nomesDosParametros)
    if (n.compare(nome, Qt::CaseInsensitive) == 0) {
      m_parametrosNomeados.insert(n.toUpper(), valor);
      return;
    }
  throw EErroDeBanco(QStringLiteral("Erro: a consulta de ") + m_nome + QStringLiteral(" não tem o parâmetro ") + nome);
}

QVariant TTabela::Parametro(const QString& nome) const { return m_parametrosNomeados.value(nome.toUpper()); }

QSqlQuery TTabela::Prepara(const QString& sql) const {
  // Within a transaction the statement may be one prepared before: every
  // value is bound again, by its place or its name.
  QSqlQuery consulta = m_conexao.TomaPreparada(sql);
  for (const QString& nome : m_nomesDosParametros)
    consulta.bindValue(QLatin1Char(':') + nome, m_parametrosNomeados.value(nome.toUpper()));
  if (m_nomesDosParametros.isEmpty())
    for (int i = 0; i < m_parametros.size(); ++i) consulta.bindValue(i, m_parametros.at(i));
  return consulta;
}

void TTabela::ExigeAtiva() const {
  if (!Ativa()) throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + m_nome + QStringLiteral(" está fechada"));
}

void TTabela::ExigeLinhasInteiras() const {
  if (m_lidaEstreita)
    throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + m_nome +
                       QStringLiteral(" foi lida sem todas as colunas e não pode ser alterada"));
}

void TTabela::DefineColunasDasBuscas(const QStringList& colunas) {
  QStringList lista;
  if (!colunas.isEmpty()) {
    // Plain names only: each goes into the select as it is.
    static const QRegularExpression kNome(QStringLiteral("^[A-Z_$][A-Z0-9_$]*$"));
    const auto junta = [&lista](const QString& coluna) {
      const QString nome = coluna.trimmed().toUpper();
      if (!kNome.match(nome).hasMatch()) return false;
      if (!lista.contains(nome)) lista << nome;
      return true;
    };
    // The key finds the rows again, the order's columns place them.
    junta(m_chave);
    for (const QString& coluna : m_ordem.Colunas()) junta(coluna);
    for (const QString& coluna : colunas)
      if (!junta(coluna)) throw EErroDeBanco(QStringLiteral("Erro: nome de coluna inválido: ") + coluna);
  }
  if (lista == m_colunasDasBuscas) return;
  m_colunasDasBuscas = std::move(lista);
  // The rows held by search were read with the other columns: the next
  // search reads. A register read whole keeps its rows.
  if (m_porBusca) m_transacaoDaLeitura = 0;
  // Rows without every column must not outlive the run that asked for them.
  // Their columns stay until the next read, which is whole; till then they
  // cannot be edited either.
  if (m_colunasDasBuscas.isEmpty() && m_lidaEstreita) SoltaTodas();
}

std::vector<TColuna> TTabela::LeColunas(const QSqlRecord& registro) const {
  std::vector<TColuna> colunas;
  colunas.reserve(static_cast<size_t>(registro.count()));
  for (int i = 0; i < registro.count(); ++i) {
    const QSqlField campo = registro.field(i);
    TColuna c;
    c.Nome = campo.name().toUpper();
    c.Tipo = static_cast<QMetaType::Type>(campo.metaType().id());
    // Over the UTF-8 connection a text column's length is 4 bytes a character.
    if (c.Tipo == QMetaType::QString && campo.length() > 0) c.Tamanho = campo.length() / 4;
    if (c.Tipo == QMetaType::Double && campo.precision() > 0) {
      c.Escala = campo.precision();
      // The driver gives the declared digits; a NUMERIC of up to 4 digits is a
      // SMALLINT, up to 9 an INTEGER, beyond a BIGINT.
      const int digitos = static_cast<int>(campo.length());
      GuardaBytesDoNumero(m_tabela, c.Nome, digitos <= 4 ? 2 : digitos <= 9 ? 4 : 8);
    }
    c.Chave = c.Nome == m_chave;
    c.Gravavel = m_gravaveis.contains(c.Nome);
    c.OitoBits = c.Tipo == QMetaType::QString && m_oitoBits.value(c.Nome);
    colunas.push_back(std::move(c));
  }
  return colunas;
}

void TTabela::Abre() {
  if (Ativa()) return;
  if (m_emMemoria) {
    m_estado = TEstadoDaTabela::Navegacao;
    Liga(m_linhas);
    Carrega({});
    return;
  }
  const TColunasDoCatalogo& catalogo = m_conexao.ColunasDoCatalogo(m_tabela);
  m_colunasDoRegistro.clear();
  m_gravaveis = catalogo.Gravaveis;
  m_oitoBits = catalogo.OitoBits;
  if (m_gravaveis.isEmpty()) throw EErroDeBanco(QStringLiteral("Erro: tabela desconhecida: ") + m_tabela);

  m_estado = TEstadoDaTabela::Navegacao;
  Liga(m_linhas);
  try {
    Reler();
  } catch (...) {
    Fecha();
    throw;
  }
  Primeiro();
}

void TTabela::Fecha() {
  m_transacaoDaLeitura = 0;
  m_lidaEstreita = false;
  m_estado = TEstadoDaTabela::Fechada;
  m_pendentes.clear();
  m_gravadas.clear();
  m_buffer.clear();
  m_original.clear();
  if (m_dados) m_linhas->Fecha();  // every cursor over the rows lets go, this one too
}

void TTabela::Reler() {
  ExigeAtiva();
  // Nothing to read from: what it holds is what it is.
  if (m_emMemoria) {
    Cancela();
    m_pendentes.clear();
    if (AfterRead) AfterRead(*this);
    return;
  }
  if (!m_conexao.Conectado())
    throw EErroDeBanco(QStringLiteral("Erro: banco de dados não conectado: ") + m_conexao.Banco());
  if (LidasValem()) {
    if (AfterRead) AfterRead(*this);
    return;
  }
  m_transacaoDaLeitura = 0;
  const bool estreita = m_porBusca && !m_busca.Todas && !m_colunasDasBuscas.isEmpty();
  std::vector<TColuna> colunas;
  std::vector<QVariantList> lidas;
  {
    const quint64 transacao = m_conexao.Transacao();
    const QString sql = ConsultaDaLeitura();
    QSqlQuery consulta = Prepara(sql);
    if (sql != m_consulta && !m_busca.Bloco.isEmpty())
      for (int i = 0; i < m_busca.Bloco.size(); ++i)
        consulta.bindValue(static_cast<int>(m_parametros.size()) + i, m_busca.Bloco.at(i));
    else if (sql != m_consulta && sql.contains(QLatin1Char('?')) && m_nomesDosParametros.isEmpty())
      consulta.bindValue(static_cast<int>(m_parametros.size()), m_busca.Valor);
    else if (sql != m_consulta && sql.contains(kParametroDaBusca))
      consulta.bindValue(QLatin1Char(':') + kParametroDaBusca, m_busca.Valor);
    if (!consulta.exec()) throw EErroDeBanco(TextoDoErro(consulta.lastError()));
    TConsulta linhas = m_conexao.Resultado(std::move(consulta));
    // The connection keeps one description per select: the same one again
    // gives the same columns, already made.
    const QSqlRecord registro = linhas.record();
    if (m_colunasDoRegistro.empty() || !(registro == m_registroDasColunas)) {
      m_colunasDoRegistro = LeColunas(registro);
      m_registroDasColunas = registro;
    }
    colunas = m_colunasDoRegistro;
    const int n = static_cast<int>(colunas.size());
    while (linhas.next()) {
      QVariantList valores;
      valores.reserve(n);
      linhas.Linha(n, valores);
      lidas.push_back(std::move(valores));
    }
    m_conexao.DevolvePreparada(sql, std::move(linhas.Query()), transacao);
  }
  // Rows read by search come in no order of their own: the select's, where known.
  if (m_porBusca && !m_busca.Todas && m_ordem.Liga(colunas))
    std::stable_sort(lidas.begin(), lidas.end(),
                     [this](const QVariantList& a, const QVariantList& b) { return m_ordem.Compara(a, b) < 0; });
  if (AoLer) AoLer(colunas, lidas);
  m_pendentes.clear();
  m_gravadas.clear();
  m_dados->Recarrega(std::move(colunas), std::move(lidas));
  m_lidaEstreita = estreita;
  // Rows written later are placed by our own comparison: only where it agrees
  // with the order the database just gave (a collation we do not know, an
  // expression) does it move them.
  m_segueAOrdem = m_ordem.Liga(m_dados->Colunas());
  for (int i = 1; m_segueAOrdem && i < m_dados->Quantidade(); ++i)
    m_segueAOrdem = m_ordem.Compara(m_dados->Valores(i - 1), m_dados->Valores(i)) <= 0;
  // Calculated columns (AoLer) may hold what the database does not: read anew.
  if (!AoLer && !m_comTrava) {
    m_transacaoDaLeitura = m_conexao.Transacao();
    m_escritasDaLeitura = m_conexao.Escritas();
    m_parametrosDaLeitura = m_parametros;
    m_nomeadosDaLeitura = m_parametrosNomeados;
    m_buscaDaLeitura = m_busca;
  }
  if (AfterRead) AfterRead(*this);
}

void TTabela::SoltaAsLinhas(const QVariantList& chaves) {
  if (!Ativa() || m_estado != TEstadoDaTabela::Navegacao || !m_pendentes.empty() || chaves.isEmpty()) return;
  const int chave = m_dados->IndiceDaChave();
  if (chave < 0) return;
  std::vector<int> soltas;
  for (int i = 0; i < m_dados->Quantidade(); ++i) {
    const QVariant valor = m_dados->Valor(i, chave);
    if (std::any_of(chaves.cbegin(), chaves.cend(), [&valor](const QVariant& c) { return ValoresIguais(valor, c); }))
      soltas.push_back(i);
  }
  // A row let go waits for no read-back: reading it back would bring it
  // into memory again.
  for (int i : soltas) std::erase(m_gravadas, m_dados->Serial(i));
  // From the last one, so the places of the others stay. Each removal tells
  // that the rows held are no longer the rows read.
  for (auto i = soltas.crbegin(); i != soltas.crend(); ++i) m_dados->Remove(*i);
}

void TTabela::SoltaTodas() {
  if (!Ativa() || m_dados->IndiceDaChave() < 0) return;
  QVariantList chaves;
  for (int i = 0; i < m_dados->Quantidade(); ++i) chaves << m_dados->Chave(i);
  SoltaAsLinhas(chaves);
}

void TTabela::DefineLeituraPorBusca(bool porBusca) {
  if (Ativa()) Fecha();
  m_porBusca = porBusca;
  m_busca = TBusca();
}

namespace {

// A whole number as the driver gives an integer column (and as a key is sought).
bool TipoInteiro(int tipo) {
  return tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Short ||
         tipo == QMetaType::UInt || tipo == QMetaType::ULongLong;
}

// How an announced value is kept and found: a text as it is, for a text
// column; a whole number by its digits, for an integer column (a key), where
// a text of the same digits is the same number, as the search converts it.
// Empty when it cannot be announced for a column of that type.
QString TextoAnunciado(QMetaType::Type tipoDaColuna, const QVariant& valor) {
  if (valor.isNull() || !valor.isValid()) return QString();
  if (tipoDaColuna == QMetaType::QString) return valor.typeId() == QMetaType::QString ? valor.toString() : QString();
  if (!TipoInteiro(tipoDaColuna)) return QString();
  if (TipoInteiro(valor.typeId())) return QString::number(valor.toLongLong());
  bool numero = false;
  const qlonglong n = valor.typeId() == QMetaType::QString ? valor.toString().toLongLong(&numero) : 0;
  return numero && QString::number(n) == valor.toString() ? valor.toString() : QString();
}

}  // namespace

void TTabela::AnunciaBuscas(const QString& coluna, const QVariantList& valores) {
  m_colunaAnunciada = coluna.trimmed();
  m_anunciadas = valores;
  m_lugarDaAnunciada.clear();
  for (int i = 0; i < valores.size(); ++i) {
    // Texts and whole numbers are announced (the column's type is known at
    // the search); the first place of a repeated one counts.
    const QVariant& valor = valores.at(i);
    const QString texto = valor.typeId() == QMetaType::QString ? valor.toString()
                          : TipoInteiro(valor.typeId())        ? QString::number(valor.toLongLong())
                                                                : QString();
    if (!texto.isNull() && !m_lugarDaAnunciada.contains(texto)) m_lugarDaAnunciada.insert(texto, i);
  }
}

QString TTabela::ConsultaDaLeitura() const {
  if (!m_porBusca || m_busca.Todas) return m_consulta;
  // The register's own select narrowed to the value, so the rows come with
  // the same columns, joins and conversions as in a whole read. The column
  // is one the select gave, named as the driver gave it.
  QString lidas = QStringLiteral("*");
  if (!m_colunasDasBuscas.isEmpty()) {
    QStringList nomes;
    for (const QString& coluna : m_colunasDasBuscas) nomes << QStringLiteral("LIDA.") + coluna;
    lidas = nomes.join(QStringLiteral(", "));
  }
  const QString lida = QStringLiteral("SELECT ") + lidas + QStringLiteral(" FROM (") + m_ordem.SemOrdem() +
                       QStringLiteral(") LIDA WHERE ");
  // Nothing sought: the engine would still walk every row to test "1 = 0";
  // a key that is never null (the row's own key) goes through its index.
  if (m_busca.Coluna.isEmpty())
    return lida + (m_chave.isEmpty() ? QString() : QStringLiteral("LIDA.") + m_chave + QStringLiteral(" IS NULL AND ")) +
           QStringLiteral("1 = 0");
  const QString coluna = QStringLiteral("LIDA.") + m_busca.Coluna;
  if (m_busca.Valor.isNull() || !m_busca.Valor.isValid()) return lida + coluna + QStringLiteral(" IS NULL");
  if (!m_busca.Bloco.isEmpty()) {
    QStringList marcas;
    for (int i = 0; i < m_busca.Bloco.size(); ++i) marcas << QStringLiteral("?");
    return lida + coluna + QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
  }
  const QString marca = m_nomesDosParametros.isEmpty() ? QStringLiteral("?") : QLatin1Char(':') + kParametroDaBusca;
  if (m_busca.SemCaixa) return lida + QStringLiteral("UPPER(%1) = UPPER(%2)").arg(coluna, marca);
  return lida + coluna + QStringLiteral(" = ") + marca;
}

void TTabela::AntesDeLocalizar(const QStringList& colunas, const QVariantList& valores, int opcoes) {
  LeParaABusca(colunas, valores, opcoes);
}

void TTabela::LeParaABusca(const QStringList& colunas, const QVariantList& valores, int opcoes) {
  if (!m_porBusca || !Ativa() || colunas.isEmpty()) return;
  TBusca busca;
  if (opcoes & Parcial) {
    busca.Todas = true;
  } else {
    const TColuna& coluna = m_dados->Colunas()[static_cast<size_t>(m_dados->ExigeColuna(colunas.first().trimmed()))];
    busca.Coluna = coluna.Nome;
    busca.Valor = valores.value(0);
    // Compared as the search in memory compares: typed text as the column's
    // type; a value that cannot be one matches no row.
    if (!busca.Valor.isNull() && busca.Valor.isValid() && coluna.Tipo != QMetaType::QString &&
        !busca.Valor.convert(QMetaType(coluna.Tipo)))
      busca.Coluna.clear();
    busca.SemCaixa = (opcoes & SemCaixa) && coluna.Tipo == QMetaType::QString && TemCaixa(busca.Valor);
    // An announced value is read with the next ones, or found among the rows
    // of the block read for an earlier one. The value sought is already of
    // the column's type (a key sought as text was converted above).
    const QString anunciada = !busca.SemCaixa && !busca.Coluna.isEmpty() && m_nomesDosParametros.isEmpty() &&
                                      busca.Coluna.compare(m_colunaAnunciada, Qt::CaseInsensitive) == 0
                                  ? TextoAnunciado(coluna.Tipo, busca.Valor)
                                  : QString();
    const auto lugar = anunciada.isEmpty() ? m_lugarDaAnunciada.constEnd() : m_lugarDaAnunciada.constFind(anunciada);
    if (lugar != m_lugarDaAnunciada.constEnd()) {
      if (m_buscaDaLeitura.Coluna == busca.Coluna && m_buscaDaLeitura.Bloco.contains(busca.Valor)) {
        busca = m_buscaDaLeitura;
      } else {
        // Always as many values, so the select is always the same one. Each
        // is bound as the column's type, as the value sought is, so that a
        // later search finds its value in the block; one of another kind
        // takes the sought one's place.
        for (int i = 0; i < kBuscasPorLeitura; ++i) {
          QVariant valor = m_anunciadas.at(std::min<int>(*lugar + i, static_cast<int>(m_anunciadas.size()) - 1));
          if (TextoAnunciado(coluna.Tipo, valor).isEmpty() || !valor.convert(QMetaType(coluna.Tipo)))
            valor = busca.Valor;
          busca.Bloco << valor;
        }
      }
    }
  }
  // Rows changed in memory and not yet written would be lost by the read.
  if (!m_pendentes.empty())
    throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + m_nome + QStringLiteral(" tem alterações não gravadas"));
  m_busca = std::move(busca);
  Reler();
}

namespace {

// The same value to bind: of the same type, both null or equal.
bool MesmoValor(const QVariant& a, const QVariant& b) {
  if (a.metaType() != b.metaType() || a.isNull() != b.isNull()) return false;
  return a.isNull() || a == b;
}

bool MesmosValores(const QVariantList& a, const QVariantList& b) {
  if (a.size() != b.size()) return false;
  // A copy of the same list (a search in the block read for an earlier one
  // takes that read's values): the same values, not compared one by one.
  if (a.constData() == b.constData()) return true;
  for (int i = 0; i < a.size(); ++i)
    if (!MesmoValor(a.at(i), b.at(i))) return false;
  return true;
}

}  // namespace

bool TTabela::LidasValem() const {
  if (m_transacaoDaLeitura == 0 || m_transacaoDaLeitura != m_conexao.Transacao() ||
      m_escritasDaLeitura != m_conexao.Escritas() || !m_pendentes.empty() || !m_gravadas.empty() ||
      !MesmosValores(m_parametros, m_parametrosDaLeitura) ||
      m_parametrosNomeados.size() != m_nomeadosDaLeitura.size())
    return false;
  if (m_porBusca && (m_busca.Coluna != m_buscaDaLeitura.Coluna || m_busca.Todas != m_buscaDaLeitura.Todas ||
                     m_busca.SemCaixa != m_buscaDaLeitura.SemCaixa || !MesmoValor(m_busca.Valor, m_buscaDaLeitura.Valor) ||
                     !MesmosValores(m_busca.Bloco, m_buscaDaLeitura.Bloco)))
    return false;
  for (auto p = m_parametrosNomeados.cbegin(); p != m_parametrosNomeados.cend(); ++p) {
    const auto lido = m_nomeadosDaLeitura.constFind(p.key());
    if (lido == m_nomeadosDaLeitura.constEnd() || !MesmoValor(p.value(), *lido)) return false;
  }
  return true;
}

void TTabela::DepoisDeInserir(int linha) {
  m_transacaoDaLeitura = 0;
  TCursorDeDados::DepoisDeInserir(linha);
}

void TTabela::DepoisDeRemover(int linha) {
  m_transacaoDaLeitura = 0;
  TCursorDeDados::DepoisDeRemover(linha);
}

void TTabela::DepoisDeDeslocar(int de, int para) {
  m_transacaoDaLeitura = 0;
  TCursorDeDados::DepoisDeDeslocar(de, para);
}

void TTabela::LinhaAlterada(int linha) {
  m_transacaoDaLeitura = 0;
  TCursorDeDados::LinhaAlterada(linha);
}

void TTabela::RelerGravadas() {
  ExigeAtiva();
  if (m_emMemoria || m_releituraAdiada) return;
  const std::vector<quint64> gravadas = std::move(m_gravadas);
  m_gravadas.clear();
  if (gravadas.empty()) return;
  if (AoLer) {
    Reler();
    return;
  }
  if (!m_conexao.Conectado())
    throw EErroDeBanco(QStringLiteral("Erro: banco de dados não conectado: ") + m_conexao.Banco());
  const int chave = m_dados->IndiceDaChave();
  if (chave < 0) {
    Reler();
    return;
  }
  // The register's own select narrowed to one key, so the row comes back with
  // the same columns, joins and conversions as in a whole re-read.
  // Its key placeholder follows the select's own style: Qt mixes no "?" with names.
  const QString marca = m_nomesDosParametros.isEmpty() ? QStringLiteral("?") : QLatin1Char(':') + kParametroDaChave;
  const QString sql = QStringLiteral("SELECT * FROM (%1) LIDA WHERE LIDA.%2 = %3").arg(m_ordem.SemOrdem(), m_chave, marca);
  const int n = static_cast<int>(m_dados->Colunas().size());
  for (const quint64 serial : gravadas) {
    const int linha = m_dados->LinhaDoSerial(serial, m_linha);
    if (linha < 0) continue;  // deleted since it was written
    const QVariant valorDaChave = m_dados->Chave(linha);
    if (valorDaChave.isNull()) {
      Reler();
      return;
    }
    const quint64 transacao = m_conexao.Transacao();
    QSqlQuery porChave = Prepara(sql);
    if (m_nomesDosParametros.isEmpty())
      porChave.bindValue(static_cast<int>(m_parametros.size()), valorDaChave);
    else
      porChave.bindValue(QLatin1Char(':') + kParametroDaChave, valorDaChave);
    if (!porChave.exec()) throw EErroDeBanco(TextoDoErro(porChave.lastError()));
    TConsulta lida = m_conexao.Resultado(std::move(porChave));
    if (lida.record().count() != n || !lida.next()) {
      // Gone or under another key (a trigger): only a whole re-read knows.
      Reler();
      return;
    }
    QVariantList valores;
    valores.reserve(n);
    lida.Linha(n, valores);
    const QVariantList& atuais = m_dados->Valores(linha);
    bool igual = true;
    m_conexao.DevolvePreparada(sql, std::move(lida.Query()), transacao);
    for (int c = 0; igual && c < n; ++c) igual = ValoresIguais(atuais.at(c), valores.at(c));
    if (!igual) m_dados->Substitui(linha, std::move(valores));
    PoeNaOrdem(linha);
  }
}

void TTabela::PoeNaOrdem(int linha) {
  if (!m_segueAOrdem) return;
  const int n = m_dados->Quantidade();
  const QVariantList& valores = m_dados->Valores(linha);
  const bool depoisDoAnterior = linha == 0 || m_ordem.Compara(m_dados->Valores(linha - 1), valores) <= 0;
  const bool antesDoProximo = linha == n - 1 || m_ordem.Compara(valores, m_dados->Valores(linha + 1)) <= 0;
  if (depoisDoAnterior && antesDoProximo) return;
  // Binary search among the other rows, which are in order; after its equals,
  // as an appended row would be.
  int de = 0;
  int ate = n - 1;
  while (de < ate) {
    const int meio = (de + ate) / 2;
    const int outra = meio < linha ? meio : meio + 1;
    if (m_ordem.Compara(m_dados->Valores(outra), valores) <= 0)
      de = meio + 1;
    else
      ate = meio;
  }
  m_dados->Desloca(linha, de);
}

QVariant TTabela::Valor(const QString& coluna) const {
  if (m_estado == TEstadoDaTabela::Insercao || m_estado == TEstadoDaTabela::Edicao)
    return m_buffer.at(m_dados->ExigeColuna(coluna));
  return TCursorDeDados::Valor(coluna);
}

QVariant TTabela::Converte(const TColuna& coluna, const QVariant& valor) const {
  if (!valor.isValid() || valor.isNull()) return Nulo(coluna);
  switch (coluna.Tipo) {
    case QMetaType::QString: {
      const QString texto = valor.toString();
      // Plain ASCII is the same in the file's character set: most texts need
      // no character converted to be known to fit.
      const bool soASCII = std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() < 0x80; });
      if (coluna.OitoBits && !soASCII)
        for (const char32_t c : texto.toUcs4())
          if (!CabeEmCp1252(c))
            throw EErroDeBanco(
                QStringLiteral("Erro: o campo %1 não aceita o caractere \"%2\": ele guarda só letras, números e "
                               "sinais do português e de outras línguas ocidentais. Retire ou troque esse caractere.")
                    .arg(coluna.Nome, QString::fromUcs4(&c, 1)));
      if (coluna.Tamanho <= 0) return texto;
      // Blanks beyond the width are the padding of a fixed-width text; any
      // other character would be lost without a word, so the value is refused.
      const QString cabe = CortaPorCaracteres(texto, coluna.Tamanho);
      for (qsizetype i = cabe.size(); i < texto.size(); ++i)
        if (texto.at(i) != QLatin1Char(' '))
          throw EErroDeBanco(QStringLiteral("Erro: o campo %1 aceita no máximo %2 caracteres")
                                 .arg(coluna.Nome)
                                 .arg(coluna.Tamanho));
      return cabe;
    }
    case QMetaType::Double: {
      if (coluna.Escala <= 0) break;
      QString texto;
      if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
        texto = QString::number(valor.toDouble(), 'f', coluna.Escala);
      else
        texto = DecimalNaEscala(valor.toString(), coluna.Escala);
      if (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty()) return Nulo(coluna);
      if (texto.isEmpty()) ValorInvalido(coluna, valor);
      ExigeQueCaibaNoNumero(coluna, BytesDoNumero(m_tabela, coluna.Nome), texto);
      return texto;
    }
    case QMetaType::Int:
    case QMetaType::LongLong: {
      qlonglong n = 0;
      bool ok = false;
      if (valor.typeId() == QMetaType::QString) {
        const QString texto = valor.toString().trimmed();
        if (texto.isEmpty()) return Nulo(coluna);
        n = texto.toLongLong(&ok);
        // Digits beyond what 64 bits hold are out of range, not "invalid".
        static const QRegularExpression kInteiro(QStringLiteral("^[+-]?[0-9]+$"));
        if (!ok && kInteiro.match(texto).hasMatch())
          ValorForaDaFaixa(coluna, texto, coluna.Tipo == QMetaType::Int ? INT32_MIN : INT64_MIN,
                           coluna.Tipo == QMetaType::Int ? INT32_MAX : INT64_MAX);
      } else if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        const double d = valor.toDouble();
        ok = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18;
        n = ok ? static_cast<qlonglong>(d) : 0;
      } else {
        n = valor.toLongLong(&ok);
        if (!ok && valor.canConvert<qulonglong>()) {
          bool semSinal = false;
          valor.toULongLong(&semSinal);
          if (semSinal) ValorForaDaFaixa(coluna, valor, INT64_MIN, INT64_MAX);
        }
      }
      if (!ok) ValorInvalido(coluna, valor);
      if (coluna.Tipo == QMetaType::Int) {
        if (n < INT32_MIN || n > INT32_MAX) ValorForaDaFaixa(coluna, valor, INT32_MIN, INT32_MAX);
        return QVariant(static_cast<int>(n));
      }
      return QVariant(n);
    }
    case QMetaType::QDate:
      if (valor.typeId() == QMetaType::QDateTime) return valor.toDateTime().date();
      break;
    case QMetaType::QDateTime:
      if (valor.typeId() == QMetaType::QDate) return QDateTime(valor.toDate(), QTime(0, 0));
      break;
    default:
      break;
  }
  QVariant convertido = valor;
  if (!convertido.convert(QMetaType(coluna.Tipo))) ValorInvalido(coluna, valor);
  return convertido;
}

void TTabela::DefineValor(const QString& coluna, const QVariant& valor) {
  ExigeAtiva();
  if (m_estado != TEstadoDaTabela::Insercao && m_estado != TEstadoDaTabela::Edicao)
    throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + m_nome + QStringLiteral(" não está em edição"));
  const int i = m_dados->ExigeColuna(coluna);
  const QVariant novo = Converte(m_dados->Colunas()[static_cast<size_t>(i)], valor);
  const auto validador = m_validadores.constFind(m_dados->Colunas()[static_cast<size_t>(i)].Nome);
  if (validador == m_validadores.constEnd()) {
    m_buffer[i] = novo;
    return;
  }
  // The validator reads the row with the new value in it, as typed.
  const QVariant anterior = m_buffer.at(i);
  m_buffer[i] = novo;
  try {
    (*validador)(novo);
  } catch (...) {
    m_buffer[i] = anterior;
    throw;
  }
}

QVariant TTabela::NaLargura(const QString& coluna, const QVariant& valor) const {
  const int largura = m_dados->Colunas()[static_cast<size_t>(m_dados->ExigeColuna(coluna))].Tamanho;
  if (largura <= 0 || valor.typeId() != QMetaType::QString) return valor;
  return CortaPorCaracteres(valor.toString(), largura);
}

void TTabela::DefineValidador(const QString& coluna, std::function<void(const QVariant&)> validador) {
  m_validadores.insert(coluna.toUpper(), std::move(validador));
}

void TTabela::AntesDeMover() { ConfirmaEdicao(); }

void TTabela::DepoisDeMover() {
  if (AfterScroll) AfterScroll(*this);
}

void TTabela::ConfirmaEdicao() {
  if (m_estado == TEstadoDaTabela::Insercao || m_estado == TEstadoDaTabela::Edicao) Grava();
}

void TTabela::Insere() { Insere(QHash<QString, QVariant>()); }

void TTabela::Insere(const QHash<QString, QVariant>& valores) {
  ExigeAtiva();
  ExigeLinhasInteiras();
  ConfirmaEdicao();
  m_buffer.clear();
  for (const TColuna& c : m_dados->Colunas()) m_buffer.append(Nulo(c));
  m_original.clear();
  m_chaveEmEdicao = QVariant();
  m_estado = TEstadoDaTabela::Insercao;
  if (m_emMemoria) {
    qlonglong maior = 0;
    for (int i = 0; i < m_dados->Quantidade(); ++i) maior = qMax(maior, m_dados->Chave(i).toLongLong());
    m_buffer[0] = maior + 1;
  }
  for (auto valor = valores.cbegin(); valor != valores.cend(); ++valor) DefineValor(valor.key(), valor.value());
  if (AfterInsert) AfterInsert(*this);
}

void TTabela::Edita() {
  ExigeAtiva();
  if (m_estado == TEstadoDaTabela::Insercao || m_estado == TEstadoDaTabela::Edicao) return;
  ExigeLinhasInteiras();
  if (Vazia()) {
    Insere();
    return;
  }
  m_original = m_buffer = m_dados->Valores(m_linha);
  m_chaveEmEdicao = m_dados->Chave(m_linha);
  m_estado = TEstadoDaTabela::Edicao;
}

bool TTabela::Grava() {
  if (m_estado != TEstadoDaTabela::Insercao && m_estado != TEstadoDaTabela::Edicao) return true;
  m_recusou = false;
  const bool insercao = m_estado == TEstadoDaTabela::Insercao;
  QVariantList buffer = std::move(m_buffer);
  m_buffer.clear();
  m_estado = TEstadoDaTabela::Navegacao;

  if (insercao) {
    const quint64 serial = m_dados->Insere(Quantidade(), buffer);
    Posiciona(m_dados->LinhaDoSerial(serial, Quantidade() - 1));
    m_fim = m_inicio = false;
    TAlteracao alteracao(TTipoDeAlteracao::Insercao, *m_dados, {}, std::move(buffer));
    alteracao.m_serial = serial;
    m_pendentes.push_back(std::move(alteracao));
  } else {
    const int linha = m_dados->LinhaDaChave(m_chaveEmEdicao, m_linha);
    if (linha < 0) {
      // The row left the register while it was being edited.
      m_recusou = true;
      if (OnReconcileError)
        OnReconcileError(*this, kRegistroNaoEncontrado, TTipoDeAlteracao::Alteracao);
      else
        Mensagem(kRegistroNaoEncontrado);
      return false;
    }
    // Only what was typed changes: columns changed meanwhile by a re-read keep
    // the values they were read with.
    const QVariantList atuais = m_dados->Valores(linha);
    QVariantList novos = atuais;
    for (int i = 0; i < novos.size(); ++i)
      if (!ValoresIguais(buffer.at(i), m_original.at(i))) novos[i] = buffer.at(i);
    const quint64 serial = m_dados->Serial(linha);
    m_original.clear();
    Posiciona(linha);
    bool mudou = false;
    for (int i = 0; !mudou && i < novos.size(); ++i) mudou = !ValoresIguais(novos.at(i), atuais.at(i));
    if (mudou) {
      m_dados->Substitui(linha, novos);
      auto anterior = std::find_if(m_pendentes.begin(), m_pendentes.end(),
                                   [serial](const TAlteracao& a) { return a.m_serial == serial; });
      if (anterior != m_pendentes.end()) {
        anterior->m_novos = std::move(novos);
      } else {
        TAlteracao alteracao(TTipoDeAlteracao::Alteracao, *m_dados, atuais, std::move(novos));
        alteracao.m_serial = serial;
        m_pendentes.push_back(std::move(alteracao));
      }
    }
  }
  if (AfterPost) AfterPost(*this);
  return !m_recusou;
}

void TTabela::Cancela() {
  if (m_estado != TEstadoDaTabela::Insercao && m_estado != TEstadoDaTabela::Edicao) return;
  m_estado = TEstadoDaTabela::Navegacao;
  m_buffer.clear();
  m_original.clear();
}

bool TTabela::Elimina() {
  ExigeAtiva();
  ExigeLinhasInteiras();
  if (m_estado == TEstadoDaTabela::Insercao) {
    Cancela();
    return false;
  }
  Cancela();
  if (Vazia() || m_linha < 0) return false;
  if (BeforeDelete && !BeforeDelete(*this)) return false;
  m_recusou = false;
  const int linha = m_linha;
  const quint64 serial = m_dados->Serial(linha);
  QVariantList antigos = m_dados->Valores(linha);
  m_dados->Remove(linha);

  auto anterior = std::find_if(m_pendentes.begin(), m_pendentes.end(),
                               [serial](const TAlteracao& a) { return a.m_serial == serial; });
  if (anterior != m_pendentes.end() && anterior->m_tipo == TTipoDeAlteracao::Insercao) {
    m_pendentes.erase(anterior);  // never reached the database: nothing to write
  } else {
    if (anterior != m_pendentes.end()) {
      antigos = anterior->m_antigos;
      m_pendentes.erase(anterior);
    }
    TAlteracao alteracao(TTipoDeAlteracao::Exclusao, *m_dados, std::move(antigos), {});
    alteracao.m_serial = serial;
    alteracao.m_linha = linha;
    m_pendentes.push_back(std::move(alteracao));
  }
  if (AfterDelete) AfterDelete(*this);
  return !m_recusou;
}

void TTabela::Escreve(const TAlteracao& alteracao) const {
  const std::vector<TColuna>& colunas = m_dados->Colunas();
  const int chave = m_dados->IndiceDaChave();
  QStringList nomes;
  QVariantList valores;
  switch (alteracao.m_tipo) {
    case TTipoDeAlteracao::Insercao: {
      // Columns left empty get the table's defaults.
      for (size_t i = 0; i < colunas.size(); ++i) {
        const QVariant& v = alteracao.m_novos.at(static_cast<int>(i));
        if (colunas[i].Gravavel && !v.isNull()) {
          nomes << colunas[i].Nome;
          valores << v;
        }
      }
      if (nomes.isEmpty()) {
        m_conexao.Executa(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_tabela));
        return;
      }
      // A batch inserts thousands of rows of some two hundred columns: the
      // text, the same for rows filled alike, is not joined again for each.
      if (m_textoDaInsercao.isEmpty() || m_tabelaDaInsercao != m_tabela || nomes != m_colunasDaInsercao) {
        QStringList marcas;
        for (int i = 0; i < nomes.size(); ++i) marcas << QStringLiteral("?");
        m_textoDaInsercao = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(m_tabela, nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
        m_colunasDaInsercao = nomes;
        m_tabelaDaInsercao = m_tabela;
      }
      m_conexao.Executa(m_textoDaInsercao, valores);
      return;
    }
    case TTipoDeAlteracao::Alteracao: {
      for (size_t i = 0; i < colunas.size(); ++i) {
        const int c = static_cast<int>(i);
        if (colunas[i].Gravavel && !ValoresIguais(alteracao.m_antigos.at(c), alteracao.m_novos.at(c))) {
          nomes << colunas[i].Nome + QStringLiteral(" = ?");
          valores << alteracao.m_novos.at(c);
        }
      }
      if (nomes.isEmpty()) return;
      if (chave < 0) throw EErroDeBanco(QStringLiteral("Erro: a consulta de ") + m_nome + QStringLiteral(" não traz a chave"));
      valores << alteracao.m_antigos.at(chave);
      TConsulta q = m_conexao.Executa(
          QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(m_tabela, nomes.join(QLatin1Char(',')), m_chave),
          valores);
      if (q.numRowsAffected() == 0) throw EErroDeBanco(kRegistroNaoEncontrado);
      return;
    }
    case TTipoDeAlteracao::Exclusao:
      if (chave < 0) throw EErroDeBanco(QStringLiteral("Erro: a consulta de ") + m_nome + QStringLiteral(" não traz a chave"));
      // A row another user deleted first is just as gone: no refusal.
      m_conexao.Executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_tabela, m_chave),
                        {alteracao.m_antigos.at(chave)});
      return;
  }
}

void TTabela::Desfaz(const TAlteracao& alteracao) {
  switch (alteracao.m_tipo) {
    case TTipoDeAlteracao::Insercao: {
      const int linha = m_dados->LinhaDoSerial(alteracao.m_serial);
      if (linha >= 0) m_dados->Remove(linha);
      return;
    }
    case TTipoDeAlteracao::Alteracao: {
      const int linha = m_dados->LinhaDoSerial(alteracao.m_serial);
      if (linha >= 0) m_dados->Substitui(linha, alteracao.m_antigos);
      return;
    }
    case TTipoDeAlteracao::Exclusao: {
      const quint64 serial = m_dados->Insere(alteracao.m_linha, alteracao.m_antigos);
      Posiciona(m_dados->LinhaDoSerial(serial));
      m_fim = m_inicio = false;
      return;
    }
  }
}

bool TTabela::AplicaAlteracoes() {
  if (m_emMemoria) m_pendentes.clear();
  if (m_pendentes.empty()) return true;
  std::vector<TAlteracao> alteracoes = std::move(m_pendentes);
  m_pendentes.clear();
  size_t atual = 0;
  QString erro;
  try {
    // Every check before the first write: a question or a message never waits
    // with a transaction open.
    for (atual = 0; atual < alteracoes.size(); ++atual)
      if (BeforeUpdateRecord) BeforeUpdateRecord(alteracoes[atual]);
    TEsperaPorConflito espera;
    for (;;) {
      try {
        TTransacao transacao(m_conexao);
        for (atual = 0; atual < alteracoes.size(); ++atual) {
          if (NaTransacao) NaTransacao(alteracoes[atual]);
          Escreve(alteracoes[atual]);
        }
        atual = alteracoes.size() - 1;
        transacao.Confirma();
        for (const TAlteracao& a : alteracoes)
          if (a.m_tipo != TTipoDeAlteracao::Exclusao) m_gravadas.push_back(a.m_serial);
        return true;
      } catch (const EErroDeBanco& e) {
        // Another program wrote the same rows first: its work is in, so the
        // checks run again on what it left. Inside a caller's transaction
        // nothing can be tried again.
        if (!EhConflitoDeTrava(e) || m_conexao.EmTransacao() || !espera.Espera()) throw;
      }
    }
  } catch (const EErroDeBanco& e) {
    erro = e.Texto();
  } catch (const std::exception& e) {
    erro = QString::fromUtf8(e.what());
  } catch (...) {
    // Not a refusal (the end of the program's work by a signal): nothing to
    // tell the user, the rows only go back to what the database holds.
    for (auto a = alteracoes.rbegin(); a != alteracoes.rend(); ++a) Desfaz(*a);
    m_recusou = true;
    throw;
  }
  const TTipoDeAlteracao tipo = alteracoes[qMin(atual, alteracoes.size() - 1)].m_tipo;
  for (auto a = alteracoes.rbegin(); a != alteracoes.rend(); ++a) Desfaz(*a);
  m_recusou = true;
  if (OnReconcileError)
    OnReconcileError(*this, erro, tipo);
  else
    Mensagem(erro);
  return false;
}

// ---------------------------------------------------------------------------

TTabelaDePesquisa::TTabelaDePesquisa(TTabela& origem, QString nome) : m_origem(origem), m_nome(std::move(nome)) {}

TTabelaDePesquisa::~TTabelaDePesquisa() = default;

void TTabelaDePesquisa::Clona() {
  if (!m_origem.Ativa())
    throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + m_origem.Nome() + QStringLiteral(" está fechada"));
  Liga(m_origem.Dados());
}

void TTabelaDePesquisa::AntesDeLocalizar(const QStringList& colunas, const QVariantList& valores, int opcoes) {
  m_origem.LeParaABusca(colunas, valores, opcoes);
}

void TTabelaDePesquisa::Reler() {
  if (!Ativa()) throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + m_nome + QStringLiteral(" está fechada"));
  m_origem.Reler();
}

void AbreRegistro(TTabela& tabela, TTabelaDePesquisa& pesquisa, const std::function<void()>& aoAbrir) {
  if (!tabela.Ativa()) {
    tabela.Abre();
    if (aoAbrir) aoAbrir();
  } else {
    tabela.Reler();
  }
  if (!pesquisa.Ativa()) pesquisa.Clona();
}
