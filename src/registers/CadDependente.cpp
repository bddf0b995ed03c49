/*
 * Empties a dependant and fills one from a cursor row, using -1 for an id that is absent.
 */
#include "registers/CadDependente.h"

#include "database/DadosDaTabela.h"
#include "foundation/DataZero.h"

void TClssCadDependente::Limpa() {
  Id = -1;
  IdFuncionario = -1;
  for (QString* t : {&TpDep, &NmDep, &CPFDep, &DepIRRF, &DepSF, &IncTrab}) t->clear();
  DtNascto = DataZero();
}

void ClssCadDependenteLeRegistro(TClssCadDependente& dependente, const TCursorDeDados& linha) {
  auto texto = [&linha](const char* coluna) { return linha.Valor(QString::fromLatin1(coluna)).toString(); };
  auto inteiro = [&linha](const char* coluna) {
    const QVariant v = linha.Valor(QString::fromLatin1(coluna));
    // toInt would turn NULL into 0, so NULL is mapped to -1, the value Limpa also sets.
    return v.isNull() ? -1 : v.toInt();
  };
  dependente.Id = inteiro("IDFILHO");
  dependente.IdFuncionario = inteiro("IDFUNCIONARIO");
  dependente.TpDep = texto("TPDEP");
  dependente.NmDep = texto("NMDEP");
  // A NULL column yields an invalid QDate, which goes through SemDataNula before it is stored.
  dependente.DtNascto = SemDataNula(linha.Valor(QStringLiteral("DTNASCTO")).toDate());
  dependente.CPFDep = texto("CPFDEP");
  dependente.DepIRRF = texto("DEPIRRF");
  dependente.DepSF = texto("DEPSF");
  dependente.IncTrab = texto("INCTRAB");
}
