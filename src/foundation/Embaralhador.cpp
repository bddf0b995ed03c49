#include "foundation/Embaralhador.h"

#include "foundation/Cp1252.h"

namespace {

constexpr qsizetype kTamanhoMaximo = 255;

enum class Sentido { Embaralha, Desembaralha };

QString Passa(const QString& texto, int chave, int multiplicador, int soma, Sentido sentido) {
  QByteArray bytes = ParaCp1252(texto).left(kTamanhoMaximo);
  // The key runs in 32 bits with wrap-around; unsigned arithmetic gives the
  // same bits without overflow.
  quint32 k = quint32(chave);
  for (char& b : bytes) {
    const auto entrada = quint8(b);
    const auto saida = quint8(entrada ^ (k & 0xFFu));
    b = char(saida);
    const quint32 embaralhado = sentido == Sentido::Embaralha ? saida : entrada;
    k = (k + embaralhado) * quint32(multiplicador) + quint32(soma);
  }
  return DeCp1252(bytes);
}

}  // namespace

QString EmbaralhaTexto(const QString& texto, int chave, int multiplicador, int soma) {
  return Passa(texto, chave, multiplicador, soma, Sentido::Embaralha);
}

QString DesembaralhaTexto(const QString& texto, int chave, int multiplicador, int soma) {
  return Passa(texto, chave, multiplicador, soma, Sentido::Desembaralha);
}
