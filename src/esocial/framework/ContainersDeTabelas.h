#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "esocial/framework/ContainerDeEventos.h"
#include "esocial/framework/EvtInfoEmpregador.h"
#include "esocial/framework/EvtTabAmbiente.h"
#include "esocial/framework/EvtTabCargo.h"
#include "esocial/framework/EvtTabCarreira.h"
#include "esocial/framework/EvtTabEstab.h"
#include "esocial/framework/EvtTabFuncao.h"
#include "esocial/framework/EvtTabHorTur.h"
#include "esocial/framework/EvtTabLotacao.h"
#include "esocial/framework/EvtTabOperPort.h"
#include "esocial/framework/EvtTabProcesso.h"
#include "esocial/framework/EvtTabRubrica.h"

// What every pass knows of one list of the employer and table containers.
struct TRegistroDaLista {
  TTipoEvento tipo;
  // The element signed.
  const char* elemento;
  TeSocialSchema schema;
  // Whether the events loaded from XML are read back into their objects.
  bool leXML;
};

// The events of one list as the passes see them.
class IListaDeTabela {
 public:
  virtual ~IListaDeTabela() = default;
  virtual qsizetype Count() const = 0;
  virtual TeSocialEvento& Evento(qsizetype indice) = 0;
  // A new event of the list's class.
  virtual TEventoDeTabela& NovoEventoDeTabela() = 0;
  // A new event that joins the list only once `carrega` filled it without
  // raising: a document refused on loading is never sent.
  virtual void CarregaNovo(const std::function<void(TEventoDeTabela&)>& carrega) = 0;
  virtual void Limpa() = 0;
  virtual void VoltaPara(qsizetype quantos) = 0;
};

// The passes of the two containers, driven by one table of their lists each.
// Events loaded from XML keep their document: building, signing and
// validating leave them as the loading took them.
class TContainerDeTabelas : public IContainerEventos {
 public:
  explicit TContainerDeTabelas(TComponenteeSocial* componente) : m_componente(componente) {}

  void Limpa() override;
  void GeraXMLs() override;
  void Assina() override;
  void Valida() override;
  bool CarregaXML(const QString& texto) override;
  bool CarregaINI(const QString& texto) override;
  qsizetype Count() const override;
  QList<TEventoNoContainer> Eventos() const override;
  std::vector<qsizetype> Quantidades() const override;
  void VoltaPara(const std::vector<qsizetype>& quantidades) override;
  // Signed and validated unless the loading signs nothing.
  void Refaz() override;

 protected:
  void Registra(const TRegistroDaLista& registro, std::unique_ptr<IListaDeTabela> lista);
  TComponenteeSocial* ComponenteeSocial() const { return m_componente; }

 private:
  struct TEntrada {
    TRegistroDaLista registro;
    std::unique_ptr<IListaDeTabela> lista;
  };
  const TEntrada* EntradaDoTipo(TTipoEvento tipo) const;
  static void AssinaEvento(TeSocialEvento& evento, const TRegistroDaLista& registro);

  TComponenteeSocial* m_componente;
  std::vector<TEntrada> m_entradas;
};

// S-1000 and S-1005.
class TIniciais : public TContainerDeTabelas {
 public:
  explicit TIniciais(TComponenteeSocial* componente);

  TS1000Collection& S1000() { return m_s1000; }
  TS1005Collection& S1005() { return m_s1005; }

  // The S-1000 item keeps the name its event was saved under.
  void Salvou(const TEventoNoContainer& evento, const QString& nomeArquivo) override;

 private:
  TS1000Collection m_s1000;
  TS1005Collection m_s1005;
};

// S-1010 to S-1080. The lists have no setter: two lists never own one item.
class TTabelas : public TContainerDeTabelas {
 public:
  explicit TTabelas(TComponenteeSocial* componente);

  TS1010Collection& S1010() { return m_s1010; }
  TS1020Collection& S1020() { return m_s1020; }
  TS1030Collection& S1030() { return m_s1030; }
  TS1035Collection& S1035() { return m_s1035; }
  TS1040Collection& S1040() { return m_s1040; }
  TS1050Collection& S1050() { return m_s1050; }
  TS1060Collection& S1060() { return m_s1060; }
  TS1070Collection& S1070() { return m_s1070; }
  TS1080Collection& S1080() { return m_s1080; }

 private:
  TS1010Collection m_s1010;
  TS1020Collection m_s1020;
  TS1030Collection m_s1030;
  TS1035Collection m_s1035;
  TS1040Collection m_s1040;
  TS1050Collection m_s1050;
  TS1060Collection m_s1060;
  TS1070Collection m_s1070;
  TS1080Collection m_s1080;
};
