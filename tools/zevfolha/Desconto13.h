#pragma once

#include <QStringList>

// zevfolha desconto13 PASTA --ano AAAA [opções]: the first instalment of the
// 13th salary discounted again; lines and exits as `gera`.
int ComandoDesconto13(const QStringList& argumentos);
