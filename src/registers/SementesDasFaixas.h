#pragma once

#include <QDate>

class TConexao;

// The official tax bands of a month, written by the upgrade step of `data`:
// 25/01/2022 Jan/2022, 12/01/2023 Jan/2023, 01/05/2023 Mai/2023, 01/01/2024
// Jan/2024, 12/02/2024 Fev/2024, 10/11/2026 Jan/2025 and Mai/2025. Each
// month's rows (typed ones included) are replaced by its eleven bands in one
// transaction on `conexao`; a failure leaves that month as it was and answers
// false, so the step is not recorded.
// Any other date writes nothing and answers true.
bool AtualizaFaixasDeImposto(TConexao& conexao, const QDate& data);
