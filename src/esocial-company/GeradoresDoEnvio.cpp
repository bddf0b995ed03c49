#include "esocial-company/GeradoresDoEnvio.h"

#include "database/Tabela.h"
#include "esocial/framework/eSocialException.h"
#include "esocial-company/CriarESocial.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/AvisoAoUsuario.h"

void TGeracaoDoEnvio::Anota(const TeSocialEvento& evento, TTabelaDoESocial tabela, qint32 chave) {
  m_form.m_origens[&evento] = {tabela, chave};
  ++m_tomados;
}

void TGeracaoDoEnvio::TomaLinhasEsperando(TTabelaDoESocial tabela) {
  if (tabela == TTabelaDoESocial::S2200 || tabela == TTabelaDoESocial::S2300)
    m_form.TomaLinhasEsperando(tabela, m_tomados);
  else
    m_form.TomaTabela(tabela, m_tomados);
}

void TGeracaoDoEnvio::TomaCabecalhos(TTabelaDoESocial tabela, const QList<qint32>& chaves) {
  m_form.TomaCabecalhos(tabela, chaves, m_tomados);
}

void TGeracaoDoEnvio::TomaCabecalhosEsperando(TTabelaDoESocial tabela) {
  m_form.TomaCabecalhosEsperando(tabela, m_tomados);
}

bool ConfereLinhaEscolhida(TTabelaDoESocial tabela, qint32 chave) {
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  // Read again: another program may have sent the row since the window showed it.
  TTabelaDePesquisa& pesquisa = DMeSocial().TabelaPesquisa(tabela);
  pesquisa.Reler();
  if (!pesquisa.Localiza({QLatin1String(d.Chave)}, {chave})) {
    AvisoAoUsuario(QStringLiteral("Não gerado! A linha %1 de %2 não existe.").arg(chave).arg(QLatin1String(d.Nome)));
    return false;
  }
  const QString status = pesquisa.Valor(QStringLiteral("ESOCIALSTATUS")).toString().trimmed();
  if (status != QLatin1String("1") && status != QLatin1String("2"))
    throw EeSocialException(QStringLiteral("Não gerado! Funcionario não configurado para gerar eSocial"));
  return true;
}

namespace {

template <TTabelaDoESocial kTabela>
void GeraDasLinhasEsperando(TGeracaoDoEnvio& geracao) {
  geracao.TomaLinhasEsperando(kTabela);
}

// A pay, payment or termination window sends its chosen header alone; the
// road run without a window (envia-pendentes) takes every waiting header.
template <TTabelaDoESocial kTabela>
void GeraDoCabecalho(TGeracaoDoEnvio& geracao) {
  if (!geracao.TemLinhaEscolhida()) {
    geracao.TomaCabecalhosEsperando(kTabela);
    return;
  }
  if (ConfereLinhaEscolhida(kTabela, geracao.Chave())) geracao.TomaCabecalhos(kTabela, {geracao.Chave()});
}

// A worker window's generator stands on the sending program's worker list, a
// layer above this one, which puts it in its slot (DefineGeradorDoEnvio).
// Until then a chosen worker row is refused: never every waiting worker.
template <TTabelaDoESocial kTabela>
void GeraDoTrabalhadorSemGerador(TGeracaoDoEnvio& geracao) {
  if (geracao.TemLinhaEscolhida())
    throw EeSocialException(QStringLiteral("Não gerado! A geração de %1 a partir da linha não está disponível.")
                                .arg(QLatin1String(DescricaoDe(kTabela).Evento)));
  geracao.TomaLinhasEsperando(kTabela);
}

TGeradorDoEvento kGeradores[] = {
    {"S-1000", GeraDasLinhasEsperando<TTabelaDoESocial::S1000>},
    {"S-1005", GeraDasLinhasEsperando<TTabelaDoESocial::S1005>},
    {"S-1010", GeraDasLinhasEsperando<TTabelaDoESocial::S1010>},
    {"S-1020", GeraDasLinhasEsperando<TTabelaDoESocial::S1020>},
    {"S-1030", GeraDasLinhasEsperando<TTabelaDoESocial::S1030>},
    {"S-1050", GeraDasLinhasEsperando<TTabelaDoESocial::S1050>},
    {"S-1200", GeraDoCabecalho<TTabelaDoESocial::S1200_1>},
    {"S-1210", GeraDoCabecalho<TTabelaDoESocial::S1210_1>},
    {"S-2200", GeraDoTrabalhadorSemGerador<TTabelaDoESocial::S2200>},
    {"S-2299", GeraDoCabecalho<TTabelaDoESocial::S2299_1>},
    {"S-2300", GeraDoTrabalhadorSemGerador<TTabelaDoESocial::S2300>},
};

}  // namespace

std::span<const TGeradorDoEvento> GeradoresDoEnvio() { return kGeradores; }

void DefineGeradorDoEnvio(const char* evento, TGeradorDoEnvio gerador) {
  for (TGeradorDoEvento& g : kGeradores)
    if (qstrcmp(g.Evento, evento) == 0) {
      g.Gera = gerador;
      return;
    }
  throw EeSocialException(QStringLiteral("O evento %1 não tem gerador no programa de envio").arg(QLatin1String(evento)));
}

void GeraEventosDoEnvio(TCriarESocial& form, int& tomados) {
  const TPedidoDeEnvio& escolhida = form.LinhaEscolhida;
  for (const TGeradorDoEvento& gerador : GeradoresDoEnvio()) {
    const QString evento = QLatin1String(gerador.Evento);
    if (!form.Marcado(evento)) continue;
    qint32 chave = -1;
    if (!escolhida.Chave.isEmpty() && escolhida.Evento.compare(evento, Qt::CaseInsensitive) == 0) {
      bool ok = false;
      chave = escolhida.Chave.toInt(&ok);
      if (!ok || chave < 0)
        throw EeSocialException(QStringLiteral("Não gerado! A linha escolhida de %1 (%2) não é uma chave.")
                                    .arg(evento, escolhida.Chave));
    }
    TGeracaoDoEnvio geracao(form, chave, tomados);
    gerador.Gera(geracao);
  }
}
