#pragma once

#include <QStringList>

// zevfolha contabiliza PASTA (--competencia AAAAMM | --de D --ate D) [opções]:
// the accounting export of a period through the same steps as its window.
// Status 0 done; 1 refused or failed (also when new groups were created);
// 2 wrong usage; 3 nothing to write (an empty journal).
int ComandoContabiliza(const QStringList& argumentos);
