#include "esocial/events/EvtToxic.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2221;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

const TElemento<TToxicologico> kToxicologico[] = {
    {T::tcData, "dtExame", 10, 10, 1, [](const TToxicologico& t) -> QVariant { return t.dtExame; }},
    {T::tcTexto, "cnpjLab", 1, 14, 0, [](const TToxicologico& t) -> QVariant { return t.cnpjLab; }},
    {T::tcTexto, "codSeqExame", 1, 11, 0, [](const TToxicologico& t) -> QVariant { return t.codSeqExame; }},
    {T::tcTexto, "nmMed", 1, 70, 0, [](const TToxicologico& t) -> QVariant { return t.nmMed; }},
    {T::tcTexto, "nrCRM", 1, 8, 0, [](const TToxicologico& t) -> QVariant { return t.nrCRM; }},
    {T::tcTexto, "ufCRM", 1, 2, 0, [](const TToxicologico& t) -> QVariant { return t.ufCRM; }},
    {T::tcTexto, "indRecusa", 1, 1, 1, [](const TToxicologico& t) -> QVariant { return SimNaoToStr(t.indRecusa); },
     [](const TToxicologico&, const TContextoDaEscrita& c) { return c.versao < V::veS01_02_00; }},
};

const TCampo<TToxicologico> kLeitura[] = {
    {{"dtExame", "0"}, campos::Data<&TToxicologico::dtExame>},
    {{"cnpjLab"}, campos::Texto<&TToxicologico::cnpjLab>},
    {{"codSeqExame"}, campos::Texto<&TToxicologico::codSeqExame>},
    {{"nmMed"}, campos::Texto<&TToxicologico::nmMed>},
    {{"nrCRM"}, campos::Texto<&TToxicologico::nrCRM>},
    {{"ufCRM"}, campos::Texto<&TToxicologico::ufCRM>},
    {{"indRecusa", "N"}, campos::Codigo<&TToxicologico::indRecusa, StrToSimNao>},
};

void LeToxic(TEvtToxic& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeVinculo(l, e.ideVinculo);
  l.Grupo("toxicologico", "toxicologico", {}, kLeitura, e.toxicologico);
  // S-1.2 cannot report a refused exam, and it must not go out as one done.
  if (l.Versao >= V::veS01_02_00 && e.toxicologico.indRecusa == tpSimNao::vS)
    TLeitorINI::Invalido(QStringLiteral("toxicologico"), QStringLiteral("indRecusa"), QStringLiteral("S"));
}

}  // namespace

bool TEvtToxic::GeraXML() {
  return MontaXML(
      QStringLiteral("evtToxic"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        // S-1.2 names the worker by CPF and registration alone.
        GeraIdeVinculo(ideVinculo, true, VersaoDF >= V::veS01_02_00);
        GeraToxicologico(toxicologico);
      });
}

void TEvtToxic::GeraToxicologico(const TToxicologico& t) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("toxicologico"), {VersaoDF}, t, kToxicologico);
}

bool TEvtToxic::LeINI(const QString& textoOuArquivo) { return LeINIPeloPlano(*this, textoOuArquivo, LeToxic); }
