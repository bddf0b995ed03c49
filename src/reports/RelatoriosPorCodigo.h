#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "reports/AjustesDoFormulario.h"
#include "reports/ImpressaoDasListagens.h"

// The printouts this build opens by a code or a name: the report codes of
// the payroll printouts form (the dispatcher's settings of each) and the
// register listings. The forms register these and `zevrel imprime` takes them.
struct TRelatorioPorCodigo {
  QString Nome;                          // "309", "eventos"
  const TAjustesDoFormulario* Ajustes = nullptr;
  std::optional<TListagem> Listagem;     // a listing; none: a payroll printout
  TDespachante Despachante = TDespachante::AbreRelatorio;
  int Codigo = 0;
};

// nullptr for a name this build does not print.
const TRelatorioPorCodigo* RelatorioPorCodigo(const QString& nome);
// The report codes of the payroll printouts form (and of the guide and the
// income statement, which have forms of their own), in the order registered.
QStringList CodigosDaFolha();
// "eventos", "departamentos", "funcionarios", "documentacao", "filhos".
QStringList NomesDasListagens();
const std::vector<TRelatorioPorCodigo>& RelatoriosPorCodigo();
