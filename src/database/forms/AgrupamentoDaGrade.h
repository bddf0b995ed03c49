#pragma once

#include <QAbstractProxyModel>
#include <QPersistentModelIndex>
#include <QStringList>
#include <map>
#include <vector>

#include "foundation/Moeda.h"

class TFiltroDaGrade;

// The rows of a browse grid gathered by the values of some of its columns:
// each group opens with a group row ("Caption: value", nested by level) and
// its rows follow in the register's order. Group rows hold no data and take
// no edit; the rows under them edit as always.
//
// The view's columns marked Soma add up: each group row carries the sums of
// the rows under it, and the footer those of every row shown.
class TAgrupamentoDaGrade : public QAbstractProxyModel {
  Q_OBJECT

 public:
  // The text of a group row, on every column of it; invalid on data rows.
  static constexpr int kPapelDoGrupo = Qt::UserRole + 2;
  // On a group row's cell of a summed column: the group's sum as written; invalid elsewhere.
  static constexpr int kPapelDaSoma = Qt::UserRole + 3;

  explicit TAgrupamentoDaGrade(TFiltroDaGrade& filtro, QObject* pai = nullptr);

  // Register columns, outermost first.
  void DefineCampos(const QStringList& campos);
  const QStringList& Campos() const { return m_campos; }
  bool EhGrupo(int linha) const;
  int Nivel(int linha) const;
  // Whether the view sums any column.
  bool TemSomas() const { return !m_colunasSomadas.empty(); }
  // The sum of a column over every row, as the footer writes it; empty for a
  // column that is not summed.
  QString TextoDoRodape(int coluna) const;
  Moeda SomaDoRodape(int coluna) const;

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
    std::map<int, Moeda> somas;  // a group row's sums, by column
  };
  void Monta();
  void AntesDeMudar();
  void DepoisDeMudar();
  void DadosMudaram(const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis);
  void Soma();
  Moeda ValorSomado(int linhaDoFiltro, int coluna) const;

  TFiltroDaGrade& m_filtro;
  QStringList m_campos;
  std::vector<Entrada> m_linhas;
  std::vector<int> m_daOrigem;
  std::vector<int> m_colunasSomadas;
  std::map<int, Moeda> m_rodape;
  QModelIndexList m_persistentes;
  QList<QPersistentModelIndex> m_origens;
  bool m_mudando = false;
};
