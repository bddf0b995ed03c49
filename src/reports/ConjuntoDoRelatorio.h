#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "database/DadosDaTabela.h"

class TConexao;

// A report dataset: the rows a query builder read, kept in memory under the
// name templates know it by ("CDSAuxMovDiarioRelatorios"). Nothing here ever
// writes to the database: columns the builders fill later (the city, the
// income statement's sums) change only the rows in memory.
//
// NUMERIC columns hold Moeda (exact, four decimals), so sums stay exact until
// a template prints them.
class TConjuntoDoRelatorio : public TCursorDeDados {
 public:
  explicit TConjuntoDoRelatorio(QString nomeDoUsuario);
  ~TConjuntoDoRelatorio() override;

  QString NomeDoUsuario() const { return m_nomeDoUsuario; }
  bool Aberto() const { return Ativa(); }

  // Runs the select with its "?" values bound in order and keeps every row.
  // A column name met a second time becomes NAME_1, then NAME_2, in column
  // order, as templates address them. Throws EErroDeBanco; the dataset is
  // then closed.
  void Abre(TConexao& conexao, const QString& sql, const QVariantList& parametros = {});
  // The same, keeping only the cells of the columns `lida` accepts (by their
  // names after the renaming, upper case): every other column is there, each
  // of its values Null. For a printout whose template names a few of the
  // select's columns; rows read through the driver are kept whole.
  using TColunaLida = std::function<bool(const QString& nome)>;
  void Abre(TConexao& conexao, const QString& sql, const QVariantList& parametros, const TColunaLida& lida);
  // Rows made in memory (the legal files' records, tests): the columns'
  // names as templates read them and each column's kind and scale.
  void Carrega(std::vector<TColuna> colunas, const QStringList& nomes, std::vector<QVariantList> linhas);
  // No rows, no columns, no filter, order or master link: what a printout
  // leaves behind once the preview is closed.
  void Fecha();

  // The names as the statement spelled them (aliases keep their case:
  // "Evento", "DescricaoEvento"), after the renaming of repeated ones.
  QStringList NomesDasColunas() const { return m_nomes; }
  QString NomeDaColuna(int coluna) const { return m_nomes.value(coluna); }

  // The current row's column set in memory (the row is neither inserted
  // into nor written back to the database). A row read typed stays typed,
  // the value kept beside it.
  void DefineValor(const QString& coluna, const QVariant& valor);
  // Removes the current row from memory; the cursor goes to the next one.
  void EliminaLinhaAtual();

  // Detail of `mestre`: only the rows whose `camposDoDetalhe` equal the
  // master's current `camposDoMestre` (the same names when the detail's are
  // not given). nullptr removes the link.
  void DefineMestre(TConjuntoDoRelatorio* mestre, const QStringList& camposDoMestre,
                    const QStringList& camposDoDetalhe = {});
  TConjuntoDoRelatorio* Mestre() const { return m_mestre; }
  // The filter users know as "OCORRENCIA=2": typed, combined with the link.
  void DefineFiltro(TFiltro filtro);
  bool TemFiltro() const { return static_cast<bool>(m_filtro); }
  // Rows the filter and the master link let through.
  int QuantidadeVisivel();
  // The rows (their places in Dados()) the filter accepts, whatever the
  // master's row: what the dataset holds for a printout.
  std::vector<int> LinhasDoFiltro() const;

 protected:
  void AntesDeMover() override;

 private:
  void AplicaFiltros();
  quint64 SerialDoMestre() const;

  QString m_nomeDoUsuario;
  std::shared_ptr<TDadosDaTabela> m_linhas;
  QStringList m_nomes;
  TConjuntoDoRelatorio* m_mestre = nullptr;
  std::vector<int> m_colunasDoMestre;
  std::vector<int> m_colunasDoDetalhe;
  TFiltro m_filtro;
  quint64 m_serialDoMestre = 0;
};
