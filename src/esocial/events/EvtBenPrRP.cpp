/*
 * Writes the statements of benefits paid to one beneficiary as nested XML groups. GeraXML emits
 * the beneficiary and then each statement, whose current and earlier periods both end in
 * GeraIdeEstab, so establishments and rubrics have one layout in either place. Groups are opened
 * and closed by hand, and each opening name needs its closing twin with a slash on the same path.
 */
#include "esocial/events/EvtBenPrRP.h"

#include "esocial/framework/EscritaDeGrupos.h"

using namespace esS1207;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

}  // namespace

bool TEvtBenPrRP::GeraXML() {
  return MontaXML(
      QStringLiteral("evtBenPrRP"), ideEmpregador, [this] { GeraIdeEvento3(ideEvento, true, true, false); },
      [this] {
        Gerador.EscreveGrupo(QStringLiteral("ideBenef"));
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfBenef"), 11, 11, 1, ideBenef.cpfBenef);
        Gerador.EscreveGrupo(QStringLiteral("/ideBenef"));
        EscreveLista(
            Gerador, dmDev, QStringLiteral("dmDev"), 999, QStringLiteral("Lista de Demostrativos"),
            [this](const TDMDevCollectionItem& item) {
              Gerador.EscreveGrupo(QStringLiteral("dmDev"));
              Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("ideDmDev"), 1, 30, 1, item.ideDmDev);
              Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrBeneficio"), 1, 20, 1, item.nrBeneficio);
              // The flag and the group travel together, and the group is passed through
              // infoRRACriado so that writing works with what the statement already holds.
              GeraRRADoDemonstrativo(*this, item.indRRA, item.infoRRACriado());
              // The Criado accessor gives a pointer that is null when the statement has no such
              // group. The test must stay, because apur is dereferenced right below and an absent
              // group is to leave no tag.
              if (const TInfoPerApur* apur = item.infoPerApurCriado()) {
                Gerador.EscreveGrupo(QStringLiteral("infoPerApur"));
                GeraIdeEstab(apur->ideEstab);
                Gerador.EscreveGrupo(QStringLiteral("/infoPerApur"));
              }
              // Independent of the test above: a statement may carry the current period, earlier
              // periods, both or neither.
              if (const TInfoPerAnt* ant = item.infoPerAntCriado()) {
                Gerador.EscreveGrupo(QStringLiteral("infoPerAnt"));
                EscreveLista(Gerador, ant->idePeriodo, QStringLiteral("idePeriodo"), 180,
                             QStringLiteral("Lista de Periodos"), [this](const TIdePeriodoCollectionItem& periodo) {
                               Gerador.EscreveGrupo(QStringLiteral("idePeriodo"));
                               // Exactly seven characters, which fits a year and month such as
                               // 2017-05. Unlike infoPerApur, each earlier period has to name
                               // itself before its establishments.
                               Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("perRef"), 7, 7, 1,
                                                    periodo.perRef);
                               GeraIdeEstab(periodo.ideEstab);
                               Gerador.EscreveGrupo(QStringLiteral("/idePeriodo"));
                             });
                Gerador.EscreveGrupo(QStringLiteral("/infoPerAnt"));
              }
              Gerador.EscreveGrupo(QStringLiteral("/dmDev"));
            });
      });
}

// The rubrics go straight under the establishment.
void TEvtBenPrRP::GeraIdeEstab(const TIdeEstabCollection& lista) {
  // The limit of 500 applies to each list passed in, so every earlier period has its own count,
  // apart from that of the current period.
  EscreveLista(Gerador, lista, QStringLiteral("ideEstab"), 500, QStringLiteral("Lista de itensRemun"),
               [this](const TIdeEstabCollectionItem& estab) {
                 Gerador.EscreveGrupo(QStringLiteral("ideEstab"));
                 // The code is turned into its text and then into a number because the element is
                 // written as an integer. QString::toInt gives 0 for text that is not a number.
                 Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("tpInsc"), 1, 1, 1,
                                      TpInscToStr(estab.tpInsc).toInt());
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInsc"), 1, 15, 1, estab.nrInsc);
                 GeraItensRemun(estab.itensRemun, QStringLiteral("itensRemun"));
                 Gerador.EscreveGrupo(QStringLiteral("/ideEstab"));
               });
}
