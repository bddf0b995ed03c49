#pragma once

#include <QString>
#include <QStringList>

class TListagem;

// What the listing verbs share (retorno, totalizador and the service verbs):
// the document from a file or from stdin, and the listing with its last line.

// The file's text, or stdin's without a file; 0, or the exit status of a
// failure already told on stderr.
int LeDocumentoDaEntrada(const QString& arquivo, QString& texto);
// The listing one line each, then "leitura=ok" or "leitura=falha".
void ImprimeListagem(const TListagem& listagem, bool lido);
// One line on stderr; returns the exit status given.
int FalhaDaListagem(const QString& texto, int status = 1);
// Which of `raizes` names the document's first element, in document order,
// that bears one of them; -1 when none does.
qsizetype PrimeiraRaiz(const QString& texto, const QStringList& raizes);
