#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/IdeBeneficio.h"
#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2420: the end of a benefit.
namespace s2420 {

using beneficio::TIdeBeneficio;

class TInfoBenTermino {
 public:
  QDate dtTermBeneficio;
  // Every reason, a death (09) and a change of body (10) included.
  tpMotCessBenef mtvTermino = tpMotCessBenef::vNaoInformado;
  QString cnpjOrgaoSuc;
  QString novoCPF;
};

}  // namespace s2420

// S-2420: the end of a benefit. It has no reader of its XML: one loaded from
// XML is kept as it came.
class TEvtCdBenTerm : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  s2420::TIdeBeneficio ideBeneficio;
  s2420::TInfoBenTermino infoBenTermino;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraInfoBenTermino(const s2420::TInfoBenTermino& termino);
};

class TS2420CollectionItem : public TItemDeEvento<TEvtCdBenTerm, TTipoEvento::teS2420> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtCdBenTerm& evtCdBenTerm() const { return Evento(); }
};

class TS2420Collection : public TListaDeEventos<TS2420CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
