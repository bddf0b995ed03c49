#pragma once

#include <QDate>
#include <QString>

#include "reports/AjustesDoFormulario.h"

class TDMRelatorios;
class TRelatorio;

// The register listings and employee documents: events, departments, and the
// employee form's three families (employees, documents, dependants).
enum class TListagem { Eventos, Departamentos, Funcionarios };

// What a listing form hands its printing road.
struct TEscolhasDaListagem {
  TListagem Listagem = TListagem::Eventos;
  QString Titulo;
  QString Modelo;  // without ".REL"
  int PaginaInicial = 1;
  // The employee form's period, range and department.
  QDate DataInicial, DataFinal;
  QString FuncionarioInicial, FuncionarioFinal;
  QString Departamento;
};

// The dependants listing ("Listagem dos Filhos dos Funcionarios", "Filhos -
// *.REL"): the employee form with a template family no menu item opens.
const TAjustesDoFormulario& AjustesDaListagemDosFilhos();

// The printing road of the listings without a window, for the forms and
// `zevrel imprime eventos|departamentos|funcionarios|documentacao|filhos`.
// The program's working date is never changed: the employee listing's end
// goes to "mDataAtual" and to the dependants' ages only.
class TImpressaoDasListagens {
 public:
  explicit TImpressaoDasListagens(TDMRelatorios& dm) : m_dm(dm) {}

  // The rows, the template and the variables: the report object to prepare.
  // A database error reaches the caller as EErroDeBanco.
  TRelatorio& Prepara(const TEscolhasDaListagem& escolhas);
  // After the preview or the designer: the employee listing's datasets reset
  // (the events and departments keep theirs until the next printout).
  void Termina(const TEscolhasDaListagem& escolhas);

 private:
  TDMRelatorios& m_dm;
};
