#pragma once

#include <QDate>
#include <QString>

class TCursorDeDados;

// One dependant of a worker, a row of table FILHOS (company database). The
// worker record keeps a list of them; the payroll counts them for the income
// tax and the family allowance.
class TClssCadDependente {
 public:
  TClssCadDependente() { Limpa(); }
  void Limpa();

  qint32 Id = -1;             // IDFILHO
  qint32 IdFuncionario = -1;  // IDFUNCIONARIO
  QString TpDep;              // eSocial dependant type
  QString NmDep;
  QDate DtNascto;
  QString CPFDep;
  QString DepIRRF;  // "S"/"N"
  QString DepSF;    // "S"/"N"
  QString IncTrab;  // "S"/"N"
};

// The row on which `linha` stands (the dependants' search dataset) into `dependente`.
void ClssCadDependenteLeRegistro(TClssCadDependente& dependente, const TCursorDeDados& linha);
