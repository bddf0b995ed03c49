#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "database/DadosDaTabela.h"

// The ORDER BY of a register's select, kept so that a row written and read
// back alone can take the place a whole re-read would give it. Only plain
// columns of the select are followed; anything else (an expression, a column
// position) leaves the order unknown and written rows stay where they are.
class TOrdemDaConsulta {
 public:
  explicit TOrdemDaConsulta(const QString& consulta);

  // The select without its ORDER BY, for reading rows by key.
  QString SemOrdem() const { return m_semOrdem; }

  // Ties the order to the columns of the rows read; false when some item of
  // the order is not one of them.
  bool Liga(const std::vector<TColuna>& colunas);
  bool Conhecida() const { return m_conhecida; }
  // The plain columns the order names, as it spells them.
  QStringList Colunas() const;

  // Below zero when `a` comes before `b`, as the database orders them: texts
  // by their Windows-1252 codes with trailing blanks ignored, Null before any
  // value in ascending order and after it in descending order.
  int Compara(const QVariantList& a, const QVariantList& b) const;

 private:
  struct Item {
    QString Coluna;
    bool Descendente = false;
    bool NulosPrimeiro = true;
    int Indice = -1;
    QMetaType::Type Tipo = QMetaType::UnknownType;
  };
  QString m_semOrdem;
  std::vector<Item> m_itens;
  bool m_legivel = false;  // every item a plain column
  bool m_conhecida = false;
};
