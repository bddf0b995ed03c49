#pragma once

// A new staging row filled as the register's row being inserted is (by the
// column's name, or by the place of a column in an event's column table) and
// written by one insert prepared for the run (TInsercaoPreparada): a batch
// of thousands of admissions fills some 120 of about 190 columns a row, and
// looking each one up by its name again for every worker cost as much as a
// third of the engine's own insert.
#include <QHash>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

#include "database/InsercaoPreparada.h"
#include "esocial-company/ColunasDoEvento.h"

class TTabela;

class TLinhaNaInsercao {
 public:
  // Every column of `tabela` its register writes (open, without a
  // validator on any of them; else EErroDeBanco).
  explicit TLinhaNaInsercao(const TTabela& tabela);

  QString NomeDaTabela() const;
  // The table's columns, as the register's row gives them.
  const std::vector<TColuna>& Colunas() const;
  bool TemColuna(const QString& coluna) const { return m_indices.contains(coluna.toUpper()); }
  // As the register's DefineValor: the value converted or refused with the
  // same error; a column the table lacks is refused as there.
  void DefineValor(const QString& coluna, const QVariant& valor);
  // What the row holds in `coluna` (converted); Null when left empty.
  QVariant Valor(const QString& coluna) const;
  // Each column of the table `colunas` the event fills, as GravaColunas puts
  // them into the register's row; the places are looked up once a table.
  template <typename E>
  void GravaColunas(const std::vector<colunas_do_evento::TColunaDoEvento<E>>& colunas, const E& evento) {
    const std::vector<int>& lugares = LugaresDe(&colunas, colunas.size(), [&colunas](std::size_t i) {
      return QString::fromLatin1(colunas[i].Nome);
    });
    for (std::size_t i = 0; i < colunas.size(); ++i)
      if (const std::optional<QVariant> valor = colunas[i].Grava(evento)) {
        if (lugares[i] >= 0)
          Define(lugares[i], *valor);
        else
          DefineValor(QString::fromLatin1(colunas[i].Nome), *valor);
      }
  }
  // The columns filled so far, in the table's order, with their values as
  // converted: what a writer that updates a row rather than insert it sets.
  std::vector<std::pair<QString, QVariant>> Preenchidas() const;
  // The row as filled, then an empty one (TInsercaoPreparada::Grava).
  void Grava();
  void Limpa();

 private:
  template <typename F>
  const std::vector<int>& LugaresDe(const void* tabela, std::size_t quantas, F nome) {
    for (const auto& [conhecida, lugares] : m_lugares)
      if (conhecida == tabela) return lugares;
    std::vector<int> lugares(quantas, -1);
    for (std::size_t i = 0; i < quantas; ++i) lugares[i] = m_indices.value(nome(i), -1);
    m_lugares.emplace_back(tabela, std::move(lugares));
    return m_lugares.back().second;
  }
  static QStringList ColunasGravadas(const TTabela& tabela);
  void Define(int lugar, const QVariant& valor);

  const TTabela& m_tabela;
  TInsercaoPreparada m_insercao;
  QHash<QString, int> m_indices;
  QStringList m_nomes;
  std::vector<bool> m_preenchidas;
  // The places of each event's column table met, by its address (the tables
  // are built once and kept for the program's life).
  std::vector<std::pair<const void*, std::vector<int>>> m_lugares;
};
