#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "datamodules/uDMPrincipal.h"
#include "payroll/EntradasDoMes.h"
#include "payroll/ExecucaoDaFolha.h"

// A month's inputs a test writes down: no database behind them.
class TEntradasEmMemoria : public TEntradasDoMes {
 public:
  TOutrasEmpresasDoMes OutrasEmpresas(qint32, const QString& competencia) const override {
    const auto achada = PorCompetencia.find(competencia);
    return achada == PorCompetencia.end() ? TOutrasEmpresasDoMes{} : achada->second;
  }
  std::vector<TFeriasCalculada> FeriasCalculadasQueTocam(qint32, const TPeriodo& periodo) const override {
    std::vector<TFeriasCalculada> tocam;
    for (const TFeriasCalculada& f : Ferias)
      if (f.Ferias.AFASTAMENTO_INI <= periodo.DataFinal && f.Ferias.AFASTAMENTO_FIM >= periodo.DataInicial)
        tocam.push_back(f);
    return tocam;
  }

  // The catalogue and the bands given in memory; without them, the main
  // database's, read once per run.
  TValoresDaFolha& Valores() const override {
    if (!Folha) Folha = std::make_shared<TValoresDaFolha>(DMPrincipal().Registros());
    return *Folha;
  }
  const TClssCadPerfilEmpresa& Perfil() const override { return PerfilDaEmpresa; }

  std::map<QString, TOutrasEmpresasDoMes> PorCompetencia;  // "AAAAMM"
  // A profile as a company without one reads it: automatic events
  // calculated, no extra FGTS rate.
  TClssCadPerfilEmpresa PerfilDaEmpresa;
  std::vector<TFeriasCalculada> Ferias;
  mutable std::shared_ptr<TValoresDaFolha> Folha;
};
