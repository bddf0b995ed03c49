/*
 * Writes the XML of an S-3000 and reads the event from INI text. Both directions ask
 * ChavesDaExclusao which keys the excluded type needs, so a change to that table alters the
 * writing and the reading together. The type must therefore be in infoExclusao before the key
 * groups are handled.
 */
#include "esocial/events/EvtExclusao.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/framework/ComponenteeSocial.h"

using namespace s3000;

namespace s3000 {

TChavesDaExclusao ChavesDaExclusao(TTipoEvento tipo) {
  using T = TTipoEvento;
  using P = TPeriodoDaExclusao;
  switch (tipo) {
    case T::teS1200:
    case T::teS1202:
    case T::teS1207:
      return {true, P::ApuracaoEPeriodo};
    // S-1210 names the worker and the period but, unlike S-1200, goes without indApuracao.
    case T::teS1210:
      return {true, P::SoPeriodo};
    case T::teS1220:
    case T::teS1250:
    case T::teS1260:
    case T::teS1270:
      return {false, P::SoPeriodo};
    case T::teS1280:
    case T::teS1300:
      return {false, P::ApuracaoEPeriodo};
    case T::teS8299:
      return {true, P::Nenhum};
    default:
      break;
  }
  // The worker's events: S-2190 to S-2420 in the order of the types.
  const int posicao = static_cast<int>(tipo);
  // The test leans on the numeric order of the enum: a type declared between these two joins the
  // worker's events without being named here.
  if (posicao >= static_cast<int>(T::teS2190) && posicao <= static_cast<int>(T::teS2420)) return {true, P::Nenhum};
  // Any other type gets the defaults, neither worker nor period.
  return {};
}

}  // namespace s3000

namespace {

using namespace campos;

const TCampo<TideTrabalhador2> kIdeTrabalhador[] = {
    {{"cpfTrab"}, Texto<&TideTrabalhador2::cpfTrab, TideTrabalhador2>},
};
const TCampo<TIdeFolhaPagto> kIdeFolhaPagto[] = {
    {{"indApuracao", "1"}, Codigo<&TIdeFolhaPagto::indApuracao, StrToIndApuracao>},
    {{"perApur"}, Texto<&TIdeFolhaPagto::perApur>},
};
const TCampo<TIdeFolhaPagto> kPerApur[] = {
    {{"perApur"}, Texto<&TIdeFolhaPagto::perApur>},
};

}  // namespace

bool TEvtExclusao::GeraXML() {
  return MontaXML(
      QStringLiteral("evtExclusao"), ideEmpregador, [this] { GeraIdeEvento(ideEvento); },
      [this] {
        const TInfoExclusao& info = infoExclusao;
        Gerador.EscreveGrupo(QStringLiteral("infoExclusao"));
        GeraEventoExcluido(Gerador, info);
        const TChavesDaExclusao chaves = ChavesDaExclusao(info.tpEvento);
        if (chaves.trabalhador) GeraIdeTrabalhador(info.ideTrabalhador);
        if (chaves.periodo == TPeriodoDaExclusao::ApuracaoEPeriodo) GeraIdeFolhaPagto(info.ideFolhaPagto);
        // Both forms take the same ideFolhaPagto; this one is for types named by the period alone.
        if (chaves.periodo == TPeriodoDaExclusao::SoPeriodo) GeraIdeFolhaPagto2(info.ideFolhaPagto);
        Gerador.EscreveGrupo(QStringLiteral("/infoExclusao"));
      });
}

bool TEvtExclusao::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, ComponenteeSocial()->Configuracoes().Geral().VersaoDF);
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento(g, ideEvento); });
  TInfoExclusao& info = infoExclusao;
  LeEventoExcluido(l, info);
  l.Grupo("ideTrabalhador", "", Chave("cpfTrab"), kIdeTrabalhador, info.ideTrabalhador);
  // This reading needs indApuracao. An S-1210 that gives only perApur is picked up by the second
  // one below.
  l.Grupo("ideFolhaPagto", "", Chave("indApuracao"), kIdeFolhaPagto, info.ideFolhaPagto);
  // The events named by their period alone need no indApuracao to find it.
  if (ChavesDaExclusao(info.tpEvento).periodo == TPeriodoDaExclusao::SoPeriodo)
    l.Grupo("ideFolhaPagto", "", {}, kPerApur, info.ideFolhaPagto);
  leitor.Conclui(*this);
  return true;
}
