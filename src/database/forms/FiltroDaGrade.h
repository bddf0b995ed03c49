#pragma once

#include <QSortFilterProxyModel>
#include <functional>

#include "database/DadosDaTabela.h"
#include "database/VisaoDoCadastro.h"

class TModeloDaTabela;

// What a browse grid shows of its register: the cells as the view's columns
// write them (money, choices, lookups, check boxes), and only the rows whose
// column begins with the searched text. The row being typed always stays in
// sight, whatever the filter.
class TFiltroDaGrade : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  // The text a cell gives the export: the shown text, and "S"/"N" for check boxes.
  static constexpr int kPapelDeExportacao = Qt::UserRole + 1;

  explicit TFiltroDaGrade(TModeloDaTabela& modelo, QObject* pai = nullptr);

  TModeloDaTabela& Modelo() const { return m_modelo; }
  void DefineVisao(const TVisaoDoCadastro* visao);
  const TVisaoDoCadastro* Visao() const { return m_visao; }
  // The view's column over a column of the grid; nullptr for a column the view does not show.
  const TColunaDaVisao* ColunaDaVisao(int coluna) const;
  const TColuna* ColunaDoRegistro(int coluna) const;
  int ColunaDoCampo(const QString& campo) const;

  // Rows whose `campo` begins with `texto`, case ignored.
  void DefineFiltro(const QString& campo, const QString& texto);
  void LimpaFiltro();
  bool Filtrando() const { return !m_campo.isEmpty(); }
  // A condition of the screen's own over the register rows (a worker history's
  // kind); empty: every row. Kept apart from the search above.
  using TCondicao = std::function<bool(const TModeloDaTabela& modelo, int linha)>;
  void DefineCondicao(TCondicao condicao);
  QString CampoDoFiltro() const { return m_campo; }
  QString TextoDoFiltro() const { return m_texto; }

  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

 signals:
  void FiltroMudou();

 protected:
  bool filterAcceptsRow(int linha, const QModelIndex& pai) const override;

 private:
  TModeloDaTabela& m_modelo;
  const TVisaoDoCadastro* m_visao = nullptr;
  QString m_campo;
  QString m_texto;
  TCondicao m_condicao;
};
