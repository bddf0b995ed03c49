#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The program's ways to report, ask and refuse. They go through Dialogos(), so
// the same calls show forms in the programs and are scripted in tests.

// Shows any value: text, number or date; Null shows "<Null>".
void Mensagem(const QVariant& valor);
void Aviso(const QString& texto);
void MensagemLista(const QString& titulo, const QStringList& linhas);
void MostraMensagem(const QVariant& valor);
// Returns "S" or "N"; a default other than exactly "S" means "N".
QString Pergunta(const QString& pergunta, const QString& padrao);
// Allowed when the user's level is lower than `nivel`; "SEM BIP" refuses silently.
bool TemPermissao(int nivel, const QString& mensagem);

// The text Mensagem shows for a value: its ordinary text (Brazilian numbers and
// dates), "<Null>" for Null, nothing for an unassigned value.
QString TextoDaMensagem(const QVariant& valor);
