#pragma once

#include <QString>

// The help of `zevfolha --help` (every verb) or of `zevfolha <verbo> --help`
// (that verb only), on stdout; status 0. False when `verbo` is no verb.
bool EhVerboDoZevfolha(const QString& verbo);
int AjudaDoZevfolha(const QString& verbo);
