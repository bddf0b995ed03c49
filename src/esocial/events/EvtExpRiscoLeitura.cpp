// S-2240 read from its INI text and back from its own XML. Both fill the
// groups through the same tables; the INI numbers an environment's activity
// and agents after the environment (agNoc01002 is the second agent of the
// first environment) and an agent's equipment after the agent, the document
// nests them.
#include "esocial/dfe/TextosDFe.h"
#include "esocial/events/EvtExpRisco.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/framework/ComponenteeSocial.h"

using namespace s2240;

namespace {

using namespace campos;

QString Numero(int numero, int largura) { return dfe::PoeZeros(numero, largura); }

// A list ends at a key that is empty or reads "FIM".
bool Informado(const TFonteDeCampos& f, const char* chave) {
  const QString valor = f.Texto(TChave{chave}).value_or(QString());
  return !valor.isEmpty() && valor.compare(QLatin1String("FIM"), Qt::CaseInsensitive) != 0;
}

const TCampo<TinfoExpRisco> kInfoExpRisco[] = {
    {{"dtIniCondicao", "0"}, Data<&TinfoExpRisco::dtIniCondicao>},
    {{"dtFimCondicao", "0"}, Data<&TinfoExpRisco::dtFimCondicao>},
};
const TCampo<TInfoAmbCollectionItem> kInfoAmb[] = {
    {{"localAmb"}, Codigo<&TInfoAmbCollectionItem::localAmb, StrToLocalAmb>},
    {{"dscSetor"}, Texto<&TInfoAmbCollectionItem::dscSetor>},
    {{"tpInsc", "1"}, Codigo<&TInfoAmbCollectionItem::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TInfoAmbCollectionItem::nrInsc>},
    {{"codAmb"}, Texto<&TInfoAmbCollectionItem::codAmb>},
};
const TCampo<TInfoAtiv> kInfoAtiv[] = {
    {{"dscAtivDes"}, Texto<&TInfoAtiv::dscAtivDes>},
};
// An assessment nobody stated is the quantitative one and a collective
// protection in use is effective, as the form has always read them; a code
// out of the lists stops the reading.
const TCampo<TAgNocCollectionItem> kAgNoc[] = {
    {{"codAgNoc"}, Texto<&TAgNocCollectionItem::codAgNoc>},
    {{"dscAgNoc"}, Texto<&TAgNocCollectionItem::dscAgNoc>},
    {{"tpAval", "1"}, Codigo<&TAgNocCollectionItem::tpAval, StrToTpAval>},
    {{"intConc"}, Decimal<&TAgNocCollectionItem::intConc>},
    {{"limTol"}, Decimal<&TAgNocCollectionItem::limTol>},
    {{"unMed", "0"}, Inteiro<&TAgNocCollectionItem::unMed>},
    {{"tecMedicao"}, Texto<&TAgNocCollectionItem::tecMedicao>},
    {{"nrProcJud"}, Texto<&TAgNocCollectionItem::nrProcJud>},
};
const TCampo<TEpcEpi> kEpcEpi[] = {
    {{"utilizEPC", "0"}, Codigo<&TEpcEpi::utilizEPC, StrToUtilizEPC>},
    {{"eficEpc", "S"}, Codigo<&TEpcEpi::eficEpc, StrToSimNao>},
    {{"utilizEPI", "0"}, Codigo<&TEpcEpi::utilizEPI, StrToUtilizEPI>},
    {{"eficEpi", "S"}, Codigo<&TEpcEpi::eficEpi, StrToSimNaoFacultativo>},
};
const TCampo<TEpiCollectionItem> kEpi[] = {
    {{"caEPI"}, Texto<&TEpiCollectionItem::caEPI>},
    {{"docAval"}, Texto<&TEpiCollectionItem::docAval>},
    {{"dscEPI"}, Texto<&TEpiCollectionItem::dscEPI>},
    {{"medProtecao", "S"}, Codigo<&TEpiCollectionItem::medProtecao, StrToSimNao>},
    {{"condFuncto", "S"}, Codigo<&TEpiCollectionItem::condFuncto, StrToSimNao>},
    {{"usoInint", "S"}, Codigo<&TEpiCollectionItem::usoInint, StrToSimNao>},
    {{"przValid", "S"}, Codigo<&TEpiCollectionItem::przValid, StrToSimNao>},
    {{"periodicTroca", "S"}, Codigo<&TEpiCollectionItem::periodicTroca, StrToSimNao>},
    {{"higienizacao", "S"}, Codigo<&TEpiCollectionItem::higienizacao, StrToSimNao>},
};
const TCampo<TEpiCompl> kEpiCompl[] = {
    {{"medProtecao", "S"}, Codigo<&TEpiCompl::medProtecao, StrToSimNaoFacultativo>},
    {{"condFuncto", "S"}, Codigo<&TEpiCompl::condFuncto, StrToSimNaoFacultativo>},
    {{"usoInint", "S"}, Codigo<&TEpiCompl::usoInint, StrToSimNaoFacultativo>},
    {{"przValid", "S"}, Codigo<&TEpiCompl::przValid, StrToSimNaoFacultativo>},
    {{"periodicTroca", "S"}, Codigo<&TEpiCompl::periodicTroca, StrToSimNaoFacultativo>},
    {{"higienizacao", "S"}, Codigo<&TEpiCompl::higienizacao, StrToSimNaoFacultativo>},
};
// A document leaves out the "0" of a person without a council; an INI text
// must state it. The INI names the council's number nrOc.
const TCampo<TRespRegCollectionItem> kRespReg[] = {
    {{"cpfResp"}, Texto<&TRespRegCollectionItem::cpfResp>},
    {{"nisResp"}, Texto<&TRespRegCollectionItem::nisResp>},
    {{"nmResp"}, Texto<&TRespRegCollectionItem::nmResp>},
    {{"ideOC"},
     [](TRespRegCollectionItem& r, const TFonteDeCampos& f, const TChave& c) {
       if (f.DeINI() && !f.Preenchido(c.chave)) f.Invalido(c, QString());
       CodigoExato<&TRespRegCollectionItem::ideOC, StrToIdeOC>(r, f, c);
     }},
    {{"dscOC"}, Texto<&TRespRegCollectionItem::dscOC>},
    {{"nrOc"}, Texto<&TRespRegCollectionItem::nrOC>},
    {{"ufOC", "SP"}, Texto<&TRespRegCollectionItem::ufOC>},
};
const TCampo<TObs> kObs[] = {
    {{"metErg"}, Texto<&TObs::metErg>},
    {{"obsCompl"}, Texto<&TObs::obsCompl>},
};

// The agents of environment `a` (two digits), with their equipment.
void LeAgentesINI(TLeitorDeGrupos& l, TinfoExpRisco& info, const QString& a) {
  int numero = 0;
  l.Lista(QStringLiteral("agNoc") + a, 3, "", "codAgNoc", [&](const TFonteDeCampos& f) {
    TAgNocCollectionItem& agente = info.agNoc.Novo();
    LeCampos(f, kAgNoc, agente);
    LeCampos(f, kEpcEpi, agente.epcEpi);
    const QString n = a + Numero(++numero, 3);
    const TPresenca epiInformado = [](const TFonteDeCampos& e) {
      return Informado(e, "caEPI") || Informado(e, "docAval");
    };
    for (int e = 1; e <= 99; ++e)
      if (!l.Grupo(QStringLiteral("epi") + n + Numero(e, 2), "", epiInformado,
                   [&](const TFonteDeCampos& fe) { LeCampos(fe, kEpi, agente.epcEpi.epi().Novo()); }))
        break;
    l.Grupo(
        QStringLiteral("epiCompl") + n, "", [](const TFonteDeCampos& fc) { return Informado(fc, "medProtecao"); },
        kEpiCompl, agente.epcEpi.epiCompl);
  });
}

// respRegNN, or respRegN where the two-digit section is missing.
void LeResponsaveisINI(TLeitorDeGrupos& l, TRespRegCollection& respReg) {
  const TPresenca informado = [](const TFonteDeCampos& f) { return Informado(f, "cpfResp"); };
  for (int n = 1; n <= 99; ++n) {
    const auto le = [&](const TFonteDeCampos& f) { LeCampos(f, kRespReg, respReg.Novo()); };
    if (l.Grupo(QStringLiteral("respReg") + Numero(n, 2), "", informado, le)) continue;
    if (n > 9 || !l.Grupo(QStringLiteral("respReg") + QString::number(n), "", informado, le)) break;
  }
}

// Each agent of the document with its equipment, read from its own element.
void LeAgentesXML(const TElementoXml& evento, TVersaoeSocial versao, TAgNocCollection& agNoc) {
  for (const TElementoXml* elemento : evento.Todos(u"infoExpRisco/agNoc")) {
    TAgNocCollectionItem& agente = agNoc.Novo();
    TLeitorDeGruposXML l(*elemento, versao);
    l.Grupo("", "", {}, kAgNoc, agente);
    l.Grupo("", "epcEpi", {}, kEpcEpi, agente.epcEpi);
    // The list exists only where the document has equipment.
    if (elemento->Caminho(u"epcEpi/epi") != nullptr) l.Lista("", 2, "epcEpi/epi", kEpi, agente.epcEpi.epi());
    l.Grupo("", "epcEpi/epiCompl", {}, kEpiCompl, agente.epcEpi.epiCompl);
  }
}

}  // namespace

bool TEvtExpRisco::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  leitor.LeIdentificacao(*this);
  const TGeralConfeSocial& geral = ComponenteeSocial()->Configuracoes().Geral();
  TLeitorDeGruposINI l(leitor, geral.VersaoDF);
  LeIdeEvento2(l, ideEvento, false);
  LeIdeEmpregador(l, ideEmpregador, geral.TipoEmpregador == TEmpregador::teOrgaoPublico);
  LeIdeVinculo(l, ideVinculo);
  TinfoExpRisco& info = infoExpRisco;
  if (l.Grupo("infoExpRisco", "", Chave("dtIniCondicao"), kInfoExpRisco, info)) {
    l.Lista("infoAmb", 2, "", kInfoAmb, info.infoAmb);
    for (int a = 1; a <= info.infoAmb.Count(); ++a) {
      // One description serves every environment: a later section without
      // one keeps what an earlier gave.
      l.Grupo(QStringLiteral("infoAtiv") + Numero(a, 2), "", Chave("dscAtivDes"), kInfoAtiv, info.infoAtiv);
      LeAgentesINI(l, info, Numero(a, 2));
    }
  }
  LeResponsaveisINI(l, info.respReg);
  l.Grupo("obs", "", {}, kObs, info.obs);
  leitor.Conclui(*this);
  return true;
}

bool TEvtExpRisco::LeXML() {
  const TDocumentoXml documento(XML());
  const TElementoXml* evento = documento.Raiz().Descendente(u"evtExpRisco");
  if (evento == nullptr) return false;
  if (Id.isEmpty()) Id = evento->Atributo(u"Id");
  const TGeralConfeSocial& geral = ComponenteeSocial()->Configuracoes().Geral();
  TLeitorDeGruposXML l(*evento, geral.VersaoDF);
  LeIdeEvento2(l, ideEvento, false);
  LeIdeEmpregador(l, ideEmpregador, geral.TipoEmpregador == TEmpregador::teOrgaoPublico);
  LeIdeVinculo(l, ideVinculo);
  TinfoExpRisco& info = infoExpRisco;
  if (!l.Grupo("", "infoExpRisco", {}, kInfoExpRisco, info)) return true;
  l.Lista("", 2, "infoExpRisco/infoAmb", kInfoAmb, info.infoAmb);
  l.Grupo("", "infoExpRisco/infoAtiv", {}, kInfoAtiv, info.infoAtiv);
  LeAgentesXML(*evento, geral.VersaoDF, info.agNoc);
  l.Lista("", 2, "infoExpRisco/respReg", kRespReg, info.respReg);
  l.Grupo("", "infoExpRisco/obs", {}, kObs, info.obs);
  return true;
}
