#pragma once

#include <QString>

// zevdb criar-empresa <pasta> <codigo> <nome>: adds the company through the
// company list and opens it as the company choice does; prints both paths.
int CriaEmpresa(const QString& pasta, const QString& codigo, const QString& nome);
// zevdb abrir-empresa <pasta> <codigo>: opens a listed company the same way.
int AbreEmpresaDaLista(const QString& pasta, const QString& codigo);
