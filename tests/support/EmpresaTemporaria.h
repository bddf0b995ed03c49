#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "BaseTemporaria.h"

class TClssCadEmpresa;

// A temporary installation (TBaseTemporaria) with one company added to the
// company list and opened as the company choice opens it: its two files
// copied from the templates, connected, upgraded, its configuration row
// written and read into EmpresaAtual(), the event catalogue copied in.
// DMDaEmpresa() is connected to it for the life of the fixture.
class TEmpresaTemporaria : public TBaseTemporaria {
 public:
  explicit TEmpresaTemporaria(const QString& codigo = QStringLiteral("001"),
                              const QString& nome = QStringLiteral("EMPRESA TESTE LTDA"));
  ~TEmpresaTemporaria();

  TClssCadEmpresa& Empresa() const;
  QString ArquivoDaEmpresa() const;  // <base>Dados/ZEV<code>.FDB
  QString ArquivoESocial() const;    // <base>Dados/ZEV<code>ES.FDB

  // First column of every row, as text, on connections of their own.
  QStringList ConsultaEmpresa(const QString& sql, const QVariantList& parametros = {}) const;
  QStringList ConsultaESocial(const QString& sql, const QVariantList& parametros = {}) const;

 private:
  QString m_codigo;
};

// Puts this process's company templates (built once) into <pasta>Dados/, so
// that a new company there is a copy and not a build.
void CopiaModelosDaEmpresa(const QString& pasta);

// An installation the tools find ready in `pasta`: the main database and its
// installation settings copied from a new base folder, and the company
// templates. False, with the test failed, when a copy failed.
bool CopiaInstalacaoModelo(const QString& pasta);

// Runs a statement on a database file through a connection of its own.
QStringList ConsultaNoArquivo(const QString& arquivo, const QString& sql, const QVariantList& parametros = {});
