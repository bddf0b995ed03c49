/*
 * Writes and reads the assignment of an employee to another body, with its start and its end as
 * two independent groups created on demand. Reading may create a group that has no date; writing
 * tests both that the group exists and that its date is given, so such a group leaves no element
 * behind. LeINI runs LeCessao through the shared plan reader, and GeraXML writes the employment
 * link first and the assignment after it.
 */
#include "esocial/events/EvtCessao.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2231;

namespace {

using T = TTipoCampoXML;

const TElemento<TIniCessao> kIniCessao[] = {
    {T::tcData, "dtIniCessao", 10, 10, 1, [](const TIniCessao& i) -> QVariant { return i.dtIniCessao; }},
    {T::tcTexto, "cnpjCess", 14, 14, 1, [](const TIniCessao& i) -> QVariant { return i.cnpjCess; }},
    {T::tcTexto, "respRemun", 1, 1, 1, [](const TIniCessao& i) -> QVariant { return SimNaoToStr(i.respRemun); }},
};
const TElemento<TFimCessao> kFimCessao[] = {
    {T::tcData, "dtTermCessao", 10, 10, 1, [](const TFimCessao& f) -> QVariant { return f.dtTermCessao; }},
};

using namespace campos;

// A start without the receiving party's CNPJ goes out as "00", which the
// schema refuses: the validation names it, and an unsigned build alerts.
const TCampo<TIniCessao> kLeituraIniCessao[] = {
    {{"dtIniCessao", "0"}, Data<&TIniCessao::dtIniCessao>},
    {{"cnpjCess", "00"}, Texto<&TIniCessao::cnpjCess>},
    {{"respRemun", "S"}, Codigo<&TIniCessao::respRemun, StrToSimNao>},
};
const TCampo<TFimCessao> kLeituraFimCessao[] = {
    {{"dtTermCessao", "0"}, Data<&TFimCessao::dtTermCessao>},
};

// The employer's public-body flag plays no part in this event.
void LeCessao(TEvtCessao& e, TLeitorDeGrupos& l, bool) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, false);
  LeIdeVinculoSemCategoria(l, e.ideVinculo);
  // Only a start with its date makes the group.
  l.Grupo("iniCessao", "infoCessao/iniCessao", Chave("dtIniCessao"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kLeituraIniCessao, e.infoCessao.iniCessao()); });
  // No leading key is asked for here, and fimCessao() is called as an argument, so the end object
  // is created even when the text gives none. GeraInfoCessao leaves it out later by testing its
  // date.
  l.Grupo("fimCessao", "infoCessao/fimCessao", {}, kLeituraFimCessao, e.infoCessao.fimCessao());
}

}  // namespace

bool TEvtCessao::GeraXML() {
  return MontaXML(
      QStringLiteral("evtCessao"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeVinculo(ideVinculo, false, true);
        GeraInfoCessao(infoCessao);
      });
}

void TEvtCessao::GeraInfoCessao(const TInfoCessao& info) {
  Gerador.EscreveGrupo(QStringLiteral("infoCessao"));
  // iniCessaoCriado() only looks and never creates, so it is null for a start nobody asked for.
  // The null test must stay ahead of the date test, which reads through the pointer.
  if (const TIniCessao* inicio = info.iniCessaoCriado(); inicio != nullptr && DataInformada(inicio->dtIniCessao))
    GeraIniCessao(*inicio);
  if (const TFimCessao* fim = info.fimCessaoCriado(); fim != nullptr && DataInformada(fim->dtTermCessao))
    GeraFimCessao(*fim);
  // The outer group is written even when neither the start nor the end qualified.
  Gerador.EscreveGrupo(QStringLiteral("/infoCessao"));
}

void TEvtCessao::GeraIniCessao(const TIniCessao& inicio) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("iniCessao"), {VersaoDF}, inicio, kIniCessao);
}

void TEvtCessao::GeraFimCessao(const TFimCessao& fim) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("fimCessao"), {VersaoDF}, fim, kFimCessao);
}

bool TEvtCessao::LeINI(const QString& textoOuArquivo) { return LeINIPeloPlano(*this, textoOuArquivo, LeCessao); }
