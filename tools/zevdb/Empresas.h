#pragma once

#include <QString>
#include <functional>

class TClssCadEmpresa;

// zevdb criar-empresa <pasta> <codigo> <nome>: adds the company through the
// company list and opens it as the company choice does; prints both paths.
int CriaEmpresa(const QString& pasta, const QString& codigo, const QString& nome);
// zevdb abrir-empresa <pasta> <codigo>: opens a listed company the same way.
int AbreEmpresaDaLista(const QString& pasta, const QString& codigo);
// Opens a listed company of <pasta> the same way, without printing its paths,
// and runs `trabalho` on it before the session ends; `aoIniciar` runs once the
// session's data modules exist, before the company opens. 1, with the reason
// on stderr, when the company could not be opened.
int NaEmpresaDaLista(const QString& pasta, const QString& codigo, const std::function<int(TClssCadEmpresa&)>& trabalho,
                     const std::function<void()>& aoIniciar = {});
