#pragma once

#include <QListView>
#include <QStyledItemDelegate>

#include "database/VisaoDoCadastro.h"
#include "database/forms/EstilosDaGrade.h"

class TFiltroDaGrade;

// The card view of a browse grid with one card per row, each listing the
// view's columns as "caption: value"; the groups open lines of their own.
class TCartoesDaGrade : public QListView {
  Q_OBJECT

 public:
  explicit TCartoesDaGrade(QWidget* pai);
  // `filtro` describes the columns; `modelo` is what the cards show (the filter, or its groups).
  void DefineFiltro(TFiltroDaGrade* filtro, QAbstractItemModel* modelo = nullptr);
  void DefineFolha(const TFolhaDeEstilosDaGrade& folha);

 private:
  TFiltroDaGrade* m_filtro = nullptr;
};

class TDelegadoDeCartoes : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TDelegadoDeCartoes(TCartoesDaGrade& cartoes, TFiltroDaGrade*& filtro);
  void DefineFolha(const TFolhaDeEstilosDaGrade& folha) { m_folha = folha; }
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
  QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

 private:
  QList<QPair<QString, QString>> Linhas(const QModelIndex& indice) const;

  TCartoesDaGrade& m_cartoes;
  TFiltroDaGrade*& m_filtro;
  TFolhaDeEstilosDaGrade m_folha;
};
