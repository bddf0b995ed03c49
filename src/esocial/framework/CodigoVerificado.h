#pragma once

#include <QString>

#include "esocial/framework/TabelasDeCodigoseSocial.h"
#include "esocial/framework/eSocialException.h"

// The decoding every road that writes an event or a staging row uses. The
// ordinary decoders answer an unknown code with the list's first value (leave
// reason "40" would be filed as "01", a work accident): only the readers of
// the government's answers may live with that. Here an unknown code stops the
// writing with EeSocialException "Código inválido para <lista>: <texto>".
// The decoder's own rules stay (a blank S/N indicator is "N").
template <typename E>
E CodigoVerificado(E (*decodifica)(bool&, const QString&), const QString& texto) {
  bool ok = true;
  const E valor = decodifica(ok, texto);
  if (!ok)
    throw EeSocialException(QStringLiteral("Código inválido para ") + QLatin1String(TCodigosDe<E>::nome) +
                            QStringLiteral(": ") + texto);
  return valor;
}
