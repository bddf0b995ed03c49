#include "foundation/forms/ComboComLista.h"

#include <QAbstractItemView>

void TComboComLista::hidePopup() {
  const bool aberta = view() && view()->isVisible();
  QComboBox::hidePopup();
  if (aberta) emit ListaFechada();
}
