#include "esocial/framework/RetEnvioLote.h"

namespace {

const TTabela<TRetEnvioLote>& Tabela() {
  static const TTabela<TRetEnvioLote> tabela{
      Grupo("ideEmpregador", &TRetEnvioLote::ideEmpregador, tabelas::Inscricao()),
      Grupo("ideTransmissor", &TRetEnvioLote::ideTransmissor, tabelas::Inscricao()),
      Grupo("status", &TRetEnvioLote::status, tabelas::Status()),
      Derivado<TRetEnvioLote>("situacao",
                              [](const TRetEnvioLote& r) { return SituacaoDoAceite(LoteAceito(r.status)); }),
      Grupo("dadosRecepcaoLote", &TRetEnvioLote::dadosRecepcaoLote, tabelas::DadosRecepcaoLote()),
  };
  return tabela;
}

}  // namespace

bool TRetEnvioLote::LeXML() {
  return LeDocumentoPorTabela(*this, Leitor, QStringLiteral("retornoEnvioLoteEventos"), Tabela());
}

void TRetEnvioLote::Lista(TListagem& listagem) const {
  const TListagem::TDoLeitor doLeitor(listagem, Leitor);
  Tabela().Lista(*this, QString(), listagem);
}
