#pragma once

#include "payroll/Competencia.h"

// Works on another type of the month for a while: the month's own type comes
// back when this goes, also when the work throws, so a calculation of one type
// never leaves the screen's month on another.
class TTipoEmTrabalho {
 public:
  TTipoEmTrabalho(TClssCompetencia& competencia, TTipoMovimento tipo)
      : m_competencia(competencia), m_tipoDoMes(competencia.TipoAtual()) {
    m_competencia.EscolheOTipoDoMes(tipo);
  }
  ~TTipoEmTrabalho() { m_competencia.EscolheOTipoDoMes(m_tipoDoMes); }
  TTipoEmTrabalho(const TTipoEmTrabalho&) = delete;
  TTipoEmTrabalho& operator=(const TTipoEmTrabalho&) = delete;

 private:
  TClssCompetencia& m_competencia;
  const TTipoMovimento m_tipoDoMes;
};
