#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

// Keeps controls at their distances from the edges they are anchored to while
// the form changes size. A control moved by hand keeps its new place: only the
// change of the form's size is passed on.
class TAncoras {
 public:
  enum Lado { Esquerda = 1, Topo = 2, Direita = 4, Base = 8, Todos = 15 };

  explicit TAncoras(QWidget* forma);
  void Ancora(QWidget* controle, int lados);
  // To be called after every change of the form's size (a second call for the
  // same size does nothing). True when the size had changed.
  bool Reajusta();

 private:
  struct Item {
    QPointer<QWidget> controle;
    int lados;
  };
  QWidget* m_forma;
  QSize m_tamanho;
  QList<Item> m_itens;
};
