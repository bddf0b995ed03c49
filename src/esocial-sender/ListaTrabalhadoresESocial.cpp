#include "esocial-sender/ListaTrabalhadoresESocial.h"

#include <QVariant>

#include "esocial/events/EvtAdmissao.h"
#include "esocial/events/EvtTSVInicio.h"
#include "esocial-company/uClasseseSocial.h"
#include "esocial-company/uDMeSocial.h"
#include "registers/StatusESocial.h"
#include "reports/DadosParaRelatorio.h"

namespace {

bool Esperando(const QString& status) {
  const QString s = status.trimmed();
  return s == kStatusEsperandoTransmitir || s == kStatusCriadoParaTransmitir;
}

template <typename TItem, typename TRegistro>
TTrabalhadorESocial Novo(TTabelaDoESocial tabela, TComponenteeSocial& componente) {
  TTrabalhadorESocial trabalhador;
  trabalhador.Tabela = tabela;
  trabalhador.Item = std::make_unique<TItem>(&componente);
  trabalhador.Registro = std::make_unique<TRegistro>();
  trabalhador.Registro->ItemEvento = trabalhador.Item.get();
  return trabalhador;
}

}  // namespace

void ListaTrabalhadoresESocial(const TDadosParaRelatorio& dados, std::vector<TTrabalhadorESocial>& lista,
                               const QString& evento, TComponenteeSocial& componente) {
  const bool admissao = evento == QLatin1String("S-2200");
  if (!admissao && evento != QLatin1String("S-2300")) return;
  const TTabelaDoESocial tabela = admissao ? TTabelaDoESocial::S2200 : TTabelaDoESocial::S2300;
  TDMeSocial& modulo = DMeSocial();
  const TTabela& linha = modulo.Tabela(tabela);
  if (!linha.Ativa() || linha.Fim() || linha.Linha() < 0) return;

  // The row shown is the one chosen: the search copy goes to it by its key.
  const QString nomeDaChave = linha.NomeDaChave();
  const QVariant chave = linha.Valor(nomeDaChave);
  TTabelaDePesquisa& pesquisa = modulo.TabelaPesquisa(tabela);
  if (chave.isNull() || !pesquisa.Ativa() || !pesquisa.Localiza({nomeDaChave}, {chave})) return;
  if (!dados.Categorias.isEmpty()) {
    const QString categoria =
        pesquisa.Valor(admissao ? QStringLiteral("ICONTRCODCATEG") : QStringLiteral("TSVCODCATEG")).toString().trimmed();
    if (!dados.Categorias.contains(QLatin1Char('|') + categoria + QLatin1Char('|'))) return;
  }
  if (!Esperando(pesquisa.Valor(QStringLiteral("ESOCIALSTATUS")).toString())) return;

  // Read from the table itself: what the window holds, typed and not yet
  // posted, is what the reader sees.
  TTrabalhadorESocial trabalhador;
  QString identificacao;
  if (admissao) {
    trabalhador = Novo<TS2200CollectionItem, TClssESocialS2200>(tabela, componente);
    modulo.ClssESocialS2200LeRegistro(*trabalhador.Registro);
    identificacao = static_cast<TS2200CollectionItem&>(*trabalhador.Item).evtAdmissao().vinculo.matricula;
  } else {
    trabalhador = Novo<TS2300CollectionItem, TClssESocialS2300>(tabela, componente);
    modulo.ClssESocialS2300LeRegistro(*trabalhador.Registro);
    identificacao = static_cast<TS2300CollectionItem&>(*trabalhador.Item).evtTSVInicio().trabalhador.cpfTrab;
  }
  if (!Esperando(trabalhador.Registro->ESocialStatus) || identificacao.trimmed().isEmpty()) return;
  lista.push_back(std::move(trabalhador));
}
