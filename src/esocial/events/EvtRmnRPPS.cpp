/*
 * Writes the S-1202 event as XML: the worker first, then each payment statement with its
 * establishments, pay items and rubrics. Unlike the writer of S-1200, it compares no layout itself
 * and only hands VersaoDF on to the table writer. The period and the earlier periods go through
 * the same GeraIdeEstab, where the group's name chooses the list to read as well as the tag to
 * write.
 */
#include "esocial/events/EvtRmnRPPS.h"

#include "esocial/framework/EscritaDeGrupos.h"

using namespace esS1202;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// No field has a condition of its own, so the table is the same for every layout.
const TElemento<TSucessaoVinc3> kSucessaoVinc[] = {
    {T::tcTexto, "cnpjOrgaoAnt", 14, 14, 1, [](const TSucessaoVinc3& s) -> QVariant { return s.cnpjOrgaoAnt; }},
    {T::tcTexto, "matricAnt", 1, 30, 0, [](const TSucessaoVinc3& s) -> QVariant { return s.matricAnt; }},
    {T::tcData, "dtExercicio", 10, 10, 1, [](const TSucessaoVinc3& s) -> QVariant { return s.dtExercicio; }},
    {T::tcTexto, "observacao", 1, 255, 0, [](const TSucessaoVinc3& s) -> QVariant { return s.observacao; }},
};

}  // namespace

// The result is MontaXML's. The body callback takes no arguments because both methods read the
// event's own members.
bool TEvtRmnRPPS::GeraXML() {
  return MontaXML(
      QStringLiteral("evtRmnRPPS"), ideEmpregador, [this] { GeraIdeEvento3(ideEvento, true, true, false); },
      [this] {
        GeraIdeTrabalhador();
        GeraDmDev();
      });
}

void TEvtRmnRPPS::GeraIdeTrabalhador() {
  Gerador.EscreveGrupo(QStringLiteral("ideTrabalhador"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfTrab"), 11, 11, 1, ideTrabalhador.cpfTrab);
  // A created infoComplem is not enough: with an empty nmTrab the whole group is left out, and
  // with it the birth date and the previous employer, whatever they hold.
  if (const TInfoComplem* info = ideTrabalhador.infoComplemCriado(); info != nullptr && !info->nmTrab.isEmpty()) {
    Gerador.EscreveGrupo(QStringLiteral("infoComplem"));
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nmTrab"), 2, 70, 1, info->nmTrab);
    Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtNascto"), 10, 10, 1, info->dtNascto);
    // Nested in infoComplem, so it must be written before that group is closed.
    if (const TSucessaoVinc3* sucessao = info->sucessaoVincCriado())
      EscreveGrupoDeElementos(Gerador, QStringLiteral("sucessaoVinc"), {VersaoDF}, *sucessao, kSucessaoVinc);
    Gerador.EscreveGrupo(QStringLiteral("/infoComplem"));
  }
  Gerador.EscreveGrupo(QStringLiteral("/ideTrabalhador"));
}

// Writes one dmDev per statement, with the period's pay ahead of that of earlier periods. Both
// parts are optional and are skipped when their pointer is null.
void TEvtRmnRPPS::GeraDmDev() {
  EscreveLista(
      Gerador, dmDev, QStringLiteral("dmDev"), 999, QStringLiteral("Lista de Identificação de Demostrativos"),
      [this](const TDMDevCollectionItem& item) {
        Gerador.EscreveGrupo(QStringLiteral("dmDev"));
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("ideDmDev"), 1, 30, 1, item.ideDmDev);
        Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("codCateg"), 1, 3, 1, item.codCateg);
        // The group's pointer is passed on untested, together with indRRA, so null is a normal
        // value here.
        GeraRRADoDemonstrativo(*this, item.indRRA, item.infoRRACriado());
        if (const TInfoPerApur* apur = item.infoPerApurCriado()) {
          Gerador.EscreveGrupo(QStringLiteral("infoPerApur"));
          GeraIdeEstab(apur->ideEstab, QStringLiteral("remunPerApur"));
          Gerador.EscreveGrupo(QStringLiteral("/infoPerApur"));
        }
        // Being created is the only test. An infoPerAnt without periods still goes out, carrying
        // remunOrgSuc, whereas S-1200 asks for at least one agreement.
        if (const TInfoPerAnt* ant = item.infoPerAntCriado()) {
          Gerador.EscreveGrupo(QStringLiteral("infoPerAnt"));
          Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("remunOrgSuc"), 1, 1, 1, SimNaoToStr(ant->remunOrgSuc));
          EscreveLista(Gerador, ant->idePeriodo, QStringLiteral("idePeriodo"), 200, QStringLiteral("Lista de Periodos"),
                       [this](const TIdePeriodoCollectionItem& periodo) {
                         Gerador.EscreveGrupo(QStringLiteral("idePeriodo"));
                         Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("perRef"), 7, 7, 1, periodo.perRef);
                         // The name makes GeraIdeEstab take remunPerAnt from each establishment of
                         // this reference period.
                         GeraIdeEstab(periodo.ideEstab, QStringLiteral("remunPerAnt"));
                         Gerador.EscreveGrupo(QStringLiteral("/idePeriodo"));
                       });
          Gerador.EscreveGrupo(QStringLiteral("/infoPerAnt"));
        }
        Gerador.EscreveGrupo(QStringLiteral("/dmDev"));
      });
}

// Only the registration and the rubrics of each pay item go out.
void TEvtRmnRPPS::GeraIdeEstab(const TIdeEstabCollection& lista, const QString& grupo) {
  // Only the exact name remunPerApur selects the period's list; any other text selects remunPerAnt
  // and would still be written as the tag.
  const bool doPeriodo = grupo == QLatin1String("remunPerApur");
  EscreveLista(Gerador, lista, QStringLiteral("ideEstab"), 24, QStringLiteral("Lista de ") + grupo,
               [this, &grupo, doPeriodo](const TIdeEstabCollectionItem& estab) {
                 Gerador.EscreveGrupo(QStringLiteral("ideEstab"));
                 Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("tpInsc"), 1, 1, 1,
                                      TpInscToStr(estab.tpInsc).toInt());
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInsc"), 1, 15, 1, estab.nrInsc);
                 // List and tag follow from the same name: with remunPerAnt, doPeriodo is false,
                 // estab.remunPerAnt is read and each item is enclosed by remunPerAnt and
                 // /remunPerAnt. The limit of 8 is for the pay items of one establishment, the 24
                 // above for the establishments.
                 EscreveLista(Gerador, doPeriodo ? estab.remunPerApur : estab.remunPerAnt, grupo, 8,
                              QStringLiteral("Lista de ") + grupo, [this, &grupo](const TRemunPerCollectionItem& item) {
                                Gerador.EscreveGrupo(grupo);
                                Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("matricula"), 1, 30, 0,
                                                     item.matricula);
                                GeraItensRemun(item.itensRemun, QStringLiteral("itensRemun"));
                                Gerador.EscreveGrupo(QLatin1Char('/') + grupo);
                              });
                 Gerador.EscreveGrupo(QStringLiteral("/ideEstab"));
               });
}
