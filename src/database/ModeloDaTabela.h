#pragma once

#include <QAbstractTableModel>
#include <QHash>

#include "database/Tabela.h"

// A grid's view of a register: the rows of its edit dataset as they are in
// memory, following every insert, change, delete, re-read and close. Dates
// and amounts are shown the Brazilian way whatever the machine's locale.
// The row being typed lives in the edit dataset's buffer until it is posted:
// the grid shows it (a new row where it was asked for, an edited row with
// its typed values) and writes every cell through the edit dataset.
class TModeloDaTabela : public QAbstractTableModel, private IObservadorDosDados {
  Q_OBJECT

 public:
  explicit TModeloDaTabela(TTabela& tabela, QObject* pai = nullptr);
  ~TModeloDaTabela() override;

  // Column title shown instead of the column's name.
  void DefineTitulo(const QString& coluna, const QString& titulo);

  TTabela& Tabela() const { return m_tabela; }

  // A new row in the edit dataset, shown at `linha` of the grid until it is
  // posted (the dataset itself only appends). Returns the grid row.
  int NovaLinha(int linha);
  // Posts the row being typed, if any. False when it was refused.
  bool Grava();
  // Drops the row being typed.
  void Cancela();
  // The grid row being typed or edited, -1 when none.
  int LinhaEmEdicao() const;
  // Catches up with state changes made on the dataset behind the grid's back
  // (a post by a cursor move, a new row from code).
  void Sincroniza();
  // The dataset row behind a grid row, -1 for the new row not yet posted.
  int LinhaDosDados(int linha) const;
  int LinhaDaGrade(int linhaDosDados) const;
  // The text a grid cell would show (a value Null shows nothing).
  QString Texto(int linha, const QString& coluna) const;
  QVariant ValorDaCelula(int linha, int coluna) const;

  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  // Through DefineValor of the edit dataset: the row goes into edit state (a
  // row being typed elsewhere is posted first); a refusal is shown and the
  // cell keeps its value.
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;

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

  void RemoveLinhaNova();
  void AvisaLinha(int linha);

  TTabela& m_tabela;
  std::shared_ptr<TDadosDaTabela> m_linhas;
  QHash<QString, QString> m_titulos;
  int m_linhaNova = -1;  // grid row of the row being inserted
  bool m_linhaNovaSaindo = false;  // between the announcement of its removal and the removal
};

// A value as a grid cell shows it.
QString TextoDaCelula(const TColuna& coluna, const QVariant& valor);
