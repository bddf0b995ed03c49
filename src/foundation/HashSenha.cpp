#include "foundation/HashSenha.h"

#include "foundation/MD5.h"

QString CalculaHashSenha(const QString& nome, const QString& senha) {
  const QString texto = nome.leftJustified(10, QLatin1Char(' '), true) +
                        senha.leftJustified(10, QLatin1Char(' '), true);
  return BytesParaHex(MD5Texto(texto));
}

QString SenhaMaiuscula(const QString& senha) {
  QString saida = senha;
  for (QChar& c : saida)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return saida;
}
