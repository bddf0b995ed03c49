#include "esocial-sender/GeradoresDosTrabalhadores.h"

#include <vector>

#include "esocial-sender/ListaTrabalhadoresESocial.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "esocial-company/CriarESocial.h"
#include "esocial-company/EventoDoTrabalhador.h"
#include "esocial-company/GeradoresDoEnvio.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/Mensagens.h"
#include "registers/CategoriasSemVinculo.h"
#include "reports/DadosParaRelatorio.h"

namespace {

// A window sends the worker row its user chose: that row, when its category
// is of the event and it has the worker's identification, becomes the event
// its reader builds; else nothing is made. The road run without a window
// takes every waiting row.
template <TTabelaDoESocial kTabela>
void GeraDoTrabalhador(TGeracaoDoEnvio& geracao) {
  if (!geracao.TemLinhaEscolhida()) {
    geracao.TomaLinhasEsperando(kTabela);
    return;
  }
  if (!ConfereLinhaEscolhida(kTabela, geracao.Chave())) return;
  TTabela& tabela = DMeSocial().Tabela(kTabela);
  if (!tabela.Localiza({tabela.NomeDaChave()}, {geracao.Chave()})) return;

  const bool admissao = kTabela == TTabelaDoESocial::S2200;
  TCriarESocial& form = geracao.Form();
  TDadosParaRelatorio dados;
  dados.DataInicial = form.DataInicial;
  dados.DataFinal = form.DataFinal;
  dados.Categorias = CategoriasDoEvento(!admissao);
  std::vector<TTrabalhadorESocial> trabalhadores;
  ListaTrabalhadoresESocial(dados, trabalhadores, admissao ? QStringLiteral("S-2200") : QStringLiteral("S-2300"),
                            form.ComponenteeSocial1());
  if (trabalhadores.empty()) {
    Mensagem(QStringLiteral("Nao existem trabalhadores para gerar!"));
    return;
  }
  int sequencial = 0;
  for (TTrabalhadorESocial& trabalhador : trabalhadores) {
    TeSocialCollectionItem& item = AnexaItemDoTrabalhador(form.ComponenteeSocial1(), std::move(trabalhador.Item));
    TeSocialEvento& evento = *EventoDoTrabalhador(item);
    evento.Sequencial = sequencial++;
    geracao.Anota(evento, trabalhador.Tabela, trabalhador.Registro->Id);
  }
}

}  // namespace

void RegistraGeradoresDosTrabalhadores() {
  DefineGeradorDoEnvio("S-2200", GeraDoTrabalhador<TTabelaDoESocial::S2200>);
  DefineGeradorDoEnvio("S-2300", GeraDoTrabalhador<TTabelaDoESocial::S2300>);
}
