#pragma once

#include <QDate>
#include <vector>

class TConexao;
class TRegistrosPrincipais;
class TClssCadEventos;

// The payroll catalogue a month needs: the events the calculation writes by
// code (social security, income tax and family allowance in every variant,
// the vacation, 13th-salary and termination events) and the ordinary ones a
// month starts from (salary, overtime, absences, weekly rest lost, night
// work, the advance's discount). Unlike the system events' seed, an event
// the catalogue already holds under a code is left as the office made it.

// The step that writes the catalogue, on a new database and on an upgrade.
extern const QDate kDataDoCatalogoDaFolha;

// One shipped event: the columns that differ from a cleared system event.
struct TEventoDoCatalogo {
  int Codigo;
  const char* Descricao;
  const char* Tipo;           // S salary, P earning, D discount
  const char* TipoDeRubrica;  // eSocial tpRubr
  const char* Natureza;       // eSocial natRubr
  const char* ClasseResc;     // termination form rubric
  const char* IncidPrev;
  const char* IncidIRRF;
  const char* IncidFGTS;
  const char* Marcas;  // INSS / IRRF / FGTS / SALFAMILIA / RAIS / 13th on termination
  const char* Coeficiente = "V";
  double Taxa = 0;     // rate of H and T events
  const char* FormulaInicial = "";
  const char* Formula = "";
  bool PedeQuantidade = false;
  const char* Media = "0";  // MEDIAFERIA and MEDIA13SAL
};

const std::vector<TEventoDoCatalogo>& EventosDoCatalogo();
// The event as the catalogue's step writes it, its code given without a
// lookup (the write finds the row of the code itself).
void PreparaEventoDoCatalogo(TClssCadEventos& evento, const TEventoDoCatalogo& semente);

// Writes the events the catalogue lacks, each in its own write through the
// event register; false after a refusal (shown), the events written before
// it stay and the step runs again on the next start. The correction's step
// (kDataDaCorrecaoDoCatalogo) then corrects the shipped events the office
// left as they were and names the others in a message, and so does the
// step of the rest-day reflex's average (kDataDaMediaDoReflexo) with its own
// corrections. Any other date than those steps writes nothing and answers
// true.
bool AtualizaCatalogoDaFolha(TConexao& conexao, const QDate& data);
bool InsereEventosDoCatalogo(TRegistrosPrincipais& registros);
