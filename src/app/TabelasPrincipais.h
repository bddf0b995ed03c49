#pragma once

#include <QString>

#include "app/ManipuladoresDeRegistro.h"

// The write-time check of each register of the main database, by table name:
// level 2 for the users, 4 for the other registers, no check for the
// configuration, the counters and the version row. The code columns whose
// check is a routine of their own (the user name, the company and software
// house codes) get it from their register, in front of these columns.
Registros::TVerificacaoDoRegistro VerificacaoDoRegistroPrincipal(const QString& tabela);
