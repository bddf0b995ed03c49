#include "esocial/framework/RetConsultaIdentEvt.h"

namespace {

const TTabela<TRetConsultaIdentEvt>& Tabela() {
  static const TTabela<TRetIdentEvtsCollectionItem> item{
      Campo("id", &TRetIdentEvtsCollectionItem::id),
      Campo("nrRec", &TRetIdentEvtsCollectionItem::nrRec),
  };
  // Up to 50 identificadorEvt inside one identificadoresEvts: all of them.
  // The last moment keeps its time: the next query starts from it.
  static const TTabela<TRetIdentEvtsCollection> identificados{
      Campo("qtdeTotEvtsConsulta", &TRetIdentEvtsCollection::qtdeTotEvtsConsulta),
      Campo("dhUltimoEvtRetornado", &TRetIdentEvtsCollection::dhUltimoEvtRetornado),
      Itens<TRetIdentEvtsCollection>("identificadoresEvts/identificadorEvt", item),
  };
  static const TTabela<TRetConsultaIdentEvt> tabela{
      Grupo("status", &TRetConsultaIdentEvt::status, tabelas::StatusDaConsulta()),
      Grupo({"RetIdentEvts", "retornoIdentificadoresEvts"}, &TRetConsultaIdentEvt::RetIdentEvts, identificados),
  };
  return tabela;
}

}  // namespace

bool TRetConsultaIdentEvt::LeXML() {
  return LeDocumentoPorTabela(*this, Leitor, QStringLiteral("retornoConsultaIdentificadoresEvts"), Tabela());
}

void TRetConsultaIdentEvt::Lista(TListagem& listagem) const {
  const TListagem::TDoLeitor doLeitor(listagem, Leitor);
  Tabela().Lista(*this, QString(), listagem);
}
