#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2220, the worker's occupational health monitoring.
namespace s2220 {

class TExameCollectionItem {
 public:
  QDate dtExm;
  QString procRealizado;
  QString obsProc;
  // A new exam states neither its order nor its result until told.
  tpOrdExame ordExame = tpOrdExame::vNaoInformado;
  tpIndResult indResult = tpIndResult::vNaoInformado;
};
class TExameCollection : public TListaeSocial<TExameCollectionItem> {};

class TMedico {
 public:
  QString nmMed;
  QString cpfMed;
  QString nisMed;
  QString nrCRM;
  QString ufCRM;
};

class TAso {
 public:
  QDate dtAso;
  tpResAso resAso = tpResAso::vNaoInformado;
  TExameCollection exame;
  TMedico medico;
};

// The doctor in charge of the employer's medical control programme.
class TRespMonit {
 public:
  QString cpfResp;
  QString nmResp;
  QString nrCRM;
  QString ufCRM;
};

class TexMedOcup {
 public:
  tpTpExameOcup tpExameOcup{};
  TAso aso;
  TRespMonit respMonit;
};

}  // namespace s2220

// S-2220: one occupational medical examination of a worker and its
// certificate (ASO).
class TevtMonit : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2220::TexMedOcup exMedOcup;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);
  // The event's XML read back into its groups; false, and nothing read, when
  // it holds no evtMonit. What the document leaves out stays not informed.
  bool LeXML();

  void GeraExMedOcup(const s2220::TexMedOcup& exMedOcup);
  void GeraAso(const s2220::TAso& aso);
  void GeraExame(const s2220::TExameCollection& exame);
  void GeraMedico(const s2220::TMedico& medico);
  void GeraRespMonit(const s2220::TRespMonit& respMonit);
};

class TS2220CollectionItem : public TItemDeEvento<TevtMonit, TTipoEvento::teS2220> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TevtMonit& evtMonit() const { return Evento(); }
};

class TS2220Collection : public TListaDeEventos<TS2220CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
