#include "database/ModeloDaTabela.h"

#include <QDate>
#include <QDateTime>

TModeloDaTabela::TModeloDaTabela(TTabela& tabela, QObject* pai)
    : QAbstractTableModel(pai), m_linhas(tabela.Linhas()) {
  // The rows outlive a close of the register: the grid keeps following them.
  m_linhas->Observa(this);
}

TModeloDaTabela::~TModeloDaTabela() { m_linhas->DeixaDeObservar(this); }

void TModeloDaTabela::DefineTitulo(const QString& coluna, const QString& titulo) {
  m_titulos.insert(coluna.toUpper(), titulo);
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TModeloDaTabela::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : m_linhas->Quantidade(); }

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
  const QVariant& valor = m_linhas->Valores(indice.row()).at(indice.column());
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
  if (orientacao == Qt::Vertical) return secao + 1;
  if (secao < 0 || secao >= columnCount()) return QVariant();
  const QString nome = m_linhas->Colunas()[static_cast<size_t>(secao)].Nome;
  return m_titulos.value(nome, nome);
}

void TModeloDaTabela::AntesDeInserir(int linha) { beginInsertRows(QModelIndex(), linha, linha); }
void TModeloDaTabela::DepoisDeInserir(int) { endInsertRows(); }
void TModeloDaTabela::AntesDeRemover(int linha) { beginRemoveRows(QModelIndex(), linha, linha); }
void TModeloDaTabela::DepoisDeRemover(int) { endRemoveRows(); }

void TModeloDaTabela::LinhaAlterada(int linha) {
  if (columnCount() > 0) emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
}

void TModeloDaTabela::AntesDeDeslocar(int de, int para) {
  // Qt names the destination as the row before which it goes, counted before the move.
  beginMoveRows(QModelIndex(), de, de, QModelIndex(), para > de ? para + 1 : para);
}
void TModeloDaTabela::DepoisDeDeslocar(int, int) { endMoveRows(); }

void TModeloDaTabela::AntesDeReler() { beginResetModel(); }
void TModeloDaTabela::DepoisDeReler() { endResetModel(); }
