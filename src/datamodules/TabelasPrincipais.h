#pragma once

#include <QString>
#include <functional>

#include "datamodules/ManipuladoresDeRegistro.h"

// The write-time check of each register of the main database, by table name:
// level 2 for the users, 4 for the other registers, no check for the
// configuration, the counters and the version row. The code columns whose
// check is a routine of their own (the user name, the company and software
// house codes) get it from their register, in front of these columns.
Registros::TVerificacaoDoRegistro VerificacaoDoRegistroPrincipal(const QString& tabela);

// The shared handlers of a register of the main database: `afterInsert` gives
// the key, writing at once after a post or a delete, the delete question, the
// update-error box where the register has one, and the write-time check of
// its table.
void PreparaRegistroPrincipal(TTabela& tabela, std::function<void(TTabela&)> afterInsert, bool comErroNosDados);
