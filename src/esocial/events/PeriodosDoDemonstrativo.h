#pragma once

#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"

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

// A statement's court-ordered arrears (indRRA and infoRRA), the one rule of
// every pay event: from S-1.1, and only when the statement says it has them
// and they were given.
inline void GeraRRADoDemonstrativo(TeSocialEvento& evento, tpSimNaoFacultativo indRRA, const TInfoRRA* infoRRA) {
  if (evento.VersaoDF < TVersaoeSocial::veS01_01_00 || indRRA != tpSimNaoFacultativo::vS || infoRRA == nullptr) return;
  evento.Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, QStringLiteral("indRRA"), 1, 1, 1, QStringLiteral("S"));
  evento.GeraInfoRRA(*infoRRA);
}

// Opens a statement of the pay at the end of a relation (S-2299, S-2399):
// the dmDev group, its identifier and the court-ordered arrears.
inline void AbreDemonstrativoDaRescisao(TeSocialEvento& evento, const QString& ideDmDev,
                                        tpSimNaoFacultativo indRRA, const TInfoRRA* infoRRA) {
  evento.Gerador.EscreveGrupo(QStringLiteral("dmDev"));
  evento.Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, QStringLiteral("ideDmDev"), 1, 30, 1, ideDmDev);
  GeraRRADoDemonstrativo(evento, indRRA, infoRRA);
}
