#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "database/PassoDeAtualizacao.h"

// The eSocial incidences the 2022 upgrade gave the shipped events. The main
// base keeps them in its catalogue (EVENTOS) and each company in its rubric
// table (S1010): the same codes for two tables, so both steps take them here.
namespace IncidenciaDosEventos {

// The assignments of one table's columns: the income tax alone, social
// security and income tax, the rubric's nature ("CODINCIRRF = ?" and so on).
struct TColunas {
  const char* irrf;
  const char* previdenciaEIrrf;
  const char* natureza;
};

// The update of one event's row of that table.
using TAlteraEvento = TOperacao (*)(const QString& atribuicoes, int evento, const QVariantList& valores);

// The updates, in the order the steps have always run them. The holiday
// provision's social security took a different income-tax code in each file:
// `irrfDaProvisao` is the one of the table at hand.
std::vector<TOperacao> Operacoes(const TColunas& colunas, const char* irrfDaProvisao, TAlteraEvento altera);

}  // namespace IncidenciaDosEventos
