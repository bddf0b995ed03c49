#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"

namespace s2221 {

class TToxicologico {
 public:
  QDate dtExame;
  QString nmMed;
  QString ufCRM;
  QString codSeqExame;
  QString cnpjLab;
  // Up to S-1.1 only: S-1.2 has no refused exam.
  tpSimNao indRecusa = tpSimNao::vN;
  QString nrCRM;
};

}  // namespace s2221

// S-2221: the toxicological exam of a professional driver. It has no reader
// of its XML: one loaded from XML is kept as it came.
class TEvtToxic : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2221::TToxicologico toxicologico;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  void GeraToxicologico(const s2221::TToxicologico& toxicologico);
};

class TS2221CollectionItem : public TItemDeEvento<TEvtToxic, TTipoEvento::teS2221> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtToxic& evtToxic() const { return Evento(); }
};

class TS2221Collection : public TListaDeEventos<TS2221CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
