#pragma once

#include <QString>

// zevdb atualizacao <pasta> [--resposta S|N]: the update check as the home
// screen's icon runs it, on <pasta>/ZEVInstalacao.ini and this build's identity.
// Prints "pasta=<folder>" and, last, "situacao=<how it ended>"; 0 when the
// check ran, 1 when it failed (the reason on stderr).
int VerificaAtualizacaoDaPasta(const QString& pasta, const QString& resposta);
