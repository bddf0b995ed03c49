#pragma once

#include <QString>

namespace dfe {

// Makes the folder and any missing parent readable only by its owner (0700):
// saved documents carry CPFs, pay and health data. Folders that exist stay as
// they are. Raises EDFeException when one cannot be made.
void CriaPastaPrivada(const QString& pasta);

}  // namespace dfe
