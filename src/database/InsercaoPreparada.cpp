#include "database/InsercaoPreparada.h"

#include <algorithm>
#include <utility>

#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "foundation/PontoDeFalha.h"
#include "foundation/TerminoPorSinal.h"

TInsercaoPreparada::TInsercaoPreparada(const TTabela& tabela, const QStringList& colunas) : m_tabela(tabela) {
  if (!tabela.Ativa())
    throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + tabela.Nome() + QStringLiteral(" está fechada"));
  const TDadosDaTabela& dados = *tabela.Dados();
  for (const QString& nome : colunas) {
    const TColuna& coluna = dados.Colunas()[static_cast<std::size_t>(dados.ExigeColuna(nome))];
    if (!coluna.Gravavel || tabela.TemValidador(coluna.Nome))
      throw EErroDeBanco(QStringLiteral("Erro: o campo %1 de %2 não é gravado por uma inserção preparada")
                             .arg(coluna.Nome, tabela.NomeDaTabela()));
    m_colunas.push_back(coluna);
  }
  for (const TColuna& coluna : m_colunas) m_vazios.emplace_back(QMetaType(coluna.Tipo));
  m_valores = m_vazios;
  m_preenchidas.resize((m_colunas.size() + 63) / 64);
  Limpa();
}

int TInsercaoPreparada::Indice(const QString& coluna) const {
  const QString nome = coluna.toUpper();
  for (std::size_t i = 0; i < m_colunas.size(); ++i)
    if (m_colunas[i].Nome == nome) return static_cast<int>(i);
  return -1;
}

void TInsercaoPreparada::Define(int indice, const QVariant& valor) {
  const std::size_t i = static_cast<std::size_t>(indice);
  m_valores.at(i) = m_tabela.Convertido(m_colunas.at(i), valor);
}

void TInsercaoPreparada::Limpa() {
  // Only what was filled: a row of some 120 of 190 columns, emptied for
  // each of thousands of workers.
  for (std::size_t i = 0; i < m_valores.size(); ++i)
    if (!m_valores[i].isNull()) m_valores[i] = m_vazios[i];
}

const QString& TInsercaoPreparada::TextoPara(const TPreenchidas& preenchidas) {
  for (const auto& [conjunto, texto] : m_textos)
    if (conjunto == preenchidas) return texto;
  QStringList nomes;
  QStringList marcas;
  for (std::size_t i = 0; i < m_colunas.size(); ++i)
    if (preenchidas[i / 64] & (std::uint64_t{1} << (i % 64))) {
      nomes << m_colunas[i].Nome;
      marcas << QStringLiteral("?");
    }
  // As the register writes a row with nothing filled.
  QString texto = nomes.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_tabela.NomeDaTabela())
                                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(m_tabela.NomeDaTabela(), nomes.join(QLatin1Char(',')),
                                             marcas.join(QLatin1Char(',')));
  m_textos.emplace_back(preenchidas, std::move(texto));
  return m_textos.back().second;
}

void TInsercaoPreparada::Grava() {
  std::fill(m_preenchidas.begin(), m_preenchidas.end(), std::uint64_t{0});
  QVariantList valores;
  valores.reserve(static_cast<qsizetype>(m_valores.size()));
  for (std::size_t i = 0; i < m_valores.size(); ++i)
    if (!m_valores[i].isNull()) {
      m_preenchidas[i / 64] |= std::uint64_t{1} << (i % 64);
      // Handed over and emptied: the row is empty afterwards.
      valores << std::exchange(m_valores[i], m_vazios[i]);
    }
  const QString& texto = TextoPara(m_preenchidas);
  TConexao& conexao = m_tabela.Conexao();
  if (!conexao.EscreveNaDireta()) {
    conexao.Executa(texto, valores);
    return;
  }
  // What the connection does before each statement it hands to the direct
  // one, but for its count of writes: the rows are in the direct
  // transaction, which none of its readers sees before the commit, so what
  // they keep read is still what they would read.
  VerificaTermino();
  PontoDeFalha();
  conexao.ConexaoDireta().Executa(texto, valores);
}
