#include "database/DadosDaTabela.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "database/ErroDeBanco.h"

bool ValoresIguais(const QVariant& a, const QVariant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
  return a == b;
}

int TDadosDaTabela::ExigeColuna(const QString& nome) const {
  // Callers mostly name a column as it is kept, in upper case: found as
  // given, the name costs no upper-case copy.
  const auto comoDado = m_indices.constFind(nome);
  if (comoDado != m_indices.constEnd()) return *comoDado;
  const int i = IndiceDaColuna(nome);
  if (i < 0) throw EErroDeBanco(QStringLiteral("Erro: campo não encontrado: ") + nome);
  return i;
}

QVariant TDadosDaTabela::Chave(int linha) const {
  return m_chave >= 0 ? Valores(linha).at(m_chave) : QVariant();
}

int TDadosDaTabela::LinhaDaChave(const QVariant& chave, int provavel) const {
  if (m_chave < 0 || chave.isNull()) return -1;
  if (provavel >= 0 && provavel < Quantidade() && ValoresIguais(Valores(provavel).at(m_chave), chave)) return provavel;
  if (const std::vector<int>* linhas = LinhasComValor(m_chave, chave)) {
    for (const int i : *linhas)
      if (ValoresIguais(Valores(i).at(m_chave), chave)) return i;
    return -1;
  }
  for (int i = 0; i < Quantidade(); ++i)
    if (ValoresIguais(Valores(i).at(m_chave), chave)) return i;
  return -1;
}

int TDadosDaTabela::LinhaDoSerial(quint64 serial, int provavel) const {
  if (provavel >= 0 && provavel < Quantidade() && m_linhas[static_cast<size_t>(provavel)].serial == serial)
    return provavel;
  for (int i = 0; i < Quantidade(); ++i)
    if (m_linhas[static_cast<size_t>(i)].serial == serial) return i;
  return -1;
}

namespace {

QString SemBrancosADireita(const QString& texto) {
  int fim = texto.size();
  while (fim > 0 && texto.at(fim - 1) == QLatin1Char(' ')) --fim;
  return texto.left(fim);
}

bool TipoInteiro(QMetaType::Type tipo) {
  return tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Short ||
         tipo == QMetaType::UInt || tipo == QMetaType::ULongLong;
}

}  // namespace

bool TDadosDaTabela::Indexavel(int coluna) const {
  if (coluna < 0 || coluna >= static_cast<int>(m_colunas.size())) return false;
  const QMetaType::Type tipo = m_colunas[static_cast<size_t>(coluna)].Tipo;
  return tipo == QMetaType::QString || TipoInteiro(tipo);
}

// Null values stay out: a search never finds them by a value. Texts are
// keyed without regard to case, so the same index serves both kinds of
// search; the caller compares the rows it gets as its search does.
QString TDadosDaTabela::ChaveDoIndice(int coluna, const QVariant& valor) const {
  if (valor.isNull() || !valor.isValid()) return QString();
  if (m_colunas[static_cast<size_t>(coluna)].Tipo == QMetaType::QString)
    return QLatin1Char('t') + SemBrancosADireita(valor.toString()).toCaseFolded();
  bool ok = false;
  const qlonglong n = valor.toLongLong(&ok);
  return ok ? QLatin1Char('n') + QString::number(n) : QString();
}

const std::vector<int>* TDadosDaTabela::LinhasComValor(int coluna, const QVariant& procurado) const {
  if (!Indexavel(coluna) || procurado.isNull() || !procurado.isValid()) return nullptr;
  QVariant valor = procurado;
  const QMetaType::Type tipo = m_colunas[static_cast<size_t>(coluna)].Tipo;
  // A text searched in a number column is compared as that number, when it is one.
  if (tipo != QMetaType::QString && !TipoInteiro(static_cast<QMetaType::Type>(valor.typeId()))) {
    if (!valor.convert(QMetaType(tipo))) return nullptr;
  }
  auto indice = m_indicesPorValor.find(coluna);
  if (indice == m_indicesPorValor.end()) {
    indice = m_indicesPorValor.insert(coluna, TIndice());
    for (int i = 0; i < Quantidade(); ++i) {
      const QString chave = ChaveDoIndice(coluna, Valores(i).at(coluna));
      if (!chave.isNull()) (*indice)[chave].push_back(i);
    }
  }
  static const std::vector<int> nenhuma;
  const QString chave = ChaveDoIndice(coluna, valor);
  if (chave.isNull()) return nullptr;
  const auto achadas = indice->constFind(chave);
  return achadas == indice->constEnd() ? &nenhuma : &achadas.value();
}

void TDadosDaTabela::IndexaLinha(int linha) {
  for (auto indice = m_indicesPorValor.begin(); indice != m_indicesPorValor.end(); ++indice) {
    const QString chave = ChaveDoIndice(indice.key(), Valores(linha).at(indice.key()));
    if (chave.isNull()) continue;
    std::vector<int>& linhas = (*indice)[chave];
    linhas.insert(std::lower_bound(linhas.begin(), linhas.end(), linha), linha);
  }
}

void TDadosDaTabela::DesindexaLinha(int linha) {
  for (auto indice = m_indicesPorValor.begin(); indice != m_indicesPorValor.end(); ++indice) {
    const QString chave = ChaveDoIndice(indice.key(), Valores(linha).at(indice.key()));
    if (chave.isNull()) continue;
    const auto linhas = indice->find(chave);
    if (linhas == indice->end()) continue;
    linhas->erase(std::remove(linhas->begin(), linhas->end(), linha), linhas->end());
    if (linhas->empty()) indice->erase(linhas);
  }
}

quint64 TDadosDaTabela::Insere(int linha, QVariantList valores) {
  linha = std::clamp(linha, 0, Quantidade());
  Avisa([linha](IObservadorDosDados* o) { o->AntesDeInserir(linha); });
  const quint64 serial = m_proximoSerial++;
  m_linhas.insert(m_linhas.begin() + linha, Linha{serial, std::move(valores)});
  // A row added at the end keeps every other row's number: the index follows
  // it. Anywhere else the numbers shift and the index is made again when asked.
  if (linha == Quantidade() - 1)
    IndexaLinha(linha);
  else
    m_indicesPorValor.clear();
  Avisa([linha](IObservadorDosDados* o) { o->DepoisDeInserir(linha); });
  return serial;
}

void TDadosDaTabela::Remove(int linha) {
  Avisa([linha](IObservadorDosDados* o) { o->AntesDeRemover(linha); });
  m_indicesPorValor.clear();
  m_linhas.erase(m_linhas.begin() + linha);
  Avisa([linha](IObservadorDosDados* o) { o->DepoisDeRemover(linha); });
}

void TDadosDaTabela::Substitui(int linha, QVariantList valores) {
  DesindexaLinha(linha);
  m_linhas[static_cast<size_t>(linha)].valores = std::move(valores);
  m_linhas[static_cast<size_t>(linha)].tipada = -1;
  IndexaLinha(linha);
  Avisa([linha](IObservadorDosDados* o) { o->LinhaAlterada(linha); });
}

void TDadosDaTabela::DefineValor(int linha, int coluna, QVariant valor) {
  Linha& l = m_linhas[static_cast<size_t>(linha)];
  if (l.tipada < 0) {
    QVariantList valores = l.valores;
    valores[coluna] = std::move(valor);
    Substitui(linha, std::move(valores));
    return;
  }
  DesindexaLinha(linha);
  TDefinidasDaColuna& definidas = m_definidas[coluna];
  if (definidas.Valores.empty()) {
    definidas.Valores.resize(size_t(m_tipadas->Quantidade()));
    definidas.Definida.resize(size_t(m_tipadas->Quantidade()), false);
  }
  definidas.Valores[size_t(l.tipada)] = std::move(valor);
  definidas.Definida[size_t(l.tipada)] = true;
  IndexaLinha(linha);
  Avisa([linha](IObservadorDosDados* o) { o->LinhaAlterada(linha); });
}

void TDadosDaTabela::Desloca(int de, int para) {
  if (de == para) return;
  Avisa([de, para](IObservadorDosDados* o) { o->AntesDeDeslocar(de, para); });
  m_indicesPorValor.clear();
  const auto origem = m_linhas.begin() + de;
  const auto destino = m_linhas.begin() + para;
  if (de < para)
    std::rotate(origem, origem + 1, destino + 1);
  else
    std::rotate(destino, origem, origem + 1);
  Avisa([de, para](IObservadorDosDados* o) { o->DepoisDeDeslocar(de, para); });
}

namespace {

bool MesmasColunas(const std::vector<TColuna>& a, const std::vector<TColuna>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Nome != b[i].Nome || a[i].Tipo != b[i].Tipo) return false;
  return true;
}

}  // namespace

quint64 TDadosDaTabela::NovaGeracao() {
  static std::atomic<quint64> ultima{0};
  return ++ultima;
}

template <typename F>
void TDadosDaTabela::Substituem(std::vector<TColuna> colunas, int chave, F&& preenche) {
  Avisa([](IObservadorDosDados* o) { o->AntesDeReler(); });
  m_indicesPorValor.clear();
  bool mesmosNomes = colunas.size() == m_colunas.size();
  for (size_t i = 0; mesmosNomes && i < colunas.size(); ++i) mesmosNomes = colunas[i].Nome == m_colunas[i].Nome;
  if (!mesmosNomes) m_geracaoDasColunas = NovaGeracao();
  m_colunas = std::move(colunas);
  m_indices.clear();
  for (size_t i = 0; i < m_colunas.size(); ++i) m_indices.insert(m_colunas[i].Nome, static_cast<int>(i));
  m_chave = chave;
  m_linhas.clear();
  m_tipadas.reset();
  m_leitor = nullptr;
  m_definidas.clear();
  preenche();
  Avisa([](IObservadorDosDados* o) { o->DepoisDeReler(); });
}

void TDadosDaTabela::Recarrega(std::vector<TColuna> colunas, std::vector<QVariantList> linhas) {
  int chave = -1;
  for (size_t i = 0; i < colunas.size(); ++i)
    if (colunas[i].Chave) chave = static_cast<int>(i);

  // After a post the order of the keys seldom changes: then the rows stay
  // where they are and only the changed ones are announced.
  bool mesmaOrdem = chave >= 0 && chave == m_chave && linhas.size() == m_linhas.size() &&
                    MesmasColunas(colunas, m_colunas);
  for (size_t i = 0; mesmaOrdem && i < linhas.size(); ++i)
    mesmaOrdem = ValoresIguais(linhas[i].at(chave), Valor(static_cast<int>(i), chave));
  if (mesmaOrdem) {
    for (size_t i = 0; i < linhas.size(); ++i) {
      const QVariantList& atuais = Valores(static_cast<int>(i));
      bool igual = true;
      for (int c = 0; igual && c < atuais.size(); ++c) igual = ValoresIguais(atuais.at(c), linhas[i].at(c));
      if (!igual) Substitui(static_cast<int>(i), std::move(linhas[i]));
    }
    return;
  }

  Substituem(std::move(colunas), chave, [&] {
    m_linhas.reserve(linhas.size());
    for (QVariantList& valores : linhas) m_linhas.push_back(Linha{m_proximoSerial++, std::move(valores)});
  });
}

void TDadosDaTabela::CarregaTipadas(std::vector<TColuna> colunas, std::shared_ptr<const TLinhasTipadas> linhas,
                                    TLeitorDaCelula leitor) {
  int chave = -1;
  for (size_t i = 0; i < colunas.size(); ++i)
    if (colunas[i].Chave) chave = static_cast<int>(i);
  Substituem(std::move(colunas), chave, [&] {
    m_linhas.reserve(size_t(linhas->Quantidade()));
    for (int i = 0; i < linhas->Quantidade(); ++i) m_linhas.push_back(Linha{m_proximoSerial++, {}, i});
    m_tipadas = std::move(linhas);
    m_leitor = leitor;
  });
}

void TDadosDaTabela::Rearranja(const std::vector<int>& ordem) {
  std::vector<char> vista(m_linhas.size(), 0);
  bool completa = ordem.size() == m_linhas.size();
  for (size_t i = 0; completa && i < ordem.size(); ++i) {
    completa = ordem[i] >= 0 && size_t(ordem[i]) < vista.size() && !vista[size_t(ordem[i])];
    if (completa) vista[size_t(ordem[i])] = 1;
  }
  if (!completa) throw std::invalid_argument("Rearranja: a ordem não tem cada linha uma vez");
  Avisa([](IObservadorDosDados* o) { o->AntesDeReler(); });
  m_indicesPorValor.clear();
  // In place, cycle by cycle: tens of thousands of rows are not copied twice.
  std::fill(vista.begin(), vista.end(), 0);
  for (size_t inicio = 0; inicio < ordem.size(); ++inicio) {
    if (vista[inicio]) continue;
    Linha primeira = std::move(m_linhas[inicio]);
    size_t lugar = inicio;
    for (;;) {
      vista[lugar] = 1;
      const auto vem = size_t(ordem[lugar]);
      if (vem == inicio) {
        m_linhas[lugar] = std::move(primeira);
        break;
      }
      m_linhas[lugar] = std::move(m_linhas[vem]);
      lugar = vem;
    }
  }
  Avisa([](IObservadorDosDados* o) { o->DepoisDeReler(); });
}

namespace {

// A Null is one of its column's type, as a row read through the driver keeps it.
QVariant ValorTipado(const TLinhasTipadas& linhas, const std::vector<TColuna>& colunas,
                     TDadosDaTabela::TLeitorDaCelula leitor, int linha, int coluna) {
  if (linhas.Nula(linha, coluna)) return QVariant(QMetaType(colunas[static_cast<size_t>(coluna)].Tipo));
  return leitor(linhas, linha, coluna);
}

}  // namespace

QVariant TDadosDaTabela::ValorDaTipada(int tipada, int coluna) const {
  const auto definidas = m_definidas.constFind(coluna);
  if (definidas != m_definidas.constEnd() && definidas->Definida[size_t(tipada)])
    return definidas->Valores[size_t(tipada)];
  return ValorTipado(*m_tipadas, m_colunas, m_leitor, tipada, coluna);
}

const QVariantList& TDadosDaTabela::Valores(int linha) const {
  const Linha& l = m_linhas[static_cast<size_t>(linha)];
  if (l.tipada >= 0) {
    const int colunas = static_cast<int>(m_colunas.size());
    l.valores.reserve(colunas);
    for (int c = 0; c < colunas; ++c) l.valores.append(ValorDaTipada(l.tipada, c));
    l.tipada = -1;
  }
  return l.valores;
}

QVariant TDadosDaTabela::Valor(int linha, int coluna) const {
  const Linha& l = m_linhas[static_cast<size_t>(linha)];
  if (l.tipada >= 0) return ValorDaTipada(l.tipada, coluna);
  return l.valores.at(coluna);
}



void TDadosDaTabela::Fecha() {
  Avisa([](IObservadorDosDados* o) { o->AntesDeReler(); });
  m_indicesPorValor.clear();
  m_colunas.clear();
  m_geracaoDasColunas = NovaGeracao();
  m_indices.clear();
  m_chave = -1;
  m_linhas.clear();
  m_tipadas.reset();
  m_leitor = nullptr;
  m_definidas.clear();
  Avisa([](IObservadorDosDados* o) { o->DepoisDeReler(); });
  Avisa([](IObservadorDosDados* o) { o->DadosFechados(); });
}

void TDadosDaTabela::Observa(IObservadorDosDados* observador) {
  if (std::find(m_observadores.begin(), m_observadores.end(), observador) == m_observadores.end())
    m_observadores.push_back(observador);
}

void TDadosDaTabela::DeixaDeObservar(IObservadorDosDados* observador) {
  m_observadores.erase(std::remove(m_observadores.begin(), m_observadores.end(), observador),
                       m_observadores.end());
}

// ---------------------------------------------------------------------------

TCursorDeDados::~TCursorDeDados() {
  if (m_dados) m_dados->DeixaDeObservar(this);
}

const std::vector<TColuna>& TCursorDeDados::Colunas() const {
  static const std::vector<TColuna> nenhuma;
  return m_dados ? m_dados->Colunas() : nenhuma;
}

bool TCursorDeDados::TemColuna(const QString& nome) const { return m_dados && m_dados->IndiceDaColuna(nome) >= 0; }

void TCursorDeDados::Liga(std::shared_ptr<TDadosDaTabela> dados) {
  Desliga();
  m_dados = std::move(dados);
  m_sequenciaValida = false;
  m_dados->Observa(this);
  Primeiro();
}

void TCursorDeDados::Desliga() {
  if (!m_dados) return;
  m_dados->DeixaDeObservar(this);
  m_dados.reset();
  m_linha = -1;
  m_fim = m_inicio = true;
}

void TCursorDeDados::Posiciona(int linha) {
  const int n = Quantidade();
  m_linha = n == 0 ? -1 : std::clamp(linha, 0, n - 1);
}

void TCursorDeDados::Primeiro() {
  AntesDeMover();
  const TPosicao antes = PosicaoAtual();
  const int visiveis = Visiveis();
  Posiciona(visiveis == 0 ? 0 : NaPosicao(0));
  m_inicio = true;
  m_fim = visiveis == 0;
  AvisaSeMoveu(antes);
}

void TCursorDeDados::Ultimo() {
  AntesDeMover();
  const TPosicao antes = PosicaoAtual();
  const int visiveis = Visiveis();
  Posiciona(visiveis == 0 ? 0 : NaPosicao(visiveis - 1));
  m_fim = visiveis == 0;
  m_inicio = m_fim;
  AvisaSeMoveu(antes);
}

void TCursorDeDados::Proximo() {
  AntesDeMover();
  const TPosicao antes = PosicaoAtual();
  const int i = Sequencial(m_linha);
  if (i >= 0 && i + 1 < Visiveis()) {
    Posiciona(NaPosicao(i + 1));
    m_inicio = false;
  } else {
    m_fim = true;
  }
  AvisaSeMoveu(antes);
}

void TCursorDeDados::Anterior() {
  AntesDeMover();
  const TPosicao antes = PosicaoAtual();
  const int i = Sequencial(m_linha);
  if (i > 0) {
    Posiciona(NaPosicao(i - 1));
    m_fim = false;
  } else {
    m_inicio = true;
  }
  AvisaSeMoveu(antes);
}

void TCursorDeDados::Ordena(const QString& coluna) {
  const QString nome = coluna.trimmed().toUpper();
  if (!nome.isEmpty() && m_dados) m_dados->ExigeColuna(nome);
  m_colunaDaOrdem = nome;
  m_sequenciaValida = false;
}

void TCursorDeDados::Filtra(TFiltro filtro) {
  m_filtro = std::move(filtro);
  m_sequenciaValida = false;
}

int TCursorDeDados::Visiveis() const {
  return m_filtro ? static_cast<int>(Sequencia().size()) : Quantidade();
}

const std::vector<int>& TCursorDeDados::Sequencia() const {
  if (m_sequenciaValida) return m_sequencia;
  const int n = Quantidade();
  m_sequencia.clear();
  m_sequencia.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    if (!m_filtro || m_filtro(m_dados->Valores(i))) m_sequencia.push_back(i);
  const int coluna = m_colunaDaOrdem.isEmpty() || !m_dados ? -1 : m_dados->IndiceDaColuna(m_colunaDaOrdem);
  if (coluna >= 0) {
    const bool texto = m_dados->Colunas()[static_cast<size_t>(coluna)].Tipo == QMetaType::QString;
    std::stable_sort(m_sequencia.begin(), m_sequencia.end(), [&](int a, int b) {
      const QVariant& va = m_dados->Valores(a).at(coluna);
      const QVariant& vb = m_dados->Valores(b).at(coluna);
      if (va.isNull() || vb.isNull()) return va.isNull() && !vb.isNull();
      if (texto) return va.toString().compare(vb.toString(), Qt::CaseInsensitive) < 0;
      return QVariant::compare(va, vb) == QPartialOrdering::Less;
    });
  }
  m_posicaoNaSequencia.assign(static_cast<size_t>(n), -1);  // -1: a row the filter hides
  for (size_t i = 0; i < m_sequencia.size(); ++i) m_posicaoNaSequencia[static_cast<size_t>(m_sequencia[i])] = int(i);
  m_sequenciaValida = true;
  return m_sequencia;
}

int TCursorDeDados::NaPosicao(int posicao) const {
  return Reordenada() ? Sequencia()[static_cast<size_t>(posicao)] : posicao;
}

int TCursorDeDados::Sequencial(int linha) const {
  if (linha < 0 || linha >= Quantidade()) return -1;
  if (!Reordenada()) return linha;
  Sequencia();
  return m_posicaoNaSequencia[static_cast<size_t>(linha)];
}

void TCursorDeDados::LinhaAlterada(int) { m_sequenciaValida = false; }

void TCursorDeDados::MoveParaLinha(int linha) {
  AntesDeMover();
  const TPosicao antes = PosicaoAtual();
  Posiciona(linha);
  m_fim = m_inicio = Quantidade() == 0;
  AvisaSeMoveu(antes);
}

TCursorDeDados::TPosicao TCursorDeDados::PosicaoAtual() const {
  const bool naLinha = m_dados && m_linha >= 0 && m_linha < m_dados->Quantidade();
  return {m_linha, naLinha ? m_dados->Chave(m_linha) : QVariant()};
}

void TCursorDeDados::AvisaSeMoveu(const TPosicao& antes) {
  const TPosicao agora = PosicaoAtual();
  if (agora.Linha != antes.Linha || !ValoresIguais(agora.Chave, antes.Chave)) DepoisDeMover();
}

QVariant TCursorDeDados::Valor(const QString& coluna) const {
  if (!m_dados) throw EErroDeBanco(QStringLiteral("Erro: tabela fechada"));
  return Valor(m_dados->ExigeColuna(coluna));
}

QVariant TCursorDeDados::Valor(int coluna) const {
  if (!m_dados || m_linha < 0) {
    const auto& colunas = Colunas();
    if (coluna >= 0 && coluna < static_cast<int>(colunas.size()))
      return QVariant(QMetaType(colunas[static_cast<size_t>(coluna)].Tipo));
    return QVariant();
  }
  return m_dados->Valor(m_linha, coluna);
}

namespace {

bool Corresponde(const TColuna& coluna, const QVariant& valor, const QVariant& procurado, int opcoes) {
  const bool parcial = opcoes & TCursorDeDados::Parcial;
  const Qt::CaseSensitivity caixa = opcoes & TCursorDeDados::SemCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
  if (procurado.isNull() || !procurado.isValid()) return valor.isNull();
  if (valor.isNull()) return false;
  if (coluna.Tipo == QMetaType::QString || procurado.typeId() == QMetaType::QString) {
    const QString a = SemBrancosADireita(valor.toString());
    const QString b = SemBrancosADireita(procurado.toString());
    if (parcial) return a.startsWith(b, caixa);
    if (coluna.Tipo == QMetaType::QString) return a.compare(b, caixa) == 0;
  }
  // A value of another type is compared as the column's type, as typed text
  // ("007" for a number) is.
  QVariant convertido = procurado;
  if (!convertido.convert(QMetaType(coluna.Tipo))) return false;
  if (coluna.Escala > 0) return valor.toString().toDouble() == convertido.toString().toDouble();
  return valor == convertido;
}

}  // namespace

bool TCursorDeDados::Localiza(const QStringList& colunas, const QVariantList& valores, int opcoes) {
  if (!m_dados) return false;
  AntesDeMover();
  AntesDeLocalizar(colunas, valores, opcoes);
  if (!m_dados) return false;
  std::vector<int> indices;
  for (const QString& c : colunas) indices.push_back(m_dados->ExigeColuna(c.trimmed()));
  const auto procurado = [&valores](size_t i) {
    return i < static_cast<size_t>(valores.size()) ? valores.at(static_cast<int>(i)) : QVariant();
  };
  const auto corresponde = [&](int linha) {
    const QVariantList& v = m_dados->Valores(linha);
    bool achou = true;
    for (size_t i = 0; achou && i < indices.size(); ++i)
      achou = Corresponde(m_dados->Colunas()[static_cast<size_t>(indices[i])], v.at(indices[i]), procurado(i), opcoes);
    return achou;
  };
  // A whole-value search goes through the rows that hold the value of one of
  // its columns: the first of them in the cursor's order is the one a walk
  // from the top would have found.
  if (!(opcoes & Parcial)) {
    for (size_t i = 0; i < indices.size(); ++i) {
      const std::vector<int>* candidatas = m_dados->LinhasComValor(indices[i], procurado(i));
      if (candidatas == nullptr) continue;
      int melhor = -1;
      int posicaoDaMelhor = -1;
      for (const int linha : *candidatas) {
        const int posicao = Sequencial(linha);
        if (posicao < 0 || (melhor >= 0 && posicao >= posicaoDaMelhor) || !corresponde(linha)) continue;
        melhor = linha;
        posicaoDaMelhor = posicao;
        if (!Reordenada()) break;  // candidates come in the rows' order
      }
      if (melhor < 0) return false;
      MoveParaLinha(melhor);
      return true;
    }
  }
  for (int posicao = 0; posicao < Visiveis(); ++posicao) {
    const int linha = NaPosicao(posicao);
    if (corresponde(linha)) {
      MoveParaLinha(linha);
      return true;
    }
  }
  return false;
}

void TCursorDeDados::AntesDeInserir(int) {
  m_vaziaAntesDeInserir = Quantidade() == 0;
  m_sequenciaValida = false;
}

void TCursorDeDados::DepoisDeInserir(int linha) {
  if (m_vaziaAntesDeInserir) {
    Posiciona(0);
    m_fim = m_inicio = false;
  } else if (m_linha >= linha) {
    ++m_linha;
  }
}

void TCursorDeDados::DepoisDeRemover(int linha) {
  m_sequenciaValida = false;
  if (m_linha > linha) {
    --m_linha;
  } else if (m_linha == linha) {
    Posiciona(m_linha);
  }
  if (Quantidade() == 0) m_fim = m_inicio = true;
}

void TCursorDeDados::DepoisDeDeslocar(int de, int para) {
  m_sequenciaValida = false;
  // The cursor keeps its row, wherever it went.
  if (m_linha == de)
    m_linha = para;
  else if (de < m_linha && m_linha <= para)
    --m_linha;
  else if (para <= m_linha && m_linha < de)
    ++m_linha;
}

void TCursorDeDados::AntesDeReler() {
  m_linhaAntesDeReler = m_linha;
  m_chaveAntesDeReler = m_linha >= 0 ? m_dados->Chave(m_linha) : QVariant();
}

void TCursorDeDados::DepoisDeReler() {
  m_sequenciaValida = false;
  // The same row where it still is; else the same place.
  const int porChave = m_dados->LinhaDaChave(m_chaveAntesDeReler);
  Posiciona(porChave >= 0 ? porChave : m_linhaAntesDeReler);
  m_fim = m_inicio = Quantidade() == 0;
}

void TCursorDeDados::DadosFechados() { Desliga(); }
