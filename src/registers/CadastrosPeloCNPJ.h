#pragma once

#include <functional>

#include "registers/RespostasDaTela.h"

class TClssAux;

// The registers filled from a CNPJ lookup. Each one hands a cleared holder to
// `consulta`, which shows the lookup window on it and returns once that window
// has closed; what the holder then holds is the page's data, or nothing.
using TConsultaDoCNPJ = std::function<void(TClssAux& aux)>;

// Company register: a company being added to the list takes the looked-up
// identification, address and activity (on a configuration cleared of the
// open company's), is posted, announced and opened. Outside an insert, or
// when the list refuses the row, the open company's record is left exactly
// as it was.
void CadastraEmpresaPeloCNPJ(const TConsultaDoCNPJ& consulta);

// Complementary data: the open company's configuration row takes the
// looked-up CNPJ, name, address and activity. Its list row is found by the
// open company's code first, so no other company's code is ever written;
// edits already made on the row are kept. Nothing is written without a name.
void CompletaEmpresaPeloCNPJ(const TConsultaDoCNPJ& consulta);

// Unions: the union being added (or the current one) takes the looked-up
// CNPJ, name and address; a union without a code asks for one. A new union
// is written and announced; an existing one only after the overwrite
// question is answered "S". Nothing is written without a name. The screen
// types the code through `pedeTexto` and answers through `confirma`.
void CadastraSindicatoPeloCNPJ(const TConsultaDoCNPJ& consulta, const TPedeTexto& pedeTexto,
                               const std::function<bool(const QString&)>& confirma);
