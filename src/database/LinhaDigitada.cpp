#include "database/LinhaDigitada.h"

#include "database/Tabela.h"
#include "database/DadosDaTabela.h"

TLinhaDigitada::TLinhaDigitada(const TTabela& tabela) {
  if (!tabela.Ativa() || !(tabela.EmInsercao() || tabela.EmEdicao())) return;
  m_insercao = tabela.EmInsercao();
  m_edicao = tabela.EmEdicao();
  const TDadosDaTabela& dados = *tabela.Dados();
  if (m_edicao) m_chave = tabela.Valor(tabela.NomeDaChave());
  const QVariantList gravados =
      m_edicao && tabela.Linha() >= 0 ? dados.Valores(tabela.Linha()) : QVariantList();
  for (int i = 0; i < int(dados.Colunas().size()); ++i) {
    const TColuna& coluna = dados.Colunas()[size_t(i)];
    if (coluna.Chave || coluna.Nome.compare(tabela.NomeDaChave(), Qt::CaseInsensitive) == 0) continue;
    const QVariant valor = tabela.Valor(coluna.Nome);
    // An edit keeps what differs from the stored row; a new row all it holds.
    if (m_edicao ? !ValoresIguais(valor, gravados.value(i)) : !valor.isNull()) m_valores.insert(coluna.Nome, valor);
  }
}

bool TLinhaDigitada::Retoma(TTabela& tabela) const {
  if (Vazia() || !tabela.Ativa()) return false;
  if (m_insercao) {
    tabela.Insere();
  } else {
    if (!tabela.Localiza({tabela.NomeDaChave()}, {m_chave})) return false;
    tabela.Edita();
  }
  for (auto valor = m_valores.cbegin(); valor != m_valores.cend(); ++valor) {
    if (ValoresIguais(tabela.Valor(valor.key()), valor.value())) continue;
    // Each value passed its check when it was typed; one that no longer
    // passes is left for the user, like the others, to see and correct.
    try {
      tabela.DefineValor(valor.key(), valor.value());
    } catch (const std::exception&) {
    }
  }
  return true;
}
