#include "database/ModeloDaTabela.h"

#include <QDate>
#include <QDateTime>

#include "database/ErroDeBanco.h"
#include "foundation/Mensagens.h"

TModeloDaTabela::TModeloDaTabela(TTabela& tabela, QObject* pai)
    : QAbstractTableModel(pai), m_tabela(tabela), m_linhas(tabela.Linhas()) {
  // The rows outlive a close of the register: the grid keeps following them.
  m_linhas->Observa(this);
}

TModeloDaTabela::~TModeloDaTabela() { m_linhas->DeixaDeObservar(this); }

void TModeloDaTabela::DefineTitulo(const QString& coluna, const QString& titulo) {
  m_titulos.insert(coluna.toUpper(), titulo);
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TModeloDaTabela::rowCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : m_linhas->Quantidade() + (m_linhaNova >= 0 ? 1 : 0);
}

int TModeloDaTabela::LinhaDosDados(int linha) const {
  if (m_linhaNova < 0 || linha < m_linhaNova) return linha;
  return linha == m_linhaNova ? -1 : linha - 1;
}

int TModeloDaTabela::LinhaDaGrade(int linhaDosDados) const {
  if (linhaDosDados < 0) return m_linhaNova;
  return m_linhaNova >= 0 && linhaDosDados >= m_linhaNova ? linhaDosDados + 1 : linhaDosDados;
}

int TModeloDaTabela::LinhaEmEdicao() const {
  if (m_linhaNova >= 0 && !m_linhaNovaSaindo) return m_linhaNova;
  if (m_tabela.EmEdicao() && m_tabela.Linha() >= 0) return LinhaDaGrade(m_tabela.Linha());
  return -1;
}

QVariant TModeloDaTabela::ValorDaCelula(int linha, int coluna) const {
  if (linha < 0 || linha >= rowCount() || coluna < 0 || coluna >= columnCount()) return QVariant();
  const int dados = LinhaDosDados(linha);
  // The row being typed is read from the editing buffer.
  if ((dados < 0 && m_tabela.EmInsercao()) || (dados >= 0 && m_tabela.EmEdicao() && dados == m_tabela.Linha()))
    return m_tabela.Valor(m_linhas->Colunas()[static_cast<size_t>(coluna)].Nome);
  if (dados < 0) return QVariant();
  return m_linhas->Valores(dados).at(coluna);
}

QString TModeloDaTabela::Texto(int linha, const QString& coluna) const {
  const int c = m_linhas->IndiceDaColuna(coluna);
  if (c < 0) return QString();
  return TextoDaCelula(m_linhas->Colunas()[static_cast<size_t>(c)], ValorDaCelula(linha, c));
}

Qt::ItemFlags TModeloDaTabela::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (indice.column() < columnCount() && m_linhas->Colunas()[static_cast<size_t>(indice.column())].Gravavel)
    f |= Qt::ItemIsEditable;
  return f;
}

void TModeloDaTabela::AvisaLinha(int linha) {
  if (linha >= 0 && linha < rowCount() && columnCount() > 0)
    emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
}

int TModeloDaTabela::NovaLinha(int linha) {
  Grava();
  m_tabela.Insere();
  // A post on the way may have changed the rows: the place is clamped now.
  const int onde = qBound(0, linha, m_linhas->Quantidade());
  beginInsertRows(QModelIndex(), onde, onde);
  m_linhaNova = onde;
  endInsertRows();
  return m_linhaNova;
}

void TModeloDaTabela::RemoveLinhaNova() {
  if (m_linhaNova < 0 || m_linhaNovaSaindo) return;
  // The views answer the removal at once (the grid's current cell leaves the
  // row, and the panel posts what it thinks is still being typed). The row is
  // posted or dropped already: it is no longer typed, and it leaves once.
  m_linhaNovaSaindo = true;
  beginRemoveRows(QModelIndex(), m_linhaNova, m_linhaNova);
  m_linhaNova = -1;
  m_linhaNovaSaindo = false;
  endRemoveRows();
}

bool TModeloDaTabela::Grava() {
  if (!m_tabela.EmInsercao() && !m_tabela.EmEdicao()) {
    Sincroniza();
    return true;
  }
  const int editada = LinhaEmEdicao();
  bool gravou = false;
  try {
    gravou = m_tabela.Grava();
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
  } catch (const std::exception& e) {
    Mensagem(QString::fromUtf8(e.what()));
  }
  Sincroniza();
  AvisaLinha(editada);
  return gravou;
}

void TModeloDaTabela::Cancela() {
  const int editada = LinhaEmEdicao();
  m_tabela.Cancela();
  Sincroniza();
  AvisaLinha(editada);
}

void TModeloDaTabela::Sincroniza() {
  if (m_linhaNova >= 0 && !m_tabela.EmInsercao()) RemoveLinhaNova();
  if (m_linhaNova < 0 && m_tabela.EmInsercao()) {
    const int onde = m_linhas->Quantidade();
    beginInsertRows(QModelIndex(), onde, onde);
    m_linhaNova = onde;
    endInsertRows();
  }
  AvisaLinha(LinhaEmEdicao());
}

bool TModeloDaTabela::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  if (papel != Qt::EditRole || !indice.isValid() || !(flags(indice) & Qt::ItemIsEditable)) return false;
  const QString coluna = m_linhas->Colunas()[static_cast<size_t>(indice.column())].Nome;
  int linha = indice.row();
  try {
    if (linha != LinhaEmEdicao()) {
      // Another row being typed is posted first; the rows may move meanwhile,
      // so the target row is found again by its key.
      if (LinhaDosDados(linha) < 0) return false;
      const QVariant chave = m_linhas->Chave(LinhaDosDados(linha));
      if (m_tabela.EmInsercao() || m_tabela.EmEdicao()) {
        if (!Grava()) return false;
        const int dados = m_linhas->LinhaDaChave(chave);
        if (dados < 0) return false;
        linha = LinhaDaGrade(dados);
      }
      const int dados = LinhaDosDados(linha);
      if (m_tabela.Linha() != dados) m_tabela.MoveParaLinha(dados);
      m_tabela.Edita();
      Sincroniza();
      linha = LinhaEmEdicao();
    }
    m_tabela.DefineValor(coluna, valor);
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
    AvisaLinha(linha);
    return false;
  } catch (const std::exception& e) {
    Mensagem(QString::fromUtf8(e.what()));
    AvisaLinha(linha);
    return false;
  }
  // Handlers may have filled other columns of the row as well.
  AvisaLinha(linha);
  return true;
}

int TModeloDaTabela::columnCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(m_linhas->Colunas().size());
}

QString TextoDaCelula(const TColuna& coluna, const QVariant& valor) {
  if (valor.isNull()) return QString();
  switch (valor.typeId()) {
    case QMetaType::QDate:
      return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
      return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default:
      break;
  }
  QString texto = valor.toString();
  if (coluna.Escala > 0 || coluna.Tipo == QMetaType::Double) texto.replace(QLatin1Char('.'), QLatin1Char(','));
  return texto;
}

QVariant TModeloDaTabela::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount()) return QVariant();
  const TColuna& coluna = m_linhas->Colunas()[static_cast<size_t>(indice.column())];
  const QVariant valor = ValorDaCelula(indice.row(), indice.column());
  switch (papel) {
    case Qt::DisplayRole:
      return TextoDaCelula(coluna, valor);
    case Qt::EditRole:
      return valor;
    case Qt::TextAlignmentRole: {
      const bool numero = coluna.Tipo == QMetaType::Int || coluna.Tipo == QMetaType::LongLong ||
                          coluna.Tipo == QMetaType::Double;
      return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
      return QVariant();
  }
}

QVariant TModeloDaTabela::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (papel != Qt::DisplayRole) return QVariant();
  if (orientacao == Qt::Vertical) return secao == m_linhaNova ? QVariant(QStringLiteral("*")) : QVariant(secao + 1);
  if (secao < 0 || secao >= columnCount()) return QVariant();
  const QString nome = m_linhas->Colunas()[static_cast<size_t>(secao)].Nome;
  return m_titulos.value(nome, nome);
}

void TModeloDaTabela::AntesDeInserir(int linha) {
  // A posted new row leaves its place in the grid for its place in the data.
  if (!m_tabela.EmInsercao()) RemoveLinhaNova();
  const int naGrade = LinhaDaGrade(linha);
  beginInsertRows(QModelIndex(), naGrade, naGrade);
}
void TModeloDaTabela::DepoisDeInserir(int) {
  endInsertRows();
}
void TModeloDaTabela::AntesDeRemover(int linha) {
  const int naGrade = LinhaDaGrade(linha);
  beginRemoveRows(QModelIndex(), naGrade, naGrade);
}
void TModeloDaTabela::DepoisDeRemover(int) { endRemoveRows(); }

void TModeloDaTabela::LinhaAlterada(int linha) { AvisaLinha(LinhaDaGrade(linha)); }

void TModeloDaTabela::AntesDeDeslocar(int de, int para) {
  // Qt names the destination as the row before which it goes, counted before the move.
  beginMoveRows(QModelIndex(), de, de, QModelIndex(), para > de ? para + 1 : para);
}
void TModeloDaTabela::DepoisDeDeslocar(int, int) { endMoveRows(); }

void TModeloDaTabela::AntesDeReler() { beginResetModel(); }
void TModeloDaTabela::DepoisDeReler() {
  if (m_linhaNova >= 0) m_linhaNova = m_tabela.EmInsercao() ? qMin(m_linhaNova, m_linhas->Quantidade()) : -1;
  endResetModel();
}
