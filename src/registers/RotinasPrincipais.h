#pragma once

// Routines of the main data module that take record classes: they live in
// this layer, beside the records, and work on the registers they are given
// (the module's own, or those a seed opened on a new database).

class TRegistrosPrincipais;
class TClssCadSindicatos;
class TClssCadPerfilEmpresa;
class TClssCadEventos;

// The union at the search dataset's current row: cleared first; the key, the
// full name and the city code are not read. The address's state is looked up
// in ESTADOS by its letters; letters not registered stay as they are.
void ClssCadSindicatosLeRegistro(TClssCadSindicatos& sindicato, TRegistrosPrincipais& registros);
// The profile at the search dataset's current row; decimals as doubles.
void ClssCadPerfilEmpresaLeRegistro(TClssCadPerfilEmpresa& perfil, TRegistrosPrincipais& registros);
void ClssCadEventosLeID(TClssCadEventos& evento);
// Writes `evento` over the row of its code, or into a new row when no event
// has it; the row keeps its key and `evento` is left as it was. False when
// the database refused the row (the refusal was shown).
bool GravaEventoPorCodigo(const TClssCadEventos& evento, TRegistrosPrincipais* registros = nullptr);
