#pragma once

class TListagemDaFolhaAnalitica;
class TFormularioDeRelatorio;
struct TRelatorioPorCodigo;

// What the menus open for the report codes: the payroll printouts form for
// each code it prints, the register listings for theirs, and the monthly entry
// screen's yearly vacation listing. The programs call it once at start-up.
void RegistraRelatorios();

// The form a code or listing opens, set as the dispatcher sets it, not shown.
TFormularioDeRelatorio* CriaFormularioDoRelatorio(const TRelatorioPorCodigo& relatorio);
