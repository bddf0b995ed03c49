#pragma once

#include <QString>

class QTemporaryDir;

// The test payroll (FolhaDeTeste.h) with its workers of category 101 and the
// company's tax profile of the guide: FPAS 515, payment 2100, other entities
// 0115, rates 20.00 and 5.80, outside the Simples; the company's CNPJ
// 11.222.333/0001-81, RAT 3 and FAP 1,0. Returns the base folder.
QString CriaFolhaDaGuiaEm(QTemporaryDir& dir);

// The test payroll plus worker 201, admitted 01/02/2019, with January 2024
// calculated (3000.00) and his termination in February 2024: salary balance
// (event 1, rubric 050) 15 days 1500.00, notice (912, 069) 33 days 3300.00,
// 13th salary (913, 063) 2 avos 500.00 and the social security the
// calculation adds (922, 112.1) 113.82. Returns the base folder.
QString CriaFolhaDaRescisaoEm(QTemporaryDir& dir);
