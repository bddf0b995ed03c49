#pragma once

#include <QString>
#include <exception>

// What the payroll screens show of a failure: the message of the database,
// the date conversion, the file or the formula, as its class keeps it.
QString TextoDoErro(const std::exception& erro);
