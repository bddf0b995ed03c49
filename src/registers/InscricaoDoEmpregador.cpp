#include "registers/InscricaoDoEmpregador.h"

#include <QStringList>

#include "foundation/Textos.h"

namespace {

// A code of a list written "21|22"; compared whole, so "2" is not taken for "21".
bool NaLista(const QString& codigo, const char* lista) {
  const QString c = codigo.trimmed();
  return !c.isEmpty() && QString::fromLatin1(lista).split(QLatin1Char('|')).contains(c);
}

}  // namespace

TInscricaoDoEmpregador InscricaoDoEmpregador(const QString& tipoIdentificador, const QString& classificacao,
                                             const QString& natureza, const QString& caepf,
                                             const QString& cpfCnpj) {
  TInscricaoDoEmpregador inscricao;
  // An individual employer (classification 21 or 22), a building site or a
  // company with a CAEPF is identified by a CPF; any other by its CNPJ.
  if (tipoIdentificador.trimmed() != QLatin1String("4") && !NaLista(classificacao, "21|22"))
    inscricao.Tipo = RemovePontuacao(caepf).isEmpty() ? QStringLiteral("1") : QStringLiteral("2");
  else
    inscricao.Tipo = QStringLiteral("2");
  inscricao.Numero = RemovePontuacao(cpfCnpj);
  // Public bodies and international organisations keep the whole CNPJ.
  if (inscricao.Tipo != QLatin1String("2") && !NaLista(natureza, "1015|1040|1074|1163"))
    inscricao.Numero = inscricao.Numero.left(8);
  return inscricao;
}
