#include "esocial/events/LeituraINIDoTrabalhador.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/framework/ComponenteeSocial.h"

TLeituraINIDoTrabalhador::TLeituraINIDoTrabalhador(TeSocialEvento& evento, const QString& textoOuArquivo,
                                                   TIdeEvento2& ideEvento, TIdeEmpregador& ideEmpregador)
    : leitor(textoOuArquivo),
      grupos(leitor, evento.ComponenteeSocial()->Configuracoes().Geral().VersaoDF) {
  leitor.LeIdentificacao(evento);
  LeIdeEvento2(grupos, ideEvento, false);
  LeIdeEmpregador(grupos, ideEmpregador,
                  evento.ComponenteeSocial()->Configuracoes().Geral().TipoEmpregador == TEmpregador::teOrgaoPublico);
}
