#pragma once

#include <QString>

// zevdb esocial-arvore <pasta> <empresa> ARQUIVO: remuneration (S-1200),
// termination (S-2299) and payment (S-1210) rows from a text file of lines
// "TABELA;campo=valor;...". A header line (S1200_1, S2299_1, S1210_1) starts
// an event; a detail line hangs under the last line of its parent table. The
// file is one transaction; per header "S-1200;IDS1200_1=n;linhas=k". A
// refusal keeps nothing: "zevdb: linha <n>: <motivo>", 1.
int GravaArvoresESocial(const QString& pasta, const QString& empresa, const QString& arquivo);
