/*
 * Writes the XML of an S-3500 from the event's members and fills those members from INI text. The
 * type of the excluded event, held in infoExclusao, decides which key goes beside the lawsuit's
 * number. LeINI must have filled every group before it calls Conclui.
 */
#include "esocial/events/EvtExcProcTrab.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/framework/ComponenteeSocial.h"

using namespace s3500;

namespace {

using namespace campos;

const TCampo<TIdeProcTrab> kIdeProcTrab[] = {
    {{"cpfTrab"}, Texto<&TIdeProcTrab::cpfTrab>},
    {{"nrProcTrab"}, Texto<&TIdeProcTrab::nrProcTrab>},
    {{"perApurPgto"}, Texto<&TIdeProcTrab::perApurPgto>},
};

}  // namespace

bool TEvtExcProcTrab::GeraXML() {
  return MontaXML(
      QStringLiteral("evtExcProcTrab"), ideEmpregador, [this] { GeraIdeEvento(ideEvento); },
      [this] {
        using T = TTipoCampoXML;
        const TInfoExclusao& info = infoExclusao;
        const TIdeProcTrab& processo = info.ideProcTrab;
        Gerador.EscreveGrupo(QStringLiteral("infoExclusao"));
        GeraEventoExcluido(Gerador, info);
        Gerador.EscreveGrupo(QStringLiteral("ideProcTrab"));
        // A lawsuit's number has 20 digits, a conciliation's 15.
        const qint16 tamanho = processo.nrProcTrab.size() == 15 ? 15 : 20;
        // The same size serves as minimum and maximum: 15 characters are held to 15, and any other
        // length, say 18, is measured against 20.
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrProcTrab"), tamanho, tamanho, 1, processo.nrProcTrab);
        // The two types exclude each other, so at most one of these keys is written.
        if (info.tpEvento == TTipoEvento::teS2500)
          Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfTrab"), 11, 11, 1, processo.cpfTrab);
        if (info.tpEvento == TTipoEvento::teS2501)
          Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("perApurPgto"), 7, 7, 1, processo.perApurPgto);
        Gerador.EscreveGrupo(QStringLiteral("/ideProcTrab"));
        Gerador.EscreveGrupo(QStringLiteral("/infoExclusao"));
      });
}

bool TEvtExcProcTrab::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, ComponenteeSocial()->Configuracoes().Geral().VersaoDF);
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento(g, ideEvento); });
  LeEventoExcluido(l, infoExclusao);
  // All three keys are read whatever the type; GeraXML picks those that are written.
  l.Grupo("ideProcTrab", "", {}, kIdeProcTrab, infoExclusao.ideProcTrab);
  leitor.Conclui(*this);
  return true;
}
