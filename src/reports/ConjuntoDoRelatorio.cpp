#include "reports/ConjuntoDoRelatorio.h"

#include <QSqlField>
#include <QSqlRecord>

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Moeda.h"

namespace {

// NUMERIC values arrive as exact decimal text; the report keeps them as money.
QVariant ValorDoRelatorio(const QVariant& lido, int escala) {
  if (escala <= 0 || lido.isNull() || escala > Moeda::kCasas) return lido;
  const std::optional<Moeda> valor = Moeda::DeTexto(lido.toString());
  return valor ? QVariant::fromValue(*valor) : lido;
}

// Money from a stored integer of `escala` decimals (at most money's), when
// it fits.
std::optional<Moeda> MoedaDoInteiro(qint64 inteiro, int escala) {
  qint64 fator = 1;
  for (int i = escala; i < Moeda::kCasas; ++i) fator *= 10;
  qint64 dezMilesimos = 0;
  if (__builtin_mul_overflow(inteiro, fator, &dezMilesimos)) return std::nullopt;
  return Moeda::DeDezMilesimos(dezMilesimos);
}

// The same money taken from the stored integer, without its text: thousands
// of rows of a few dozen amounts each. Anything else (another column, a Null,
// an amount beyond what money holds) goes through the text as above.
QVariant ValorDaColuna(const TConsulta& consulta, int coluna, int escala) {
  if (escala > 0 && escala <= Moeda::kCasas)
    if (const std::optional<qint64> inteiro = consulta.InteiroDaEscala(coluna))
      if (const std::optional<Moeda> valor = MoedaDoInteiro(*inteiro, escala)) return QVariant::fromValue(*valor);
  return ValorDoRelatorio(consulta.value(coluna), escala);
}

}  // namespace

TConjuntoDoRelatorio::TConjuntoDoRelatorio(QString nomeDoUsuario)
    : m_nomeDoUsuario(std::move(nomeDoUsuario)), m_linhas(std::make_shared<TDadosDaTabela>()) {}

TConjuntoDoRelatorio::~TConjuntoDoRelatorio() = default;

namespace {

// A column name met a second time becomes NAME_1, then NAME_2.
QStringList SemRepeticoes(QStringList nomes) {
  QHash<QString, int> vezes;  // by upper-case name
  for (QString& nome : nomes) {
    int& repeticoes = vezes[nome.toUpper()];
    if (repeticoes > 0) nome += QLatin1Char('_') + QString::number(repeticoes);
    ++repeticoes;
  }
  return nomes;
}

// The column as the driver's road describes it: a scaled number is a double
// column with its decimals, a text its characters.
TColuna ColunaTipada(const TLinhasTipadas::TColunaTipada& tipada) {
  using T = TLinhasTipadas::TTipo;
  TColuna c;
  switch (tipada.Tipo) {
    case T::Texto: c.Tipo = QMetaType::QString; c.Tamanho = tipada.Largura; break;
    case T::Inteiro: c.Tipo = QMetaType::Int; break;
    case T::InteiroLongo: c.Tipo = QMetaType::LongLong; break;
    case T::Escalado: c.Tipo = QMetaType::Double; c.Escala = tipada.Escala; break;
    case T::Duplo: c.Tipo = QMetaType::Double; break;
    case T::Data: c.Tipo = QMetaType::QDate; break;
    case T::Hora: c.Tipo = QMetaType::QTime; break;
    case T::Momento: c.Tipo = QMetaType::QDateTime; break;
    case T::Logico: c.Tipo = QMetaType::Bool; break;
  }
  c.Gravavel = false;
  return c;
}

// A typed cell as the report keeps it: money from its stored integer, the
// rest as the dataset keeps it (a scale beyond money's as exact text).
QVariant CelulaDoRelatorio(const TLinhasTipadas& linhas, int linha, int coluna) {
  const TLinhasTipadas::TColunaTipada& c = linhas.Colunas()[size_t(coluna)];
  if (c.Tipo == TLinhasTipadas::TTipo::Escalado && c.Escala <= Moeda::kCasas && !linhas.Nula(linha, coluna))
    if (const std::optional<Moeda> valor = MoedaDoInteiro(linhas.Numero(linha, coluna), c.Escala))
      return QVariant::fromValue(*valor);
  return linhas.Valor(linha, coluna);
}

}  // namespace

void TConjuntoDoRelatorio::Abre(TConexao& conexao, const QString& sql, const QVariantList& parametros) {
  Abre(conexao, sql, parametros, TColunaLida());
}

void TConjuntoDoRelatorio::Abre(TConexao& conexao, const QString& sql, const QVariantList& parametros,
                                const TColunaLida& lida) {
  Fecha();
  TEscolhaDasColunas escolha;
  if (lida)
    escolha = [&lida](std::vector<TLinhasTipadas::TColunaTipada>& colunas) {
      QStringList nomes;
      for (const TLinhasTipadas::TColunaTipada& c : colunas) nomes << c.Nome;
      nomes = SemRepeticoes(nomes);
      for (size_t i = 0; i < colunas.size(); ++i) colunas[i].Omitida = !lida(nomes.at(int(i)).toUpper());
    };
  if (std::optional<TLinhasTipadas> tipadas = conexao.LeTipadas(sql, parametros, escolha)) {
    std::vector<TColuna> colunas;
    QStringList nomes;
    for (const TLinhasTipadas::TColunaTipada& c : tipadas->Colunas()) {
      colunas.push_back(ColunaTipada(c));
      nomes << c.Nome;
    }
    nomes = SemRepeticoes(nomes);
    for (size_t i = 0; i < colunas.size(); ++i) colunas[i].Nome = nomes.at(int(i)).toUpper();
    m_nomes = nomes;
    m_linhas->CarregaTipadas(std::move(colunas), std::make_shared<const TLinhasTipadas>(std::move(*tipadas)),
                             CelulaDoRelatorio);
    Liga(m_linhas);
    return;
  }
  TConsulta consulta = conexao.ExecutaLeitura(sql, parametros);
  const QSqlRecord registro = consulta.record();
  std::vector<TColuna> colunas;
  QStringList nomes;
  for (int i = 0; i < registro.count(); ++i) {
    const QSqlField campo = registro.field(i);
    TColuna c;
    c.Tipo = static_cast<QMetaType::Type>(campo.metaType().id());
    if (c.Tipo == QMetaType::QString && campo.length() > 0) c.Tamanho = campo.length() / 4;
    if (c.Tipo == QMetaType::Double && campo.precision() > 0) c.Escala = campo.precision();
    c.Gravavel = false;
    colunas.push_back(std::move(c));
    nomes << campo.name();
  }
  std::vector<QVariantList> linhas;
  const int n = static_cast<int>(colunas.size());
  while (consulta.next()) {
    QVariantList valores;
    valores.reserve(n);
    for (int i = 0; i < n; ++i) valores.append(ValorDaColuna(consulta, i, colunas[size_t(i)].Escala));
    linhas.push_back(std::move(valores));
  }
  Carrega(std::move(colunas), SemRepeticoes(nomes), std::move(linhas));
}

void TConjuntoDoRelatorio::Carrega(std::vector<TColuna> colunas, const QStringList& nomes,
                                   std::vector<QVariantList> linhas) {
  Fecha();
  for (size_t i = 0; i < colunas.size(); ++i) colunas[i].Nome = nomes.value(int(i)).toUpper();
  m_nomes = nomes;
  m_linhas->Recarrega(std::move(colunas), std::move(linhas));
  Liga(m_linhas);
}

void TConjuntoDoRelatorio::Fecha() {
  m_mestre = nullptr;
  m_colunasDoMestre.clear();
  m_colunasDoDetalhe.clear();
  m_filtro = nullptr;
  Filtra(nullptr);
  Ordena(QString());
  m_nomes.clear();
  if (Ativa()) m_linhas->Fecha();  // lets this cursor go
  m_linhas = std::make_shared<TDadosDaTabela>();
}

void TConjuntoDoRelatorio::DefineValor(const QString& coluna, const QVariant& valor) {
  if (!Ativa() || Linha() < 0) throw EErroDeBanco(QStringLiteral("Erro: ") + m_nomeDoUsuario + QStringLiteral(" sem registro"));
  m_linhas->DefineValor(Linha(), m_linhas->ExigeColuna(coluna), valor);
}

void TConjuntoDoRelatorio::EliminaLinhaAtual() {
  if (!Ativa() || Linha() < 0 || Fim()) return;
  // The row after it takes its place in the order walked.
  const int linha = Linha();
  Proximo();
  const bool eraAUltima = Fim();
  const int proxima = Linha();
  m_linhas->Remove(linha);
  if (eraAUltima) {
    Ultimo();
    Proximo();
  } else {
    MoveParaLinha(proxima > linha ? proxima - 1 : proxima);
  }
}

void TConjuntoDoRelatorio::DefineMestre(TConjuntoDoRelatorio* mestre, const QStringList& camposDoMestre,
                                        const QStringList& camposDoDetalhe) {
  m_mestre = nullptr;
  m_colunasDoMestre.clear();
  m_colunasDoDetalhe.clear();
  if (mestre && Ativa() && mestre->Ativa()) {
    const QStringList detalhe = camposDoDetalhe.isEmpty() ? camposDoMestre : camposDoDetalhe;
    for (int i = 0; i < camposDoMestre.size(); ++i) {
      m_colunasDoMestre.push_back(mestre->Dados()->ExigeColuna(camposDoMestre.at(i).trimmed()));
      m_colunasDoDetalhe.push_back(m_linhas->ExigeColuna(detalhe.value(i).trimmed()));
    }
    m_mestre = mestre;
  }
  AplicaFiltros();
  Primeiro();
}

void TConjuntoDoRelatorio::DefineFiltro(TFiltro filtro) {
  m_filtro = std::move(filtro);
  AplicaFiltros();
  Primeiro();
}

int TConjuntoDoRelatorio::QuantidadeVisivel() {
  if (!Ativa()) return 0;
  const int atual = Linha();
  int n = 0;
  for (Primeiro(); !Fim(); Proximo()) ++n;
  if (atual >= 0) MoveParaLinha(atual);
  return n;
}

std::vector<int> TConjuntoDoRelatorio::LinhasDoFiltro() const {
  std::vector<int> linhas;
  for (int i = 0; Ativa() && i < m_linhas->Quantidade(); ++i)
    if (!m_filtro || m_filtro(m_linhas->Valores(i))) linhas.push_back(i);
  return linhas;
}

quint64 TConjuntoDoRelatorio::SerialDoMestre() const {
  if (!m_mestre || !m_mestre->Ativa() || m_mestre->Linha() < 0 || (m_mestre->Fim() && m_mestre->Inicio()))
    return 0;
  return m_mestre->Dados()->Serial(m_mestre->Linha());
}

void TConjuntoDoRelatorio::AplicaFiltros() {
  m_serialDoMestre = SerialDoMestre();
  if (!m_mestre && !m_filtro) {
    Filtra(nullptr);
    return;
  }
  // The master's values are taken once: the link is applied again when the
  // master has moved (AntesDeMover).
  QVariantList chave;
  const bool semMestre = m_mestre && m_serialDoMestre == 0;
  if (m_mestre && !semMestre)
    for (int c : m_colunasDoMestre) chave << m_mestre->Dados()->Valor(m_mestre->Linha(), c);
  Filtra([this, chave, semMestre](const QVariantList& valores) {
    if (semMestre) return false;
    for (size_t i = 0; i < m_colunasDoDetalhe.size(); ++i)
      if (!ValoresIguais(valores.at(m_colunasDoDetalhe[i]), chave.at(int(i)))) return false;
    return !m_filtro || m_filtro(valores);
  });
}

void TConjuntoDoRelatorio::AntesDeMover() {
  if (m_mestre && SerialDoMestre() != m_serialDoMestre) AplicaFiltros();
}
