#include "esocial-company/LinhaNaInsercao.h"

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
  const QStringList nomes = ColunasGravadas(tabela);
  for (int i = 0; i < nomes.size(); ++i) m_indices.insert(nomes.at(i), i);
}

const std::vector<TColuna>& TLinhaNaInsercao::Colunas() const { return m_tabela.Colunas(); }

void TLinhaNaInsercao::DefineValor(const QString& coluna, const QVariant& valor) {
  const auto lugar = m_indices.constFind(coluna.toUpper());
  if (lugar == m_indices.constEnd()) {
    // The register's refusal of a column it does not have.
    m_tabela.Dados()->ExigeColuna(coluna);
    throw EErroDeBanco(QStringLiteral("Erro: o campo %1 de %2 não é gravado por uma inserção preparada")
                           .arg(coluna, m_tabela.NomeDaTabela()));
  }
  m_insercao.Define(*lugar, valor);
}

QVariant TLinhaNaInsercao::Valor(const QString& coluna) const {
  const int lugar = m_indices.value(coluna.toUpper(), -1);
  return lugar < 0 ? QVariant() : m_insercao.Valor(lugar);
}
