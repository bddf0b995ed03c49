#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

class TClssCadFuncionarios;

// What a screen hands the report data module's selections: each selection
// reads only the fields it needs.
struct TDadosParaRelatorio {
  QDate DataInicial;
  QDate DataFinal;
  QString Competencia;  // "YYYYMM"
  // The employees of a competence; owned by the caller.
  std::vector<std::unique_ptr<TClssCadFuncionarios>>* Funcionarios = nullptr;
  QString Categorias;  // eSocial categories, each between bars: "|101|102|"
  QString Codigos;     // rubric codes, each followed by a bar: "12|20|"
};
