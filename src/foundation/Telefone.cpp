#include "foundation/Telefone.h"

namespace {

QString SemPontuacao(QString texto) {
  for (const char c : {'(', ')', '.', '/', '-'}) texto.remove(QLatin1Char(c));
  return texto;
}

// Where the area code ends: the first ")", else the first "-".
qsizetype FimDoDDD(const QString& telefone) {
  const qsizetype parentese = telefone.indexOf(QLatin1Char(')'));
  return parentese >= 0 ? parentese : telefone.indexOf(QLatin1Char('-'));
}

}  // namespace

QString DDDDoTelefone(const QString& telefone) {
  const qsizetype fim = FimDoDDD(telefone);
  return SemPontuacao(fim >= 0 ? telefone.left(fim + 1) : telefone);
}

QString NumeroDoTelefone(const QString& telefone) {
  const qsizetype fim = FimDoDDD(telefone);
  return SemPontuacao(fim >= 0 ? telefone.mid(fim, 20) : telefone);
}
