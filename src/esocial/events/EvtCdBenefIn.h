#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposTrabalhador.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2400: a beneficiary of a public employer's own pension
// regime.
namespace s2400 {

class TBeneficiario {
 public:
  QString cpfBenef;
  QString nmBenefic;
  QDate dtNascto;
  QDate dtInicio;
  // Written only when given.
  QString sexo;
  int racaCor = 0;
  // Written only from 1 to 5.
  int estCiv = 0;
  tpSimNao incFisMen = tpSimNao::vN;
  QDate dtIncFisMen;
  // The address abroad goes out when its country is given and is not Brazil.
  TEndereco endereco;
  TDependenteCollection dependente;
};

}  // namespace s2400

// S-2400: the registration of a beneficiary. It has no reader of its XML:
// one loaded from XML is kept as it came.
class TEvtCdBenefIn : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  s2400::TBeneficiario beneficiario;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraBeneficiario(const s2400::TBeneficiario& beneficiario);
};

class TS2400CollectionItem : public TItemDeEvento<TEvtCdBenefIn, TTipoEvento::teS2400> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtCdBenefIn& evtCdBenefIn() const { return Evento(); }
};

class TS2400Collection : public TListaDeEventos<TS2400CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
