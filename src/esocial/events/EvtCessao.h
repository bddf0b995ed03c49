#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2231: an employee lent to another body or company, and the
// end of that assignment.
namespace s2231 {

class TIniCessao {
 public:
  QDate dtIniCessao;
  QString cnpjCess;
  // Whether the lending employer keeps paying the remuneration.
  tpSimNao respRemun = tpSimNao::vS;
};

class TFimCessao {
 public:
  QDate dtTermCessao;
};

class TInfoCessao {
 public:
  TIniCessao& iniCessao() { return m_iniCessao.Obtem(); }
  bool TemIniCessao() const { return m_iniCessao.Existe(); }
  const TIniCessao* iniCessaoCriado() const { return m_iniCessao.Criado(); }
  TFimCessao& fimCessao() { return m_fimCessao.Obtem(); }
  bool TemFimCessao() const { return m_fimCessao.Existe(); }
  const TFimCessao* fimCessaoCriado() const { return m_fimCessao.Criado(); }

 private:
  TSobDemanda<TIniCessao> m_iniCessao;
  TSobDemanda<TFimCessao> m_fimCessao;
};

}  // namespace s2231

// S-2231: the assignment of an employee. It has no reader of its XML: one
// loaded from XML is kept as it came.
class TEvtCessao : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2231::TInfoCessao infoCessao;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraInfoCessao(const s2231::TInfoCessao& info);
  void GeraIniCessao(const s2231::TIniCessao& inicio);
  void GeraFimCessao(const s2231::TFimCessao& fim);
};

class TS2231CollectionItem : public TItemDeEvento<TEvtCessao, TTipoEvento::teS2231> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtCessao& evtCessao() const { return Evento(); }
};

class TS2231Collection : public TListaDeEventos<TS2231CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
