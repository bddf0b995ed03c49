#include "esocial/framework/RetDownloadEvt.h"

namespace {

const TTabela<TRetDownloadEvt>& Tabela() {
  using A = TArquivoCollectionItem;
  static const TTabela<A> arquivo{
      Grupo("status", &A::status, tabelas::StatusDaConsulta()),
      Atributo({"Id", "evt"}, "Id", &A::Id),
      Conteudo({"XML", "evt"}, &A::XML),
      Atributo({"nrRecibo", "rec"}, "nrRec", &A::nrRecibo),
      Conteudo({"XMLRecibo", "rec"}, &A::XMLRecibo),
  };
  static const TTabela<TRetDownloadEvt> tabela{
      Grupo("status", &TRetDownloadEvt::status, tabelas::StatusDaConsulta()),
      Lista({"arquivo", "retornoSolicDownloadEvts/arquivos/arquivo"}, &TRetDownloadEvt::arquivo, arquivo),
  };
  return tabela;
}

}  // namespace

bool TRetDownloadEvt::LeXML() {
  return LeDocumentoPorTabela(*this, Leitor, QStringLiteral("download"), Tabela());
}

void TRetDownloadEvt::Lista(TListagem& listagem) const {
  const TListagem::TDoLeitor doLeitor(listagem, Leitor);
  Tabela().Lista(*this, QString(), listagem);
}
