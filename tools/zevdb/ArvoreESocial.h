#pragma once

#include <QString>

#include "esocial/framework/TiposEventoeSocial.h"
#include "esocial-company/TabelasDoESocial.h"

// zevdb esocial-arvore <pasta> <empresa> ARQUIVO: remuneration (S-1200),
// termination (S-2299) and payment (S-1210) rows from a text file of lines
// "TABELA;campo=valor;...". A header line (S1200_1, S2299_1, S1210_1) starts
// an event; a detail line hangs under the last line of its parent table. The
// file is one transaction; per header "S-1200;IDS1200_1=n;linhas=k". A
// refusal keeps nothing: "zevdb: linha <n>: <motivo>", 1.
int GravaArvoresESocial(const QString& pasta, const QString& empresa, const QString& arquivo);
// zevdb esocial-evento for the S1200_1, S2299_1 and S1210_1 rows: the header
// of key `chave` read back with its tree into its event, built in `versao`
// and printed unsigned.
int MostraArvoreESocial(const QString& pasta, const QString& empresa, TTabelaDoESocial tabela, const QString& chave,
                        TVersaoeSocial versao);
