#pragma once

#include <QVariant>

// Whether a worker's termination date (DESLIGAMENTODTDESLIG) says he has left.
// The register keeps an empty date as NULL or as the zero date (30/12/1899),
// and old rows may hold other values before 1900: all of them mean an active
// worker, who must stay in the worker list and not be struck through.
bool TrabalhadorDesligado(const QVariant& dataDeDesligamento);
