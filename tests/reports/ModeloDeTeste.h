#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "reports/ConjuntoDoRelatorio.h"
#include "reports/MotorDoRelatorio.h"

// A dataset published under a name for the templates of a test, filled in
// memory: columns by name and kind (a Moeda column has scale 2).
class TConjuntoDeTeste {
 public:
  TConjuntoDeTeste(const QString& nome, const QStringList& colunas, const std::vector<QMetaType::Type>& tipos,
                   std::vector<QVariantList> linhas);
  ~TConjuntoDeTeste();
  TConjuntoDoRelatorio Conjunto;
};

// A report on a template typed in the test.
QByteArray Modelo(const QString& corpo, const QString& atributos = QString());

// Every text line of the prepared pages, page after page.
QStringList TextoDasPaginas(const TPaginasPreparadas& paginas);

// The text pdftotext reads from a PDF file ("" when it cannot run).
QString TextoDoPdf(const QString& arquivo);
// Its pages as pdfinfo counts them (-1 when it cannot run).
int PaginasDoPdf(const QString& arquivo);
