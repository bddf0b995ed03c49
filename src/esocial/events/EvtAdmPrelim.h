#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/eSocialEvento.h"

namespace s2190 {

class TInfoRegPrelim {
 public:
  QString cpfTrab;
  QDate dtNascto;
  QDate dtAdm;
  // From S-1.0 on.
  QString matricula;
  int codCateg = 0;
  tpNatAtividade natAtividade = tpNatAtividade::v0;
  // Written only with a CBOCargo.
  TinfoRegCTPS infoRegCTPS;
};

}  // namespace s2190

// S-2190: the preliminary registration of an admission, sent before the
// admission itself. It has no reader of its XML: one loaded from XML is kept
// as it came.
class TEvtAdmPrelim : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  s2190::TInfoRegPrelim infoRegPrelim;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  void GeraInfoRegPrelim(const s2190::TInfoRegPrelim& info);
};

class TS2190CollectionItem : public TItemDeEvento<TEvtAdmPrelim, TTipoEvento::teS2190> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtAdmPrelim& evtAdmPrelim() const { return Evento(); }
};

class TS2190Collection : public TListaDeEventos<TS2190CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
