#include "database/forms/AgrupamentoDaGrade.h"

#include <QDateTime>
#include <algorithm>
#include <map>

#include "database/VisaoDoCadastro.h"
#include "database/forms/FiltroDaGrade.h"
#include "foundation/NumeroDecimal.h"

namespace {

bool EhNumero(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Short:
      return true;
    default:
      return false;
  }
}

// Dates and numbers by value, empty ones first; anything else by its caption.
int ComparaValoresDoGrupo(const QVariant& a, const QVariant& b, const QString& textoA, const QString& textoB) {
  const bool vazioA = a.isNull() || !a.isValid(), vazioB = b.isNull() || !b.isValid();
  if (vazioA || vazioB) return vazioA == vazioB ? 0 : (vazioA ? -1 : 1);
  if (a.metaType().id() == QMetaType::QDate && b.metaType().id() == QMetaType::QDate)
    return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
  if (a.metaType().id() == QMetaType::QDateTime && b.metaType().id() == QMetaType::QDateTime)
    return a.toDateTime() < b.toDateTime() ? -1 : (b.toDateTime() < a.toDateTime() ? 1 : 0);
  if (EhNumero(a) && EhNumero(b)) return a.toDouble() < b.toDouble() ? -1 : (b.toDouble() < a.toDouble() ? 1 : 0);
  return QString::localeAwareCompare(textoA, textoB);
}

}  // namespace

TAgrupamentoDaGrade::TAgrupamentoDaGrade(TFiltroDaGrade& filtro, QObject* pai)
    : QAbstractProxyModel(pai), m_filtro(filtro) {
  QAbstractProxyModel::setSourceModel(&filtro);
  // Structure changes below become one layout change here, so the grid keeps
  // its current cell across them.
  // Without groups the rows are the filter's: their insertions and removals
  // pass as they are, so the grid moves its current row as it always does.
  connect(&filtro, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int de, int ate) {
    if (m_campos.isEmpty())
      beginInsertRows(QModelIndex(), de, ate);
    else
      AntesDeMudar();
  });
  connect(&filtro, &QAbstractItemModel::rowsInserted, this, [this] {
    if (!m_campos.isEmpty()) return DepoisDeMudar();
    Monta();
    endInsertRows();
  });
  connect(&filtro, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int de, int ate) {
    if (m_campos.isEmpty())
      beginRemoveRows(QModelIndex(), de, ate);
    else
      AntesDeMudar();
  });
  connect(&filtro, &QAbstractItemModel::rowsRemoved, this, [this] {
    if (!m_campos.isEmpty()) return DepoisDeMudar();
    Monta();
    endRemoveRows();
  });
  connect(&filtro, &QAbstractItemModel::layoutAboutToBeChanged, this, &TAgrupamentoDaGrade::AntesDeMudar);
  connect(&filtro, &QAbstractItemModel::layoutChanged, this, &TAgrupamentoDaGrade::DepoisDeMudar);
  connect(&filtro, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
  connect(&filtro, &QAbstractItemModel::modelReset, this, [this] {
    Monta();
    endResetModel();
  });
  connect(&filtro, &QAbstractItemModel::dataChanged, this, &TAgrupamentoDaGrade::DadosMudaram);
  connect(&filtro, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
  Monta();
}

void TAgrupamentoDaGrade::DefineCampos(const QStringList& campos) {
  beginResetModel();
  m_campos.clear();
  for (const QString& c : campos) m_campos << c.toUpper();
  Monta();
  endResetModel();
}

void TAgrupamentoDaGrade::Monta() {
  m_linhas.clear();
  const int total = m_filtro.rowCount();
  m_daOrigem.assign(static_cast<size_t>(total), -1);
  QList<int> colunas;
  QStringList titulos;
  for (const QString& campo : m_campos) {
    const int c = m_filtro.ColunaDoCampo(campo);
    if (c < 0) continue;
    colunas << c;
    titulos << m_filtro.headerData(c, Qt::Horizontal).toString();
  }
  if (colunas.isEmpty()) {
    for (int l = 0; l < total; ++l) {
      m_daOrigem[static_cast<size_t>(l)] = static_cast<int>(m_linhas.size());
      m_linhas.push_back({l, 0, QString(), {}});
    }
    Soma();
    return;
  }
  // Groups in the order of their values, not of their captions (a date shown
  // "29/02/2024" comes after "31/01/2022"); the rows keep the register's
  // order inside.
  struct TChave {
    QStringList textos;
    QVariantList valores;
    int origem;
  };
  std::vector<TChave> chaves;
  chaves.reserve(static_cast<size_t>(total));
  for (int l = 0; l < total; ++l) {
    TChave chave{{}, {}, l};
    for (int c : colunas) {
      const QModelIndex celula = m_filtro.index(l, c);
      chave.textos << celula.data().toString();
      chave.valores << celula.data(Qt::EditRole);
    }
    chaves.push_back(std::move(chave));
  }
  std::stable_sort(chaves.begin(), chaves.end(), [](const TChave& a, const TChave& b) {
    for (int i = 0; i < a.textos.size(); ++i) {
      const int r = ComparaValoresDoGrupo(a.valores.at(i), b.valores.at(i), a.textos.at(i), b.textos.at(i));
      if (r != 0) return r < 0;
    }
    return false;
  });
  QStringList anterior;
  for (const auto& [chave, valores, origem] : chaves) {
    int nivel = 0;
    while (nivel < chave.size() && nivel < anterior.size() && chave.at(nivel) == anterior.at(nivel)) ++nivel;
    for (int n = nivel; n < chave.size(); ++n)
      m_linhas.push_back({-1, n, titulos.at(n) + QStringLiteral(": ") + chave.at(n), {}});
    anterior = chave;
    m_daOrigem[static_cast<size_t>(origem)] = static_cast<int>(m_linhas.size());
    m_linhas.push_back({origem, static_cast<int>(chave.size()), QString(), {}});
  }
  Soma();
}

Moeda TAgrupamentoDaGrade::ValorSomado(int linhaDoFiltro, int coluna) const {
  const std::optional<TNumeroDecimal> numero = NumeroDaCelula(m_filtro.index(linhaDoFiltro, coluna).data(Qt::EditRole));
  return numero ? Moeda::DeDecimalMetadeLongeDoZero(*numero, Moeda::kCasas) : Moeda();
}

void TAgrupamentoDaGrade::Soma() {
  m_colunasSomadas.clear();
  m_rodape.clear();
  for (int c = 0; c < m_filtro.columnCount(); ++c)
    if (const TColunaDaVisao* coluna = m_filtro.ColunaDaVisao(c); coluna && coluna->Soma) m_colunasSomadas.push_back(c);
  if (m_colunasSomadas.empty()) return;
  for (int c : m_colunasSomadas) m_rodape[c] = Moeda();
  // Each data row adds to the footer and to every group row still open above
  // it: the group rows of its levels, the nearest one of each.
  std::vector<Entrada*> abertos;
  for (Entrada& e : m_linhas) {
    if (e.origem < 0) {
      abertos.resize(static_cast<size_t>(e.nivel));
      for (int c : m_colunasSomadas) e.somas[c] = Moeda();
      abertos.push_back(&e);
      continue;
    }
    for (int c : m_colunasSomadas) {
      const Moeda valor = ValorSomado(e.origem, c);
      m_rodape[c] += valor;
      for (Entrada* grupo : abertos) grupo->somas[c] += valor;
    }
  }
}

Moeda TAgrupamentoDaGrade::SomaDoRodape(int coluna) const {
  const auto achou = m_rodape.find(coluna);
  return achou == m_rodape.end() ? Moeda() : achou->second;
}

QString TAgrupamentoDaGrade::TextoDoRodape(int coluna) const {
  const auto achou = m_rodape.find(coluna);
  const TColunaDaVisao* visao = m_filtro.ColunaDaVisao(coluna);
  if (achou == m_rodape.end() || !visao) return QString();
  return visao->TextoDaSoma(achou->second.Decimal());
}

void TAgrupamentoDaGrade::AntesDeMudar() {
  if (m_mudando) return;
  m_mudando = true;
  emit layoutAboutToBeChanged();
  m_persistentes = persistentIndexList();
  m_origens.clear();
  for (const QModelIndex& i : std::as_const(m_persistentes)) m_origens << QPersistentModelIndex(mapToSource(i));
}

void TAgrupamentoDaGrade::DepoisDeMudar() {
  if (!m_mudando) AntesDeMudar();
  Monta();
  QModelIndexList novos;
  for (int i = 0; i < m_origens.size(); ++i) {
    QModelIndex novo = mapFromSource(m_origens.at(i));
    // A row that went leaves the grid on the row that takes its place.
    if (!novo.isValid() && m_persistentes.at(i).isValid() && rowCount() > 0)
      novo = index(std::min(m_persistentes.at(i).row(), rowCount() - 1), m_persistentes.at(i).column());
    novos << novo;
  }
  changePersistentIndexList(m_persistentes, novos);
  m_persistentes.clear();
  m_origens.clear();
  m_mudando = false;
  emit layoutChanged();
}

void TAgrupamentoDaGrade::DadosMudaram(const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis) {
  bool agrupada = false;
  for (const QString& campo : m_campos) {
    const int c = m_filtro.ColunaDoCampo(campo);
    agrupada = agrupada || (c >= de.column() && c <= ate.column());
  }
  for (int c : m_colunasSomadas) agrupada = agrupada || (c >= de.column() && c <= ate.column());
  if (agrupada) {
    // A value that names a group moves its row to that group; a summed value
    // changes its group's sums and the footer.
    AntesDeMudar();
    DepoisDeMudar();
    return;
  }
  for (int l = de.row(); l <= ate.row(); ++l) {
    const QModelIndex i = mapFromSource(m_filtro.index(l, de.column()));
    if (i.isValid()) emit dataChanged(index(i.row(), de.column()), index(i.row(), ate.column()), papeis);
  }
}

bool TAgrupamentoDaGrade::EhGrupo(int linha) const {
  return linha >= 0 && linha < rowCount() && m_linhas[static_cast<size_t>(linha)].origem < 0;
}

int TAgrupamentoDaGrade::Nivel(int linha) const {
  return linha >= 0 && linha < rowCount() ? m_linhas[static_cast<size_t>(linha)].nivel : 0;
}

QModelIndex TAgrupamentoDaGrade::mapToSource(const QModelIndex& indice) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return QModelIndex();
  const int origem = m_linhas[static_cast<size_t>(indice.row())].origem;
  return origem < 0 ? QModelIndex() : m_filtro.index(origem, indice.column());
}

QModelIndex TAgrupamentoDaGrade::mapFromSource(const QModelIndex& indice) const {
  if (!indice.isValid() || indice.row() >= static_cast<int>(m_daOrigem.size())) return QModelIndex();
  const int linha = m_daOrigem[static_cast<size_t>(indice.row())];
  return linha < 0 ? QModelIndex() : index(linha, indice.column());
}

QModelIndex TAgrupamentoDaGrade::index(int linha, int coluna, const QModelIndex& pai) const {
  if (pai.isValid() || linha < 0 || linha >= rowCount() || coluna < 0 || coluna >= columnCount()) return QModelIndex();
  return createIndex(linha, coluna);
}

int TAgrupamentoDaGrade::rowCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(m_linhas.size());
}

int TAgrupamentoDaGrade::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : m_filtro.columnCount(); }

QVariant TAgrupamentoDaGrade::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid()) return QVariant();
  const Entrada& e = m_linhas[static_cast<size_t>(indice.row())];
  if (e.origem >= 0)
    return papel == kPapelDoGrupo || papel == kPapelDaSoma ? QVariant() : mapToSource(indice).data(papel);
  if (papel == kPapelDoGrupo || papel == Qt::DisplayRole) return e.texto;
  if (papel == kPapelDaSoma) {
    const auto soma = e.somas.find(indice.column());
    const TColunaDaVisao* visao = m_filtro.ColunaDaVisao(indice.column());
    if (soma == e.somas.end() || !visao) return QVariant();
    return visao->TextoDaSoma(soma->second.Decimal());
  }
  return QVariant();
}

Qt::ItemFlags TAgrupamentoDaGrade::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  if (EhGrupo(indice.row())) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return m_filtro.flags(mapToSource(indice));
}

QVariant TAgrupamentoDaGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao == Qt::Horizontal) return m_filtro.headerData(secao, orientacao, papel);
  if (EhGrupo(secao)) return QVariant();
  const QModelIndex origem = mapToSource(index(secao, 0));
  return origem.isValid() ? m_filtro.headerData(origem.row(), orientacao, papel) : QVariant();
}
