#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Secrets kept by the installation (database password, certificate and proxy
// passwords) are stored only as AES-256-GCM text of this form: "v2:" + base64 of
// nonce, cipher text and tag. The key is 32 bytes. `lugar` (the setting's
// "Seção/Chave") is authenticated with the text: a value moved to another
// setting does not decrypt there.
QByteArray NovaChaveDeSegredos();
QString CifraSegredo(const QByteArray& chave, const QString& texto, const QString& lugar);
// Empty optional when the text was not made with this key for this place, or
// was altered.
std::optional<QString> DecifraSegredo(const QByteArray& chave, const QString& cifrado, const QString& lugar);
// True for a value in the stored form (of this or another version), as
// opposed to one typed in clear.
bool PareceSegredoCifrado(const QString& valor);
