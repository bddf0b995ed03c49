#pragma once

#include <QStringList>

// zevfolha repete-tabelas PASTA --de AAAAMM --para AAAAMM: the tax tables of
// the first month's last day copied to the second's; "TABELAS;dd/mm/aaaa;linhas".
int ComandoRepeteTabelas(const QStringList& argumentos);
