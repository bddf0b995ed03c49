#pragma once

#include <QString>
#include <QStringList>
#include <functional>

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
// zevdb esocial-grava <pasta> <empresa> [--status S] [--versao V] ARQUIVO...:
// the employer and table events of the INI files, each a new staging row, all
// in one transaction; one line "S-1010;IDS1010=n" per row. 2 on wrong usage.
int GravaEventosESocial(const QString& pasta, const QString& empresa, const QStringList& argumentos);
// zevdb esocial-evento <pasta> <empresa> TIPO CHAVE [--versao V]: the row read
// back into its event, built and printed unsigned. 2 on wrong usage.
int MostraEventoESocial(const QString& pasta, const QString& empresa, const QStringList& argumentos);
// zevdb esocial-dependentes <pasta> <empresa> S-2200|S-2300 <chave>: one line
// per dependant of that row, "TPDEP;NMDEP;DTNASCTO;CPFDEP;DEPIRRF;DEPSF;INCTRAB".
// 2 on wrong usage.
int ListaDependentesESocial(const QString& pasta, const QString& empresa, const QString& tipo, const QString& chave);
// Runs `trabalho` in the company with the eSocial data module made before it
// opens and its tables open; 1 when they cannot be opened.
int NaEmpresaComESocial(const QString& pasta, const QString& empresa, const std::function<int()>& trabalho);
// zevdb esocial-trabalhador <pasta> <empresa> CODIGO: the worker's eSocial
// data as the register reads it, "caminho=valor" per element in table order,
// then "leitura=ok". Unknown worker: "zevdb: trabalhador <código> não
// encontrado", 1.
int MostraTrabalhadorESocial(const QString& pasta, const QString& empresa, const QString& codigo);
// zevdb esocial-cria <pasta> <empresa> S-2200|S-2300 --trabalhador CODIGO
// [--status S]: the event filled from the worker stored as the worker's row
// (status S, "2" when omitted, today): a new row, or the rewrite of the row
// still waiting; prints "S-2200;IDS2200=n". 2 on wrong usage.
int CriaLinhaDoTrabalhadorESocial(const QString& pasta, const QString& empresa, const QStringList& argumentos);
// The worker of that code read from the register, found as the entry screen
// finds him (with or without the check digit and the padding); false when
// there is none. A code two workers may answer to throws EErroDeBanco.
class TClssCadFuncionarios;
bool LeTrabalhador(TClssCadFuncionarios& funcionario, const QString& codigo);
// "zevdb: trabalhador <código> não encontrado", 1.
int TrabalhadorNaoEncontrado(const QString& codigo);
