#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QLineEdit;
class QTableWidget;

// The drop-down list of a text field (the lookups of the entry screens): a
// table of rows that F4 or Alt+Down opens under the field. Up and Down walk
// it, Enter or a click takes the row (its value column goes into the field),
// Esc closes it without taking anything. Closing tells the field's owner,
// which may run the field's exit then.
class TListaSuspensa : public QObject {
  Q_OBJECT

 public:
  // `linhas` gives the rows each time the list opens, each with one text per
  // title; `colunaDoValor` is the column that goes into the field (-1: none,
  // a list only to look at).
  using TLinhas = std::function<QList<QStringList>()>;
  TListaSuspensa(QLineEdit& campo, QStringList titulos, TLinhas linhas, int colunaDoValor = 0,
                 int linhasVisiveis = 8);
  ~TListaSuspensa() override;

  // Opens nothing when there is no row.
  void Abre();
  void Fecha();
  bool Aberta() const;
  // The table shown while open.
  QTableWidget* Tabela() const { return m_tabela; }
  // Runs before each opening (the field's owner formats what was typed).
  std::function<void()> AntesDeAbrir;

 signals:
  void Fechada(bool escolheu);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Escolhe();

  QLineEdit& m_campo;
  QStringList m_titulos;
  TLinhas m_linhas;
  int m_colunaDoValor;
  int m_linhasVisiveis;
  QTableWidget* m_tabela;
  bool m_fechando = false;
};
