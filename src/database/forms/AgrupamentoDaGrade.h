#pragma once

#include <QAbstractProxyModel>
#include <QPersistentModelIndex>
#include <QStringList>
#include <vector>

class TFiltroDaGrade;

// The rows of a browse grid gathered by the values of some of its columns:
// each group opens with a group row ("Caption: value", nested by level) and
// its rows follow in the register's order. Group rows hold no data and take
// no edit; the rows under them edit as always.
class TAgrupamentoDaGrade : public QAbstractProxyModel {
  Q_OBJECT

 public:
  // The text of a group row, on every column of it; invalid on data rows.
  static constexpr int kPapelDoGrupo = Qt::UserRole + 2;

  explicit TAgrupamentoDaGrade(TFiltroDaGrade& filtro, QObject* pai = nullptr);

  // Register columns, outermost first.
  void DefineCampos(const QStringList& campos);
  const QStringList& Campos() const { return m_campos; }
  bool EhGrupo(int linha) const;
  int Nivel(int linha) const;

  QModelIndex mapToSource(const QModelIndex& indice) const override;
  QModelIndex mapFromSource(const QModelIndex& indice) const override;
  QModelIndex index(int linha, int coluna, const QModelIndex& pai = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
  int rowCount(const QModelIndex& pai = QModelIndex()) const override;
  int columnCount(const QModelIndex& pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

 private:
  struct Entrada {
    int origem;  // row of the filter, -1 on a group row
    int nivel;
    QString texto;
  };
  void Monta();
  void AntesDeMudar();
  void DepoisDeMudar();
  void DadosMudaram(const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis);

  TFiltroDaGrade& m_filtro;
  QStringList m_campos;
  std::vector<Entrada> m_linhas;
  std::vector<int> m_daOrigem;
  QModelIndexList m_persistentes;
  QList<QPersistentModelIndex> m_origens;
  bool m_mudando = false;
};
