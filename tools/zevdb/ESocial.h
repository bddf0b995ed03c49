#pragma once

#include <QString>
#include <QStringList>

// zevdb esocial-linhas <pasta> <empresa> <tabela> [coluna...]: the rows of a
// table of the company's eSocial file as the eSocial data module reads them,
// one line each: "<chave>=n" then ";COLUNA=valor" for each column asked
// (by default the table's status columns).
int ListaLinhasESocial(const QString& pasta, const QString& empresa, const QString& tabela,
                       const QStringList& colunas);
// zevdb esocial-mensagem <pasta> <empresa> [--modo M] [--localiza CAMPOS VALOR]
// [COLUNA=valor...]: a new message of the log, or the one found, with the
// values given, written in mode M; prints "IDMSGESOCIAL=n". 2 on wrong usage.
int GravaMensagemESocial(const QString& pasta, const QString& empresa, const QStringList& argumentos);
