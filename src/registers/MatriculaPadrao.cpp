#include "registers/MatriculaPadrao.h"

#include "database/Tabela.h"
#include "foundation/Textos.h"

QString MatriculaPadrao(const QString& codigoDaEmpresa, const QString& codigoDoTrabalhador) {
  return codigoDaEmpresa + QLatin1Char('.') + PreencheZeros(codigoDoTrabalhador.trimmed(), 7);
}

bool PreencheMatriculaAoEntrar(TTabela& trabalhadores, const QString& textoDaMatricula,
                               const QString& codigoDaEmpresa, const QString& textoDoCodigo) {
  if (!textoDaMatricula.isEmpty()) return false;
  if (!trabalhadores.EmEdicao() && !trabalhadores.EmInsercao()) trabalhadores.Edita();
  trabalhadores.DefineValor(QStringLiteral("MATRICULA"), MatriculaPadrao(codigoDaEmpresa, textoDoCodigo));
  return true;
}
