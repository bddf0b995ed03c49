/*
 * Writes the S-2230 event, a worker's temporary leave, and fills it from INI text. LeAfastTemp is
 * the reading plan: it takes the identification, then the start of the leave with its details, the
 * rectification and the end, and keeps what the text gives. Choosing is left to the writers, which
 * test version, reason and key fields before each optional group. A detail can therefore be read
 * and held without appearing in the document. Each group has one table for writing and another for
 * reading, and a new field needs both.
 */
#include "esocial/events/EvtAfastTemp.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2230;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// A relapse and a traffic accident are asked only of a leave for a work
// accident or an illness.
bool AcidenteOuDoenca(tpCodMotAfast codigo) {
  // Besides the two elements below, this answer decides in GeraIniAfastamento whether certificates
  // are written; there the reason v35 is accepted as well.
  return codigo == tpCodMotAfast::v01 || codigo == tpCodMotAfast::v03;
}

const TElemento<TiniAfastamento> kIniAfastamento[] = {
    {T::tcData, "dtIniAfast", 10, 10, 1, [](const TiniAfastamento& i) -> QVariant { return i.dtIniAfast; }},
    {T::tcTexto, "codMotAfast", 1, 2, 1,
     [](const TiniAfastamento& i) -> QVariant { return CodMotAfastToStr(i.codMotAfast); }},
    {T::tcTexto, "infoMesmoMtv", 1, 1, 0,
     [](const TiniAfastamento& i) -> QVariant { return SimNaoToStr(i.infoMesmoMtv); },
     [](const TiniAfastamento& i, const TContextoDaEscrita&) { return AcidenteOuDoenca(i.codMotAfast); }},
    {T::tcTexto, "tpAcidTransito", 1, 1, 0,
     [](const TiniAfastamento& i) -> QVariant { return TpAcidTransitoToStr(i.tpAcidTransito); },
     [](const TiniAfastamento& i, const TContextoDaEscrita&) {
       // v4 stands for no traffic accident and is not written. The reading table gives "4" when
       // the text is silent, so a leave for illness without tpAcidTransito goes out without the
       // element.
       return AcidenteOuDoenca(i.codMotAfast) && i.tpAcidTransito != tpTpAcidTransito::v4;
     }},
    {T::tcTexto, "observacao", 1, 255, 0, [](const TiniAfastamento& i) -> QVariant { return i.observacao; }},
};
// The end of the acquisition period may still be unknown, so dtFim is written only when informed.
// dtInicio has no condition here because the caller tests it before opening the group.
const TElemento<TperAquis> kPerAquis[] = {
    {T::tcData, "dtInicio", 10, 10, 1, [](const TperAquis& p) -> QVariant { return p.dtInicio; }},
    {T::tcData, "dtFim", 10, 10, 0, [](const TperAquis& p) -> QVariant { return p.dtFim; },
     [](const TperAquis& p, const TContextoDaEscrita&) { return DataInformada(p.dtFim); }},
};
const TElemento<TinfoMandElet> kInfoMandElet[] = {
    {T::tcTexto, "cnpjMandElet", 14, 14, 1, [](const TinfoMandElet& m) -> QVariant { return m.cnpjMandElet; }},
    {T::tcTexto, "indRemunCargo", 1, 1, 0,
     [](const TinfoMandElet& m) -> QVariant { return SimNaoToStr(m.indRemunCargo); }},
};
const TElemento<TinfoAtestadoItem> kInfoAtestado[] = {
    {T::tcTexto, "codCID", 1, 4, 0, [](const TinfoAtestadoItem& a) -> QVariant { return a.codCID; }},
    {T::tcInteiro, "qtdDiasAfast", 1, 3, 0, [](const TinfoAtestadoItem& a) -> QVariant { return a.qtdDiasAfast; }},
};
const TElemento<TinfoCessao> kInfoCessao[] = {
    {T::tcTexto, "cnpjCess", 14, 14, 1, [](const TinfoCessao& c) -> QVariant { return c.cnpjCess; }},
    {T::tcTexto, "infOnus", 1, 1, 1, [](const TinfoCessao& c) -> QVariant { return InfOnusToStr(c.infOnus); }},
};
const TElemento<TinfoMandSind> kInfoMandSind[] = {
    {T::tcTexto, "cnpjSind", 14, 14, 1, [](const TinfoMandSind& m) -> QVariant { return m.cnpjSind; }},
    {T::tcTexto, "infOnusRemun", 1, 1, 1,
     [](const TinfoMandSind& m) -> QVariant { return InfOnusRemunToStr(m.infOnusRemun); }},
};
// Only origRetif is required; the process type and number are optional. The group as a whole
// depends on origRetif being above zero, which GeraInfoAfastamento tests.
const TElemento<TinfoRetif> kInfoRetif[] = {
    {T::tcInteiro, "origRetif", 1, 1, 1, [](const TinfoRetif& r) -> QVariant { return r.origRetif; }},
    {T::tcTexto, "tpProc", 1, 1, 0, [](const TinfoRetif& r) -> QVariant { return TpProcToStr(r.tpProc); }},
    {T::tcTexto, "nrProc", 1, 20, 0, [](const TinfoRetif& r) -> QVariant { return r.nrProc; }},
};
const TElemento<TfimAfastamento> kFimAfastamento[] = {
    {T::tcData, "dtTermAfast", 10, 10, 1, [](const TfimAfastamento& f) -> QVariant { return f.dtTermAfast; }},
};

using namespace campos;

// A start without its reason must not go out as a work accident: the reason
// is required and any code outside the table stops the reading.
void LeCodMotAfast(TiniAfastamento& g, const TFonteDeCampos& f, const TChave& c) {
  const auto v = f.Texto(c);
  // This catches a reason that is present but empty; the table entry has no default that would
  // fill it. A text that is not empty goes on to Codigo, where StrToCodMotAfast looks it up.
  if (v && v->isEmpty()) f.Invalido(c, *v);
  Codigo<&TAfastamento::codMotAfast, StrToCodMotAfast, TiniAfastamento>(g, f, c);
}

// dtIniAfast and codMotAfast are inherited from TAfastamento, so their member pointers have the
// base class's type. Naming TiniAfastamento as well gives the helpers the signature that this
// table's entries require.
const TCampo<TiniAfastamento> kLeituraIniAfastamento[] = {
    {{"dtIniAfast", "0"}, Data<&TAfastamento::dtIniAfast, TiniAfastamento>},
    {{"codMotAfast"}, LeCodMotAfast},
    {{"infoMesmoMtv", "N"}, Codigo<&TiniAfastamento::infoMesmoMtv, StrToSimNao>},
    {{"tpAcidTransito", "4"}, Codigo<&TiniAfastamento::tpAcidTransito, StrToTpAcidTransito>},
    {{"observacao"}, Texto<&TiniAfastamento::observacao>},
};
const TCampo<TinfoAtestadoItem> kLeituraInfoAtestado[] = {
    {{"codCID"}, Texto<&TinfoAtestadoItem::codCID>},
    {{"qtdDiasAfast", "0"}, Inteiro<&TinfoAtestadoItem::qtdDiasAfast>},
};
const TCampo<TperAquis> kLeituraPerAquis[] = {
    {{"dtInicio", "0"}, Data<&TperAquis::dtInicio>},
    {{"dtFim", "0"}, Data<&TperAquis::dtFim>},
};
const TCampo<TinfoCessao> kLeituraInfoCessao[] = {
    {{"cnpjCess"}, Texto<&TinfoCessao::cnpjCess>},
    {{"infOnus", "1"}, Codigo<&TinfoCessao::infOnus, StrToInfOnus>},
};
const TCampo<TinfoMandSind> kLeituraInfoMandSind[] = {
    {{"cnpjSind"}, Texto<&TinfoMandSind::cnpjSind>},
    {{"infOnusRemun", "1"}, Codigo<&TinfoMandSind::infOnusRemun, StrToInfOnusRemun>},
};
const TCampo<TinfoMandElet> kLeituraInfoMandElet[] = {
    {{"cnpjMandElet"}, Texto<&TinfoMandElet::cnpjMandElet>},
    {{"indRemunCargo", "N"}, Codigo<&TinfoMandElet::indRemunCargo, StrToSimNao>},
};
// The defaults "1" count only once the group is accepted, and its key is origRetif itself. A text
// without that key gives no rectification, not one of origin 1.
const TCampo<TinfoRetif> kLeituraInfoRetif[] = {
    {{"origRetif", "1"}, Inteiro<&TinfoRetif::origRetif>},
    {{"tpProc", "1"}, Codigo<&TinfoRetif::tpProc, StrToTpProc>},
    {{"nrProc"}, Texto<&TinfoRetif::nrProc>},
};
const TCampo<TfimAfastamento> kLeituraFimAfastamento[] = {
    {{"dtTermAfast", "0"}, Data<&TfimAfastamento::dtTermAfast>},
};

void LeAfastTemp(TEvtAfastTemp& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeVinculo(l, e.ideVinculo);
  TinfoAfastamento& info = e.infoAfastamento;
  TiniAfastamento& inicio = info.iniAfastamento;
  // The key dtIniAfast lets a text carry only the end of a leave: the start is then skipped, and
  // with it the check that demands a reason.
  l.Grupo("iniAfastamento", "infoAfastamento/iniAfastamento", Chave("dtIniAfast"), kLeituraIniAfastamento, inicio);
  // A certificate is led by its issuer: emitente1 to emitente9, each with the
  // infoAtestado of its number. They are kept even without a start, as the
  // text gave them.
  int numero = 0;
  l.Lista("emitente", 1, "infoAfastamento/iniAfastamento/infoAtestado/emitente", "nmEmit",
          [&](const TFonteDeCampos& emitente) {
            // The entry is created before its issuer is read, because the issuer and the
            // certificate's own fields go into the same object.
            TinfoAtestadoItem& atestado = inicio.infoAtestado().Novo();
            LeEmitente(emitente, atestado.emitente());
            // The counter rises once for each issuer, before use, so the first pairs with
            // infoAtestado1 and the second with infoAtestado2. Raising it only for some issuers
            // would give a certificate the data of another.
            l.Grupo(QStringLiteral("infoAtestado%1").arg(++numero), "infoAfastamento/iniAfastamento/infoAtestado",
                    {}, kLeituraInfoAtestado, atestado);
          });
  // perAquis is read without a key; the writer decides by dtInicio whether there is a period to
  // write. The three groups after it are recognised by the CNPJ each one must have.
  l.Grupo("perAquis", "infoAfastamento/iniAfastamento/perAquis", {}, kLeituraPerAquis, inicio.perAquis);
  l.Grupo("infoCessao", "infoAfastamento/iniAfastamento/infoCessao", Chave("cnpjCess"), kLeituraInfoCessao,
          inicio.infoCessao);
  l.Grupo("infoMandSind", "infoAfastamento/iniAfastamento/infoMandSind", Chave("cnpjSind"), kLeituraInfoMandSind,
          inicio.infoMandSind);
  l.Grupo("infoMandElet", "infoAfastamento/iniAfastamento/infoMandElet", Chave("cnpjMandElet"),
          kLeituraInfoMandElet, inicio.infoMandElet);
  l.Grupo("infoRetif", "infoAfastamento/infoRetif", Chave("origRetif"), kLeituraInfoRetif, info.infoRetif);
  // The end does not depend on the start, so a leave already sent can be closed by a text that has
  // dtTermAfast alone.
  l.Grupo("fimAfastamento", "infoAfastamento/fimAfastamento", Chave("dtTermAfast"), kLeituraFimAfastamento,
          info.fimAfastamento);
}

}  // namespace

bool TEvtAfastTemp::GeraXML() {
  return MontaXML(
      QStringLiteral("evtAfastTemp"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        // The worker's link to the employer is written before the leave, as a sibling of
        // infoAfastamento and not inside it.
        GeraIdeVinculo(ideVinculo, true);
        GeraInfoAfastamento(infoAfastamento);
      });
}

void TEvtAfastTemp::GeraInfoAfastamento(const TinfoAfastamento& info) {
  Gerador.EscreveGrupo(QStringLiteral("infoAfastamento"));
  // The three parts are tested one by one, so any mix of them can go out. With only dtTermAfast
  // informed, infoAfastamento holds just fimAfastamento. Certificates read without a start are not
  // written, since they are reached only through GeraIniAfastamento.
  if (DataInformada(info.iniAfastamento.dtIniAfast)) GeraIniAfastamento(info.iniAfastamento);
  if (info.infoRetif.origRetif > 0) GeraInfoRetif(info.infoRetif);
  if (DataInformada(info.fimAfastamento.dtTermAfast)) GeraFimAfastamento(info.fimAfastamento);
  Gerador.EscreveGrupo(QStringLiteral("/infoAfastamento"));
}

// The S-1.x schemas take the mandate of an elected office last, after the
// assignment and the union mandate; the certificates belong to 2.x alone.
void TEvtAfastTemp::GeraIniAfastamento(const TiniAfastamento& inicio) {
  const TContextoDaEscrita contexto{VersaoDF};
  const bool s1x = VersaoDF >= V::veS01_00_00;
  Gerador.EscreveGrupo(QStringLiteral("iniAfastamento"));
  // The simple elements come first and the groups after them; the order of the calls below is the
  // order in the document.
  EscreveElementos(Gerador, contexto, inicio, kIniAfastamento);
  // The acquisition period exists from S-1.0 on. Under 2.x it is passed over even when dtInicio
  // was filled.
  if (s1x && DataInformada(inicio.perAquis.dtInicio))
    EscreveGrupoDeElementos(Gerador, QStringLiteral("perAquis"), contexto, inicio.perAquis, kPerAquis);
  const bool comAtestado = AcidenteOuDoenca(inicio.codMotAfast) || inicio.codMotAfast == tpCodMotAfast::v35;
  // The list is reached through a pointer, so TemInfoAtestado has to be asked before
  // infoAtestadoCriado is followed. An S-1.x layout or a reason such as v06 leaves the
  // certificates out, although the event still holds them.
  if (!s1x && comAtestado && inicio.TemInfoAtestado()) GeraInfoAtestado(*inicio.infoAtestadoCriado());
  // The CNPJ stands for the whole group here and in the next two: when it is empty, the other
  // field is ignored. infoMandElet asks for S-1.0 as well.
  if (!inicio.infoCessao.cnpjCess.isEmpty()) GeraInfoCessao(inicio.infoCessao);
  if (!inicio.infoMandSind.cnpjSind.isEmpty()) GeraInfoMandSind(inicio.infoMandSind);
  if (s1x && !inicio.infoMandElet.cnpjMandElet.isEmpty())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("infoMandElet"), contexto, inicio.infoMandElet, kInfoMandElet);
  Gerador.EscreveGrupo(QStringLiteral("/iniAfastamento"));
}

void TEvtAfastTemp::GeraInfoAtestado(const TinfoAtestado& atestados) {
  const QString grupo = QStringLiteral("infoAtestado");
  // The limit of 9 agrees with the single digit the reader allows in emitente1 to emitente9.
  EscreveLista(Gerador, atestados, grupo, 9, QStringLiteral("Lista de Informações de Atestados"),
               [&](const TinfoAtestadoItem& atestado) {
                 Gerador.EscreveGrupo(grupo);
                 EscreveElementos(Gerador, TContextoDaEscrita{VersaoDF}, atestado, kInfoAtestado);
                 // The issuer is a child of the certificate and is written before the group
                 // closes. As with the list itself, its existence is asked before the pointer is
                 // followed.
                 if (atestado.TemEmitente()) GeraEmitente(*atestado.emitenteCriado(), TTipoEvento::teS2230);
                 Gerador.EscreveGrupo(QLatin1Char('/') + grupo);
               });
}

// This and the three writers after it open their group without a test of their own. The conditions
// are in GeraInfoAfastamento and GeraIniAfastamento, so another caller would have to check the key
// field first.
void TEvtAfastTemp::GeraInfoCessao(const TinfoCessao& cessao) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("infoCessao"), {VersaoDF}, cessao, kInfoCessao);
}

void TEvtAfastTemp::GeraInfoMandSind(const TinfoMandSind& mandato) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("infoMandSind"), {VersaoDF}, mandato, kInfoMandSind);
}

void TEvtAfastTemp::GeraInfoRetif(const TinfoRetif& retificacao) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("infoRetif"), {VersaoDF}, retificacao, kInfoRetif);
}

void TEvtAfastTemp::GeraFimAfastamento(const TfimAfastamento& fim) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("fimAfastamento"), {VersaoDF}, fim, kFimAfastamento);
}

// Reading fills the event's groups through the plan; the version and reason rules are applied only
// when the XML is built.
bool TEvtAfastTemp::LeINI(const QString& textoOuArquivo) {
  return LeINIPeloPlano(*this, textoOuArquivo, LeAfastTemp);
}
