#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Secrets kept by the installation (database password, certificate and proxy
// passwords) are stored only as AES-256-GCM text of this form: "v1:" + base64 of
// nonce, cipher text and tag. The key is 32 bytes.
QByteArray NovaChaveDeSegredos();
QString CifraSegredo(const QByteArray& chave, const QString& texto);
// Empty optional when the text was not made with this key or was altered.
std::optional<QString> DecifraSegredo(const QByteArray& chave, const QString& cifrado);
