#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TClssCadEmpresa;

// The accounting integration the company verbs take: --contabilidade S|N and
// --codigo-contabil CÓDIGO (the company's code in the accounting product;
// empty: its own).
struct TIntegracaoContabil {
  std::optional<bool> Integra;
  std::optional<QString> Codigo;
  bool Pedida() const { return Integra.has_value() || Codigo.has_value(); }
};
// Takes those options out of `args` (from the folder on). False when one is
// repeated, lacks its value or --contabilidade is neither S nor N.
bool RetiraIntegracaoContabil(QStringList& args, TIntegracaoContabil& integracao);

// zevdb criar-empresa <pasta> <codigo> <nome>: adds the company through the
// company list and opens it as the company choice does; prints both paths.
// The integration asked for is stored once the company is open; a code the
// register refuses is told before anything is made.
int CriaEmpresa(const QString& pasta, const QString& codigo, const QString& nome,
                const TIntegracaoContabil& integracao = {});
// zevdb abrir-empresa <pasta> <codigo>: opens a listed company the same way.
int AbreEmpresaDaLista(const QString& pasta, const QString& codigo, const TIntegracaoContabil& integracao = {});
// Opens a listed company of <pasta> the same way, without printing its paths,
// and runs `trabalho` on it before the session ends; `aoIniciar` runs once the
// session's data modules exist, before the company opens. 1, with the reason
// on stderr, when the company could not be opened.
int NaEmpresaDaLista(const QString& pasta, const QString& codigo, const std::function<int(TClssCadEmpresa&)>& trabalho,
                     const std::function<void()>& aoIniciar = {});
