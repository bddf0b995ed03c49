// The road's part of the payment rows: each S1210_1 header waiting ("1" or
// "2") becomes an S-1210 of the form's component, read with its payments
// and health plans.
#include "esocial-company/CaminhoDoS1210.h"

#include "esocial/events/Periodicos.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial-company/CriarESocial.h"
#include "esocial-company/uDMeSocial.h"

void TCriarESocial::TomaPagamentosEsperando(int& tomados) {
  constexpr TTabelaDoESocial kTabela = TTabelaDoESocial::S1210_1;
  const char* const chave = DescricaoDe(kTabela).Chave;
  // The keys first: reading a header moves the table the search walks beside.
  QList<qint32> esperando;
  TTabelaDePesquisa& pesquisa = DMeSocial().TabelaPesquisa(kTabela);
  for (pesquisa.Primeiro(); !pesquisa.Fim() && tomados + esperando.size() < kEventosPorGeracao; pesquisa.Proximo()) {
    const QString status = pesquisa.Valor(QStringLiteral("ESOCIALSTATUS")).toString().trimmed();
    if (status == QLatin1String("1") || status == QLatin1String("2"))
      esperando << pesquisa.Valor(QLatin1String(chave)).toInt();
  }
  TomaPagamentos(esperando, tomados);
}

void TCriarESocial::TomaPagamentos(const QList<qint32>& chaves, int& tomados) {
  constexpr TTabelaDoESocial kTabela = TTabelaDoESocial::S1210_1;
  const char* const chave = DescricaoDe(kTabela).Chave;
  TS1210Collection& lista = dynamic_cast<TPeriodicos&>(m_componente->Eventos().Periodicos()).S1210();
  int doTipo = static_cast<int>(lista.Count());
  for (const qint32 id : chaves) {
    if (tomados >= kEventosPorGeracao) return;
    TClssESocialDAOS1210_1 registro;
    // Found before the event is added: a key with no row leaves no empty event.
    if (!registro.Localiza(QLatin1String(chave), id)) continue;
    TS1210CollectionItem& item = lista.Novo();
    registro.ItemEvento = &item;
    registro.LeRegistro();
    registro.PoeNoEvento(item.evtPgtos());
    item.evtPgtos().Sequencial = doTipo++;
    m_origens[&item.evtPgtos()] = {kTabela, registro.Id};
    ++tomados;
  }
}
