#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "FolhaDeTeste.h"

class QTemporaryDir;

// The guide's payroll (RescisaoEGuiaDeTeste.h) as the legal files need it:
// company 11.222.333/0001-81 "CONFECÇÕES ÁGUIA LTDA" (phone, CNAE, RAT 2.00,
// its responsible by CNPJ), workers of SEFIP category 01 with valid PIS and
// CPF, jobs with CBO 411005 (102: 252305), and the guide 202402/1 (payment
// 2100, insured deductions 1.00, FPAS deductions 2.00). Returns the folder.
QString CriaFolhaDosArquivosLegaisEm(QTemporaryDir& dir);
// Company database and main database of that folder.
QString BancoDaEmpresa(const QString& pasta);

// `zevfolha ARGUMENTOS`, as a user runs it.
TExecucaoDoZevrel Zevfolha(const QStringList& argumentos);

// The file's lines, split at CR LF (the last break, when there, gives no
// empty line), as the bytes stand.
QList<QByteArray> LinhasDoArquivo(const QString& arquivo);
// Columns `de` to `ate` (1-based, both included) of a line.
QByteArray Colunas(const QByteArray& linha, int de, int ate);
