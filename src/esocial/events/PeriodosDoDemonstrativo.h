#pragma once

#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/ListaeSocial.h"

// What every payment statement of the pay events (S-1200, S-1202, S-1207,
// S-2299) may hold besides its own fields: the pay of the period, the pay of
// earlier periods and the court-ordered arrears, each made on first access.
template <typename TApur, typename TAnt>
class TPeriodosDoDemonstrativo {
 public:
  TApur& infoPerApur() { return m_infoPerApur.Obtem(); }
  bool TemInfoPerApur() const { return m_infoPerApur.Existe(); }
  const TApur* infoPerApurCriado() const { return m_infoPerApur.Criado(); }
  TAnt& infoPerAnt() { return m_infoPerAnt.Obtem(); }
  bool TemInfoPerAnt() const { return m_infoPerAnt.Existe(); }
  const TAnt* infoPerAntCriado() const { return m_infoPerAnt.Criado(); }
  TInfoRRA& infoRRA() { return m_infoRRA.Obtem(); }
  bool TemInfoRRA() const { return m_infoRRA.Existe(); }
  const TInfoRRA* infoRRACriado() const { return m_infoRRA.Criado(); }

 private:
  TSobDemanda<TApur> m_infoPerApur;
  TSobDemanda<TAnt> m_infoPerAnt;
  TSobDemanda<TInfoRRA> m_infoRRA;
};
