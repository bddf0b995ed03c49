#pragma once

#include <QString>

// Parts of a telephone written as "(11) 3456-7890" or "11-34567890"; the
// punctuation "()./-" is dropped, blanks stay.
QString DDDDoTelefone(const QString& telefone);
QString NumeroDoTelefone(const QString& telefone);
