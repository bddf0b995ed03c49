#include "CatalogoEmMemoria.h"

#include <algorithm>

#include "registers/CorrecaoDoCatalogo.h"
#include "registers/SementesDasFaixas.h"
#include "registers/SementesDoCatalogo.h"
#include "registers/SementesPrincipais.h"

namespace {

TCatalogoEmMemoria::TLinha LinhaDoEvento(const TClssCadEventos& evento, int id) {
  TCatalogoEmMemoria::TLinha linha;
  evento.GravaNaLinha([&linha](const QString& coluna, const QVariant& valor) { linha.insert(coluna, valor); });
  linha.insert(QStringLiteral("IDEVENTO"), id);
  return linha;
}

QString Texto(const QVariant& valor) { return valor.isNull() ? QString() : valor.toString().trimmed(); }

// An event still as shipped in every column of a correction takes all of it;
// any other is left as it is (as the upgrade step does on the rows).
void Corrige(std::map<int, TCatalogoEmMemoria::TLinha>& eventos, const QDate& passo) {
  for (const TEventoCorrigido& correcao : CorrecoesDoPasso(passo)) {
    const auto achado = eventos.find(correcao.Codigo);
    if (achado == eventos.end()) continue;
    TCatalogoEmMemoria::TLinha& linha = achado->second;
    const bool comoEnviado = std::all_of(correcao.Colunas.begin(), correcao.Colunas.end(), [&](const auto& c) {
      return Texto(linha.value(QString::fromLatin1(c.Coluna))) == QLatin1String(c.Antes);
    });
    if (!comoEnviado) continue;
    for (const TColunaCorrigida& c : correcao.Colunas)
      linha.insert(QString::fromLatin1(c.Coluna), QString::fromLatin1(c.Depois));
  }
}

Moeda Numero(const QString& texto) { return Moeda::DeTexto(texto).value_or(Moeda()); }

}  // namespace

TCatalogoEmMemoria::TCatalogoEmMemoria() {
  // The steps' order: the system events' groups, then the catalogue, which
  // leaves a code already there as it is, then its corrections.
  int id = 0;
  for (const TClssCadEventos& evento : EventosPadraoSemeados())
    m_eventos[evento.Codigo()] = LinhaDoEvento(evento, ++id);
  for (const TEventoDoCatalogo& semente : EventosDoCatalogo()) {
    if (m_eventos.count(semente.Codigo) != 0) continue;
    TClssCadEventos evento;
    PreparaEventoDoCatalogo(evento, semente);
    m_eventos[semente.Codigo] = LinhaDoEvento(evento, ++id);
  }
  Corrige(m_eventos, kDataDaCorrecaoDoCatalogo);
  Corrige(m_eventos, kDataDaMediaDoReflexo);

  for (const TFaixaSemeada& s : FaixasSemeadas()) {
    TFaixaDeImposto faixa;
    faixa.Tipo = QString::number(s.Tipo);
    faixa.Data = s.Data;
    faixa.Faixa = s.Faixa;
    faixa.Teto = Numero(s.Teto);
    faixa.Percentual = Numero(s.Percentual);
    faixa.TetoFinal = s.TetoFinal;
    faixa.Dependente = Numero(s.Dependente);
    faixa.Deducao = Numero(s.Deducao);
    if (faixa.TetoFinal == QLatin1String("S")) faixa.TetoEfetivo = faixa.Teto;
    m_faixas.push_back(faixa);
  }
}

void TCatalogoEmMemoria::Substitui(const TLinha& linha) {
  m_eventos[linha.value(QStringLiteral("CODIGO")).toInt()] = linha;
}

void TCatalogoEmMemoria::Remove(int codigo) { m_eventos.erase(codigo); }

void TCatalogoEmMemoria::RepeteFaixas(const QDate& origem, const QDate& destino, int semTipo) {
  std::vector<TFaixaDeImposto> repetidas;
  for (const TFaixaDeImposto& faixa : m_faixas)
    if (faixa.Data == origem && faixa.Tipo != QString::number(semTipo)) {
      repetidas.push_back(faixa);
      repetidas.back().Data = destino;
    }
  m_faixas.insert(m_faixas.end(), repetidas.begin(), repetidas.end());
}

std::vector<TClssCadEventos> TCatalogoEmMemoria::Eventos() const {
  std::vector<TClssCadEventos> eventos;
  for (const auto& [codigo, linha] : m_eventos) {
    eventos.emplace_back();
    eventos.back().LeDaLinha([&linha](const QString& coluna) { return linha.value(coluna); });
  }
  return eventos;
}

std::vector<TFaixaDeImposto> TCatalogoEmMemoria::Faixas() const {
  std::vector<TFaixaDeImposto> faixas = m_faixas;
  std::stable_sort(faixas.begin(), faixas.end(), [](const TFaixaDeImposto& a, const TFaixaDeImposto& b) {
    if (a.Data != b.Data) return a.Data < b.Data;
    if (a.Tipo.toInt() != b.Tipo.toInt()) return a.Tipo.toInt() < b.Tipo.toInt();
    return a.Teto < b.Teto;
  });
  return faixas;
}

std::shared_ptr<TValoresDaFolha> TCatalogoEmMemoria::Valores() const {
  return std::make_shared<TValoresDaFolha>(TEventosDaFolha(Eventos()), Faixas());
}

std::shared_ptr<TEntradasEmMemoria> TCatalogoEmMemoria::Entradas() const {
  auto entradas = std::make_shared<TEntradasEmMemoria>();
  entradas->Folha = Valores();
  return entradas;
}

