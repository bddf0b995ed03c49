#pragma once

#include <QComboBox>

// A list whose owner hears when its drop-down closes: the entry screens take
// the closing as the end of the choice and move on.
class TComboComLista : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

  void hidePopup() override;

 signals:
  void ListaFechada();
};
