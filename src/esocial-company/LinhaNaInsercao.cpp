#include "esocial-company/LinhaNaInsercao.h"

#include <algorithm>

#include "database/ErroDeBanco.h"
#include "database/Tabela.h"

QStringList TLinhaNaInsercao::ColunasGravadas(const TTabela& tabela) {
  if (!tabela.Ativa())
    throw EErroDeBanco(QStringLiteral("Erro: a tabela ") + tabela.Nome() + QStringLiteral(" está fechada"));
  QStringList nomes;
  for (const TColuna& coluna : tabela.Colunas())
    if (coluna.Gravavel) nomes << coluna.Nome;
  return nomes;
}

TLinhaNaInsercao::TLinhaNaInsercao(const TTabela& tabela)
    : m_tabela(tabela), m_insercao(tabela, ColunasGravadas(tabela)) {
  m_nomes = ColunasGravadas(tabela);
  for (int i = 0; i < m_nomes.size(); ++i) m_indices.insert(m_nomes.at(i), i);
  m_preenchidas.assign(static_cast<std::size_t>(m_nomes.size()), false);
}

void TLinhaNaInsercao::Define(int lugar, const QVariant& valor) {
  m_insercao.Define(lugar, valor);
  m_preenchidas[static_cast<std::size_t>(lugar)] = true;
}

std::vector<std::pair<QString, QVariant>> TLinhaNaInsercao::Preenchidas() const {
  std::vector<std::pair<QString, QVariant>> preenchidas;
  for (std::size_t i = 0; i < m_preenchidas.size(); ++i)
    if (m_preenchidas[i]) preenchidas.emplace_back(m_nomes.at(static_cast<qsizetype>(i)), m_insercao.Valor(static_cast<int>(i)));
  return preenchidas;
}

void TLinhaNaInsercao::Grava() {
  // Emptied by the insert even when it is refused.
  std::fill(m_preenchidas.begin(), m_preenchidas.end(), false);
  m_insercao.Grava();
}

void TLinhaNaInsercao::Limpa() {
  m_insercao.Limpa();
  std::fill(m_preenchidas.begin(), m_preenchidas.end(), false);
}

QString TLinhaNaInsercao::NomeDaTabela() const { return m_tabela.NomeDaTabela(); }

const std::vector<TColuna>& TLinhaNaInsercao::Colunas() const { return m_tabela.Colunas(); }

void TLinhaNaInsercao::DefineValor(const QString& coluna, const QVariant& valor) {
  const auto lugar = m_indices.constFind(coluna.toUpper());
  if (lugar == m_indices.constEnd()) {
    // The register's refusal of a column it does not have.
    m_tabela.Dados()->ExigeColuna(coluna);
    throw EErroDeBanco(QStringLiteral("Erro: o campo %1 de %2 não é gravado por uma inserção preparada")
                           .arg(coluna, m_tabela.NomeDaTabela()));
  }
  Define(*lugar, valor);
}

QVariant TLinhaNaInsercao::Valor(const QString& coluna) const {
  const int lugar = m_indices.value(coluna.toUpper(), -1);
  return lugar < 0 ? QVariant() : m_insercao.Valor(lugar);
}
