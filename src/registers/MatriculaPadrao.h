#pragma once

#include <QString>

class TTabela;

// The registration number a worker gets when the user reaches an empty
// MATRICULA: the company's code, "." and the worker's code trimmed and padded
// with zeros on the left to 7 characters ("001" and "   12-3": "001.00012-3").
QString MatriculaPadrao(const QString& codigoDaEmpresa, const QString& codigoDoTrabalhador);

// Entering the registration field whose text is `textoDaMatricula`: when it
// is empty, the worker row goes into edit state (unless it is being edited or
// inserted) and takes the default; a typed number is never changed. True when
// the default was set.
bool PreencheMatriculaAoEntrar(TTabela& trabalhadores, const QString& textoDaMatricula,
                               const QString& codigoDaEmpresa, const QString& textoDoCodigo);
