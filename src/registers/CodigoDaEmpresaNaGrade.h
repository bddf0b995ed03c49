#pragma once

#include <QVariant>

#include "registers/Validacao.h"

// The company register's check of a typed code: empty, with a blank inside,
// or shorter than three characters once trimmed, it is refused with
// "Erro: Codigo <value> Inválido!".
TClssValidacao ValidaCodigoDaEmpresa(const QVariant& valor);
