#pragma once

#include <QString>

// Login digest: MD5 of the user name and the password, each padded or cut with
// blanks to 10 characters, over their Windows-1252 bytes, as 32 upper-case
// hexadecimal characters. Weak, but the stored rows and the sending program
// compare exactly this. Callers upper-case a to z of the password first.
QString CalculaHashSenha(const QString& nome, const QString& senha);
// Upper-cases the letters a to z only, as the login does before the digest.
QString SenhaMaiuscula(const QString& senha);
