#include "esocial/framework/ContainerDeEventos.h"

#include <array>
#include <mutex>
#include <vector>

#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/ContainersDeTabelas.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/MatrizEventoseSocial.h"
#include "esocial/framework/eSocialEvento.h"

void IContainerEventos::Salvou(const TEventoNoContainer&, const QString&) {}

void IContainerEventos::Refaz() {}

namespace {

using T = TTipoEvento;

std::mutex g_trava;
std::array<TFabricaDeContainer, 4>& Fabricas() {
  static std::array<TFabricaDeContainer, 4> fabricas;
  return fabricas;
}

// A container whose event classes have not come yet: each document it knows
// the type of is kept as a base event.
class TContainerProvisorio : public IContainerEventos {
 public:
  TContainerProvisorio(TComponenteeSocial* componente, const QList<TTipoEvento>& tipos)
      : m_componente(componente), m_tipos(tipos), m_listas(static_cast<std::size_t>(tipos.size())) {}

  void Limpa() override {
    for (auto& lista : m_listas) lista.clear();
  }
  // A base event cannot be built again, and what it loaded was signed and
  // validated then: the passes leave it as it is.
  void GeraXMLs() override {}
  void Assina() override {}
  void Valida() override {}

  bool CarregaXML(const QString& texto) override {
    bool ok = false;
    const TTipoEvento tipo = TipoEventoDoXml(ok, texto, m_componente->Configuracoes().Geral().VersaoDF);
    const qsizetype lista = m_tipos.indexOf(tipo);
    if (!ok || lista < 0) return false;
    auto evento = std::make_unique<TeSocialEvento>(m_componente);
    if (m_componente->Eventos().AssinaAoCarregar)
      evento->AssinaEValida(texto);
    else
      evento->CarregaSemAssinar(texto);
    m_listas[static_cast<std::size_t>(lista)].push_back(std::move(evento));
    return true;
  }

  bool CarregaINI(const QString&) override { return false; }

  qsizetype Count() const override {
    qsizetype total = 0;
    for (const auto& lista : m_listas) total += static_cast<qsizetype>(lista.size());
    return total;
  }

  QList<TEventoNoContainer> Eventos() const override {
    QList<TEventoNoContainer> eventos;
    for (std::size_t i = 0; i < m_listas.size(); ++i)
      for (std::size_t j = 0; j < m_listas[i].size(); ++j)
        eventos.append({m_tipos.at(static_cast<qsizetype>(i)), static_cast<int>(j), m_listas[i][j].get()});
    return eventos;
  }

  std::vector<qsizetype> Quantidades() const override {
    std::vector<qsizetype> quantidades;
    for (const auto& lista : m_listas) quantidades.push_back(static_cast<qsizetype>(lista.size()));
    return quantidades;
  }

  void VoltaPara(const std::vector<qsizetype>& quantidades) override {
    for (std::size_t i = 0; i < m_listas.size() && i < quantidades.size(); ++i)
      if (static_cast<std::size_t>(quantidades[i]) < m_listas[i].size())
        m_listas[i].resize(static_cast<std::size_t>(quantidades[i]));
  }

 private:
  TComponenteeSocial* m_componente;
  QList<TTipoEvento> m_tipos;
  std::vector<std::vector<std::unique_ptr<TeSocialEvento>>> m_listas;
};

}  // namespace

const QList<TTipoEvento>& TiposDoContainer(TContainerDeEventos container) {
  static const QList<TTipoEvento> iniciais = {T::teS1000, T::teS1005};
  static const QList<TTipoEvento> tabelas = {T::teS1010, T::teS1020, T::teS1030, T::teS1035, T::teS1040,
                                             T::teS1050, T::teS1060, T::teS1070, T::teS1080};
  static const QList<TTipoEvento> naoPeriodicos = {
      T::teS2190, T::teS2200, T::teS2205, T::teS2206, T::teS2210, T::teS2220, T::teS2221,
      T::teS2230, T::teS2231, T::teS2240, T::teS2245, T::teS2250, T::teS2260, T::teS2298,
      T::teS2299, T::teS2300, T::teS2306, T::teS2399, T::teS2400, T::teS2405, T::teS2410,
      T::teS2416, T::teS2418, T::teS2420, T::teS2500, T::teS2501, T::teS3000, T::teS3500};
  static const QList<TTipoEvento> periodicos = {T::teS1200, T::teS1202, T::teS1207, T::teS1210, T::teS1220,
                                                T::teS1250, T::teS1260, T::teS1270, T::teS1280, T::teS1295,
                                                T::teS1298, T::teS1299, T::teS1300};
  switch (container) {
    case TContainerDeEventos::Iniciais:
      return iniciais;
    case TContainerDeEventos::Tabelas:
      return tabelas;
    case TContainerDeEventos::NaoPeriodicos:
      return naoPeriodicos;
    case TContainerDeEventos::Periodicos:
      break;
  }
  return periodicos;
}

void RegistraContainerDeEventos(TContainerDeEventos container, TFabricaDeContainer fabrica) {
  std::lock_guard trava(g_trava);
  Fabricas()[static_cast<std::size_t>(container)] = std::move(fabrica);
}

std::unique_ptr<IContainerEventos> CriaContainerDeEventos(TContainerDeEventos container,
                                                          TComponenteeSocial* componente) {
  TFabricaDeContainer fabrica;
  {
    std::lock_guard trava(g_trava);
    fabrica = Fabricas()[static_cast<std::size_t>(container)];
  }
  if (fabrica) return fabrica(componente);
  // The employer and table events live in this library.
  if (container == TContainerDeEventos::Iniciais) return std::make_unique<TIniciais>(componente);
  if (container == TContainerDeEventos::Tabelas) return std::make_unique<TTabelas>(componente);
  return std::make_unique<TContainerProvisorio>(componente, TiposDoContainer(container));
}
