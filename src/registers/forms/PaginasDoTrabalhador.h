#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "database/VisaoDoCadastro.h"

// The pages of the worker register and what each one edits: one view per
// page, whose columns become the page's editors (each named after its
// column). The lookups point at the registers of the two data modules, so
// the views are made once those are open.
struct TPaginaDoTrabalhador {
  QString Titulo;
  TVisaoDoCadastro Visao;
  // The field whose Enter or Tab turns to the next page; empty: none.
  QString CampoQueViraAPagina;
};

// "Identificação" to "Outros Dados", in the window's order.
std::vector<TPaginaDoTrabalhador> PaginasDoTrabalhador();
// The columns of those pages whose choices are a code table file, and the
// file (the choices stay empty until a window reads it), in the order the
// register checks the files.
QList<QPair<QString, QString>> ColunasComTabelaDeCodigos();
// The "Grade" page: the workers in a grid.
TVisaoDoCadastro VisaoDaGradeDeTrabalhadores();
// The worker list beside the pages.
TVisaoDoCadastro VisaoDaListaDeTrabalhadores();
// The dependants' panel of the "Filhos" page.
TVisaoDoCadastro VisaoDosFilhos();

// The object name of a column's editor: the column as the register's
// documents spell it (a few keep their mixed case, RAIS_TrabalhoParcial).
QString NomeDoEditor(const QString& campo);

// The fields whose Enter or Tab turns the page, in page order.
QStringList CamposQueViramAPagina();
