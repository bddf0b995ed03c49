#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposTrabalhador.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2405: the new data of a registered beneficiary.
namespace s2405 {

class TIdeBenef {
 public:
  QString cpfBenef;
};

class TDadosBenef {
 public:
  QString nmBenefic;
  QString sexo;
  int racaCor = 0;
  // Written only from 1 to 5.
  int estCiv = 0;
  tpSimNao incFisMen = tpSimNao::vN;
  TEndereco endereco;
  TDependenteCollection dependente;
};

class TAlteracao {
 public:
  QDate dtAlteracao;
  TDadosBenef dadosBenef;
};

}  // namespace s2405

// S-2405: a change of a beneficiary's registration. It has no reader of its
// XML: one loaded from XML is kept as it came.
class TEvtCdBenefAlt : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  s2405::TIdeBenef ideBenef;
  s2405::TAlteracao alteracao;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraIdeBenef(const s2405::TIdeBenef& ideBenef);
  void GeraAlteracao(const s2405::TAlteracao& alteracao);
  void GeraDadosBenef(const s2405::TDadosBenef& dados);
};

class TS2405CollectionItem : public TItemDeEvento<TEvtCdBenefAlt, TTipoEvento::teS2405> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtCdBenefAlt& evtCdBenefAlt() const { return Evento(); }
};

class TS2405Collection : public TListaDeEventos<TS2405CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
