#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <stdexcept>

// Exit statuses of zevrel.
enum TStatusDoZevrel { kFeito = 0, kFalhou = 1, kUsoErrado = 2, kNadaAImprimir = 3 };

// A failure that ends the command with "zevrel: " and its text.
struct EFalhaDoZevrel : std::runtime_error {
  EFalhaDoZevrel(const QString& texto, int status) : std::runtime_error(texto.toStdString()), Texto(texto), Status(status) {}
  QString Texto;
  int Status;
};

// zevrel imprime PASTA RELATÓRIO [opções]: a builder's rows, optionally as
// CSV (--dados) and through a template (--modelo) to a file (--saida).
int ComandoImprime(const QStringList& argumentos);

// zevrel converte ARQ.fp3 --saida ARQ: a prepared report exported, without a
// database.
int ComandoConverte(const QStringList& argumentos);

// The base folder made ready as the program's start makes it: the
// installation settings, the main database connected and upgraded, the code
// tables and the shipped templates copied in. Throws EFalhaDoZevrel.
QString PreparaPastaDoZevrel(const QString& pasta, bool conecta);

// Writes the files under names of their own and gives them their names at
// the end, so a failure leaves none of them.
void GravaArquivosJuntos(const QList<QPair<QString, QByteArray>>& arquivos);

class TDMRelatorios;
class TRelatorio;

// The company of that code opened with its tables, as the company choice
// opens it; without `comRegistros`, its registers (workers, departments...)
// stay closed for a printout that reads only its own queries. Throws
// EFalhaDoZevrel.
void AbreAEmpresaDoZevrel(const QString& codigo, bool comRegistros = true);
// `--dados`: a CSV per open dataset and variaveis.csv.
void GravaDados(TDMRelatorios& dm, const QString& pasta, const QList<QPair<QString, QVariant>>& variaveis);
// Prepares the loaded template ("PAGINAS;<n>") and exports it to `saida`
// when given ("ARQUIVO;<caminho>").
int PreparaEGrava(TRelatorio& relatorio, const QString& saida, const QString& modelo);
// The report and movement modules of a form's steps, on the tables the
// report forms open; closed with the object. Tables that do not open were
// told ("Nao Consegui Abrir os Arquivos").
class TModulosDoRelatorio {
 public:
  TModulosDoRelatorio();
  ~TModulosDoRelatorio();
  TModulosDoRelatorio(const TModulosDoRelatorio&) = delete;
  TModulosDoRelatorio& operator=(const TModulosDoRelatorio&) = delete;
  bool Abertos() const { return m_abertos; }

 private:
  bool m_abertos = false;
};
// Throws when Relatorios/<modelo>.REL is missing.
void ExigeModelo(const QString& modelo);
