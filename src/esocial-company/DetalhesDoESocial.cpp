#include "esocial-company/DetalhesDoESocial.h"

#include "registers/CadEmpresa.h"

void RemoveDetalhes(TDMeSocial& modulo, TTabelaDoESocial cabecalho, qint32 id) {
  for (const TTabelaDoESocial detalhe : DetalhesDe(cabecalho)) {
    const TDescricaoDaTabela& d = DescricaoDe(detalhe);
    modulo.ConnectionESocial().Executa(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(d.Nome), QLatin1String(d.ColunaDoPai)), {id});
  }
}

bool GravaCabecalhoComArvore(TTabelaDoESocial cabecalho, qint32& id, const std::function<bool()>& gravaCabecalho,
                             const std::function<bool(qint32)>& gravaDetalhes) {
  TDMeSocial& modulo = DMeSocial();
  TGravacaoESocial gravacao(modulo);
  TTabela& tabela = modulo.Tabela(cabecalho);
  if (tabela.EmEdicao()) {
    // A rewrite replaces the tree: the sending program reads every row under
    // the header, so old rows left there would be sent again.
    id = tabela.Valor(tabela.NomeDaChave()).toInt();
    RemoveDetalhes(modulo, cabecalho, id);
  }
  if (!gravaCabecalho() || !gravaDetalhes(id)) return false;
  if (!gravacao.Confirma()) return false;
  // A batch's rows cannot be read from here before its commit, which reads
  // the levels again (TLoteDeArvoresESocial).
  if (!modulo.ConnectionESocial().EscreveNaDireta()) modulo.LeDetalhesDe(cabecalho);
  return true;
}

bool LeCabecalhoComArvore(TTabelaDoESocial cabecalho, TClssESocialEvento& registro, qint32& id,
                          const std::function<void()>& leDetalhes) {
  TDMeSocial& modulo = DMeSocial();
  TTabela& tabela = modulo.Tabela(cabecalho);
  if (!tabela.Ativa() || tabela.Fim() || tabela.Linha() < 0) return false;
  id = tabela.Valor(tabela.NomeDaChave()).toInt();
  modulo.LeRegistro(cabecalho, tabela, registro);
  modulo.LeDetalhesDe(cabecalho);
  leDetalhes();
  return true;
}

bool EmpresaNoSimples() { return EmpresaAtual().Perfil.OptaSimples.trimmed() == QLatin1String("2"); }
