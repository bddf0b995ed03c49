#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

// Padding, cutting and tidying of texts. Positions are 1-based; "blank" trimming
// takes control characters with the blanks.

QString AllTrim(const QString& texto);
// The text without the blanks at its end: what a fixed-width value holds
// beyond what was typed.
QString SemBrancosNoFim(const QString& texto);
// Cut to `largura` or padded on the right with blanks; 0 gives "", a negative
// width leaves the text as it is.
QString RPad(const QString& texto, int largura);
QString CompletaComBrancos(const QString& texto, int largura);
// The right-trimmed text padded on the left with blanks, then cut to its first
// `largura` characters.
QString LPad(const QString& texto, int largura);
// The trimmed text left-padded with "0"; a longer text stays whole.
QString PreencheZeros(const QString& texto, int largura);
QString Space(int quantidade);
QString Replicate(const QString& texto, int quantidade);
// From `inicio`, `quantidade` characters; a quantity below 1 goes to the end.
QString SubStr(const QString& texto, int inicio, int quantidade);
// The last `quantidade` characters; a blank text gives "".
QString Right(const QString& texto, int quantidade);
QString IIf(bool condicao, const QString& texto1, const QString& texto2);
// Every occurrence, case-sensitive.
QString ReplaceStr(const QString& texto, const QString& velho, const QString& novo);
// The value's text without any of `caracteres`.
QString CharRem(const QString& caracteres, const QVariant& valor);
// Only the digits and letters of a CPF, CNPJ, postal code...
QString RemovePontuacao(const QString& texto);
// "123" -> "1 2 3".
QString Espaceja(const QVariant& valor);
// "JOSE DOS SANTOS E COSTA" -> "Jose dos Santos e Costa".
QString NomeProprio(const QString& texto);
// Clears `lista` and splits the text at every `delimitador`; a field that begins
// with a double quote is read as a quoted field ("" inside is one quote).
void SeparaTexto(const QString& texto, QChar delimitador, QStringList& lista);
