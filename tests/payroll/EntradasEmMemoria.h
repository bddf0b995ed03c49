#pragma once

#include <QString>
#include <map>
#include <vector>

#include "payroll/EntradasDoMes.h"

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

  std::map<QString, TOutrasEmpresasDoMes> PorCompetencia;  // "AAAAMM"
  std::vector<TFeriasCalculada> Ferias;
};
