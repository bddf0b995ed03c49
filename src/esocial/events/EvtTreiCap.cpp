#include "esocial/events/EvtTreiCap.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2245;

namespace {

using T = TTipoCampoXML;

const TElemento<TInfoComplem> kInfoComplem[] = {
    {T::tcData, "dtTreiCap", 10, 10, 1, [](const TInfoComplem& i) -> QVariant { return i.dtTreiCap; }},
    {T::tcDecimal2, "durTreiCap", 1, 6, 1, [](const TInfoComplem& i) { return QVariant::fromValue(i.durTreiCap); }},
    {T::tcTexto, "modTreiCap", 1, 1, 1, [](const TInfoComplem& i) -> QVariant { return ModTreiCapToStr(i.modTreiCap); }},
    {T::tcTexto, "tpTreiCap", 1, 1, 1, [](const TInfoComplem& i) -> QVariant { return TpTreiCapToStr(i.tpTreiCap); }},
    {T::tcTexto, "indTreinAnt", 1, 1, 1, [](const TInfoComplem& i) -> QVariant { return SimNaoToStr(i.indTreinAnt); }},
};

// The professional's name is checked as every person's name in these events.
const TElemento<TIdeProfRespCollectionItem> kIdeProfResp[] = {
    {T::tcTexto, "cpfProf", 1, 11, 0, [](const TIdeProfRespCollectionItem& p) -> QVariant { return p.cpfProf; }},
    {T::tcTexto, "nmProf", 1, 70, 1, [](const TIdeProfRespCollectionItem& p) -> QVariant { return p.nmProf; }},
    {T::tcTexto, "tpProf", 1, 1, 1, [](const TIdeProfRespCollectionItem& p) -> QVariant { return TpProfToStr(p.tpProf); }},
    {T::tcTexto, "formProf", 1, 255, 1, [](const TIdeProfRespCollectionItem& p) -> QVariant { return p.formProf; }},
    {T::tcTexto, "codCBO", 1, 6, 1, [](const TIdeProfRespCollectionItem& p) -> QVariant { return p.codCBO; }},
    {T::tcTexto, "nacProf", 1, 1, 1, [](const TIdeProfRespCollectionItem& p) -> QVariant { return NacProfToStr(p.nacProf); }},
};

const TCampo<TTreiCap> kTreiCapLido[] = {
    {{"codTreiCap"}, campos::Texto<&TTreiCap::codTreiCap>},
    {{"obsTreiCap"}, campos::Texto<&TTreiCap::obsTreiCap>},
};
const TCampo<TInfoComplem> kInfoComplemLido[] = {
    {{"dtTreiCap", "0"}, campos::Data<&TInfoComplem::dtTreiCap>},
    {{"durTreiCap"}, campos::Decimal<&TInfoComplem::durTreiCap>},
    {{"modTreiCap", "1"}, campos::Codigo<&TInfoComplem::modTreiCap, StrToModTreiCap>},
    {{"tpTreiCap", "1"}, campos::Codigo<&TInfoComplem::tpTreiCap, StrToTpTreiCap>},
    {{"indTreinAnt", "N"}, campos::Codigo<&TInfoComplem::indTreinAnt, StrToSimNao>},
};
// The first field stops the list.
const TCampo<TIdeProfRespCollectionItem> kIdeProfRespLido[] = {
    {{"nmProf"}, campos::Texto<&TIdeProfRespCollectionItem::nmProf>},
    {{"cpfProf"}, campos::Texto<&TIdeProfRespCollectionItem::cpfProf>},
    {{"tpProf", "1"}, campos::Codigo<&TIdeProfRespCollectionItem::tpProf, StrToTpProf>},
    {{"formProf"}, campos::Texto<&TIdeProfRespCollectionItem::formProf>},
    {{"codCBO"}, campos::Texto<&TIdeProfRespCollectionItem::codCBO>},
    {{"nacProf", "1"}, campos::Codigo<&TIdeProfRespCollectionItem::nacProf, StrToNacProf>},
};

void LeTreiCap(TEvtTreiCap& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeVinculo(l, e.ideVinculo);
  l.Grupo("treiCap", "treiCap", {}, kTreiCapLido, e.treiCap);
  TInfoComplem& info = e.treiCap.infoComplem;
  l.Grupo("infoComplem", "treiCap/infoComplem", Chave("dtTreiCap"), kInfoComplemLido, info);
  // Read even without the date; written only inside infoComplem.
  l.Lista("ideProfResp", 2, "treiCap/infoComplem/ideProfResp", kIdeProfRespLido, info.ideProfResp);
}

}  // namespace

bool TEvtTreiCap::GeraXML() {
  return MontaXML(
      QStringLiteral("evtTreiCap"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeVinculo(ideVinculo, true);
        GeraTreiCap(treiCap);
      });
}

void TEvtTreiCap::GeraTreiCap(const TTreiCap& t) {
  Gerador.EscreveGrupo(QStringLiteral("treiCap"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codTreiCap"), 1, 4, 1, t.codTreiCap);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("obsTreiCap"), 1, 999, 0, t.obsTreiCap);
  if (DataInformada(t.infoComplem.dtTreiCap)) GeraInfoComplem(t.infoComplem);
  Gerador.EscreveGrupo(QStringLiteral("/treiCap"));
}

void TEvtTreiCap::GeraInfoComplem(const TInfoComplem& info) {
  Gerador.EscreveGrupo(QStringLiteral("infoComplem"));
  EscreveElementos(Gerador, {VersaoDF}, info, kInfoComplem);
  GeraIdeProfResp(info.ideProfResp);
  Gerador.EscreveGrupo(QStringLiteral("/infoComplem"));
}

void TEvtTreiCap::GeraIdeProfResp(const TIdeProfRespCollection& ideProfResp) {
  EscreveLista(Gerador, ideProfResp, QStringLiteral("ideProfResp"), 999,
               QStringLiteral("Lista de Informações relativas ao profissional responsável pelo "
                              "treinamento/capacitação/exercício simulado"),
               [this](const TIdeProfRespCollectionItem& item) {
                 EscreveGrupoDeElementos(Gerador, QStringLiteral("ideProfResp"), {VersaoDF}, item, kIdeProfResp);
               });
}

bool TEvtTreiCap::LeINI(const QString& textoOuArquivo) { return LeINIPeloPlano(*this, textoOuArquivo, LeTreiCap); }
