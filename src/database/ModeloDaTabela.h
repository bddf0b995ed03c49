#pragma once

#include <QAbstractTableModel>
#include <QHash>

#include "database/Tabela.h"

// A grid's view of a register: the rows of its edit dataset as they are in
// memory, following every insert, change, delete, re-read and close. Dates
// and amounts are shown the Brazilian way whatever the machine's locale.
class TModeloDaTabela : public QAbstractTableModel, private IObservadorDosDados {
  Q_OBJECT

 public:
  explicit TModeloDaTabela(TTabela& tabela, QObject* pai = nullptr);
  ~TModeloDaTabela() override;

  // Column title shown instead of the column's name.
  void DefineTitulo(const QString& coluna, const QString& titulo);

  int rowCount(const QModelIndex& pai = QModelIndex()) const override;
  int columnCount(const QModelIndex& pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

 private:
  void AntesDeInserir(int linha) override;
  void DepoisDeInserir(int linha) override;
  void AntesDeRemover(int linha) override;
  void DepoisDeRemover(int linha) override;
  void LinhaAlterada(int linha) override;
  void AntesDeDeslocar(int de, int para) override;
  void DepoisDeDeslocar(int de, int para) override;
  void AntesDeReler() override;
  void DepoisDeReler() override;

  std::shared_ptr<TDadosDaTabela> m_linhas;
  QHash<QString, QString> m_titulos;
};

// A value as a grid cell shows it.
QString TextoDaCelula(const TColuna& coluna, const QVariant& valor);
