#pragma once

#include <QString>

class QTemporaryDir;

// An office's February 2024 as the guides and legal files read it: the
// legal files' payroll (ArquivosLegaisDeTeste.h: 101 3000.00, 102 5000.00
// with two dependants, 103 1500.00 with two children; state SP in the
// company row, the city register empty) with the profile FPAS 507, third
// parties 0079 at 5.80, outside the Simples, RAT 3 and FAP 1,0, plus
//  - 104, an apprentice (category 103, FGTS 07) paid 1412.00;
//  - 204, admitted 01/03/2022 at 2500.00, paid in January and dismissed
//    without cause (I1, SJ2) on 15/02/2024 with the notice indemnified and
//    given that day: balance 15 days 1250.00, notice 36 days 3000.00, the
//    13th 2/12 416.67 and the 13th of the notice 1/12 208.33 (event 914),
//    every one with FGTS, and the vacation indemnified with its third
//    2777.77 (event 945, RAIS, no tax nor FGTS);
//  - the leaves of the month, typed after the payroll was calculated: 103
//    off sick (P1) from 10/02/2024, 102 back on 05/02/2024 from a maternity
//    leave (Q1) begun on 08/10/2023, 101 on unpaid leave (X) from 05/02 to
//    09/02/2024, back on 10/02.
// Returns the base folder.
QString CriaEmpresaDeFevereiroEm(QTemporaryDir& dir);
