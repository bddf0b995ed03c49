// The worker-data writers of the event base: personal data, birth, documents,
// address, foreigner and immigration, disabilities, dependants, retirement and
// contact.
#include "esocial/framework/EscritaDeGrupos.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

using T = TTipoCampoXML;

bool CategoriaSemNIS(int categoria) { return categoria == 901 || categoria == 903 || categoria == 904; }

const TElemento<TNascimento> kNascimento[] = {
    {T::tcData, "dtNascto", 10, 10, 1, [](const TNascimento& n) -> QVariant { return n.dtNascto; }},
    {T::tcInteiro, "codMunic", 1, 7, 0, [](const TNascimento& n) -> QVariant { return n.codMunic; },
     AteV25<TNascimento>},
    {T::tcTexto, "uf", 2, 2, 0, [](const TNascimento& n) -> QVariant { return n.uf; }, AteV25<TNascimento>},
    {T::tcTexto, "paisNascto", 1, 3, 1, [](const TNascimento& n) -> QVariant { return n.paisNascto; }},
    {T::tcTexto, "paisNac", 1, 3, 1, [](const TNascimento& n) -> QVariant { return n.paisNac; }},
    {T::tcTexto, "nmMae", 1, 70, 0, [](const TNascimento& n) -> QVariant { return n.nmMae; }, AteV25<TNascimento>},
    {T::tcTexto, "nmPai", 1, 70, 0, [](const TNascimento& n) -> QVariant { return n.nmPai; }, AteV25<TNascimento>},
};

const TElemento<TCTPS> kCTPS[] = {
    {T::tcTexto, "nrCtps", 1, 11, 1, [](const TCTPS& d) -> QVariant { return d.nrCtps; }},
    {T::tcTexto, "serieCtps", 1, 5, 1, [](const TCTPS& d) -> QVariant { return d.serieCtps; }},
    {T::tcTexto, "ufCtps", 2, 2, 1, [](const TCTPS& d) -> QVariant { return d.ufCtps; }},
};

const TElemento<TRIC> kRIC[] = {
    {T::tcTexto, "nrRic", 1, 14, 1, [](const TRIC& d) -> QVariant { return d.nrRic; }},
    {T::tcTexto, "orgaoEmissor", 1, 20, 1, [](const TRIC& d) -> QVariant { return d.orgaoEmissor; }},
    {T::tcData, "dtExped", 10, 10, 0, [](const TRIC& d) -> QVariant { return d.dtExped; }},
};

const TElemento<TRG> kRG[] = {
    {T::tcTexto, "nrRg", 1, 14, 1, [](const TRG& d) -> QVariant { return d.nrRg; }},
    {T::tcTexto, "orgaoEmissor", 1, 20, 1, [](const TRG& d) -> QVariant { return d.orgaoEmissor; }},
    {T::tcData, "dtExped", 10, 10, 0, [](const TRG& d) -> QVariant { return d.dtExped; }},
};

const TElemento<TRNE> kRNE[] = {
    {T::tcTexto, "nrRne", 1, 14, 1, [](const TRNE& d) -> QVariant { return d.nrRne; }},
    {T::tcTexto, "orgaoEmissor", 1, 20, 1, [](const TRNE& d) -> QVariant { return d.orgaoEmissor; }},
    {T::tcData, "dtExped", 10, 10, 0, [](const TRNE& d) -> QVariant { return d.dtExped; }},
};

const TElemento<TOC> kOC[] = {
    {T::tcTexto, "nrOc", 1, 14, 1, [](const TOC& d) -> QVariant { return d.nrOc; }},
    {T::tcTexto, "orgaoEmissor", 1, 20, 1, [](const TOC& d) -> QVariant { return d.orgaoEmissor; }},
    {T::tcData, "dtExped", 10, 10, 0, [](const TOC& d) -> QVariant { return d.dtExped; }},
    {T::tcData, "dtValid", 10, 10, 0, [](const TOC& d) -> QVariant { return d.dtValid; }},
};

const TElemento<TCNH> kCNH[] = {
    {T::tcTexto, "nrRegCnh", 1, 12, 1, [](const TCNH& d) -> QVariant { return d.nrRegCnh; }},
    {T::tcData, "dtExped", 10, 10, 0, [](const TCNH& d) -> QVariant { return d.dtExped; }},
    {T::tcTexto, "ufCnh", 2, 2, 1, [](const TCNH& d) -> QVariant { return d.ufCnh; }},
    {T::tcData, "dtValid", 10, 10, 1, [](const TCNH& d) -> QVariant { return d.dtValid; }},
    {T::tcData, "dtPriHab", 10, 10, 0, [](const TCNH& d) -> QVariant { return d.dtPriHab; }},
    {T::tcTexto, "categoriaCnh", 1, 2, 1, [](const TCNH& d) -> QVariant { return CategoriaCnhToStr(d.categoriaCnh); }},
};

const TElemento<TBrasil> kBrasil[] = {
    {T::tcTexto, "tpLograd", 1, 4, 0, [](const TBrasil& e) -> QVariant { return e.tpLograd; }},
    {T::tcTexto, "dscLograd", 1, 80, 1, [](const TBrasil& e) -> QVariant { return e.dscLograd; }},
    {T::tcTexto, "nrLograd", 1, 10, 1, [](const TBrasil& e) -> QVariant { return e.nrLograd; }},
    {T::tcTexto, "complemento", 1, 30, 0, [](const TBrasil& e) -> QVariant { return e.complemento; }},
    {T::tcTexto, "bairro", 1, 60, 0, [](const TBrasil& e) -> QVariant { return e.bairro; }},
    {T::tcTexto, "cep", 1, 8, 1, [](const TBrasil& e) -> QVariant { return e.cep; }},
    {T::tcInteiro, "codMunic", 7, 7, 1, [](const TBrasil& e) -> QVariant { return e.codMunic; }},
    {T::tcTexto, "uf", 2, 2, 1, [](const TBrasil& e) -> QVariant { return e.uf; }},
};

const TElemento<TExterior> kExterior[] = {
    {T::tcTexto, "paisResid", 1, 3, 1, [](const TExterior& e) -> QVariant { return e.paisResid; }},
    {T::tcTexto, "dscLograd", 1, 80, 1, [](const TExterior& e) -> QVariant { return e.dscLograd; }},
    {T::tcTexto, "nrLograd", 1, 10, 1, [](const TExterior& e) -> QVariant { return e.nrLograd; }},
    {T::tcTexto, "complemento", 1, 30, 0, [](const TExterior& e) -> QVariant { return e.complemento; }},
    {T::tcTexto, "bairro", 1, 60, 0, [](const TExterior& e) -> QVariant { return e.bairro; }},
    {T::tcTexto, "nmCid", 1, 50, 1, [](const TExterior& e) -> QVariant { return e.nmCid; }},
    {T::tcTexto, "codPostal", 1, 12, 0, [](const TExterior& e) -> QVariant { return e.codPostal; }},
};

const TElemento<TEndExt> kEndExt[] = {
    {T::tcTexto, "dscLograd", 1, 80, 1, [](const TEndExt& e) -> QVariant { return e.dscLograd; }},
    {T::tcTexto, "nrLograd", 1, 10, 0, [](const TEndExt& e) -> QVariant { return e.nrLograd; }},
    {T::tcTexto, "complem", 1, 30, 0, [](const TEndExt& e) -> QVariant { return e.complem; }},
    {T::tcTexto, "bairro", 1, 60, 0, [](const TEndExt& e) -> QVariant { return e.bairro; }},
    {T::tcTexto, "nmCid", 1, 50, 1, [](const TEndExt& e) -> QVariant { return e.nmCid; }},
    {T::tcTexto, "codPostal", 1, 12, 0, [](const TEndExt& e) -> QVariant { return e.codPostal; }},
};

const TElemento<TTrabEstrangeiro> kTrabEstrangeiro[] = {
    {T::tcData, "dtChegada", 10, 10, 1, [](const TTrabEstrangeiro& e) -> QVariant { return e.dtChegada; }},
    {T::tcTexto, "classTrabEstrang", 1, 2, 1,
     [](const TTrabEstrangeiro& e) -> QVariant { return ClassTrabEstrangToStr(e.classTrabEstrang); }},
    {T::tcTexto, "casadoBr", 1, 1, 1, [](const TTrabEstrangeiro& e) -> QVariant { return e.casadoBr; }},
    {T::tcTexto, "filhosBr", 1, 1, 1, [](const TTrabEstrangeiro& e) -> QVariant { return e.filhosBr; }},
};

const TElemento<TInfoDeficiencia> kInfoDeficiencia[] = {
    {T::tcTexto, "defFisica", 1, 1, 1, [](const TInfoDeficiencia& d) -> QVariant { return SimNaoToStr(d.defFisica); }},
    {T::tcTexto, "defVisual", 1, 1, 1, [](const TInfoDeficiencia& d) -> QVariant { return SimNaoToStr(d.defVisual); }},
    {T::tcTexto, "defAuditiva", 1, 1, 1,
     [](const TInfoDeficiencia& d) -> QVariant { return SimNaoToStr(d.defAuditiva); }},
    {T::tcTexto, "defMental", 1, 1, 1, [](const TInfoDeficiencia& d) -> QVariant { return SimNaoToStr(d.defMental); }},
    {T::tcTexto, "defIntelectual", 1, 1, 1,
     [](const TInfoDeficiencia& d) -> QVariant { return SimNaoToStr(d.defIntelectual); }},
    {T::tcTexto, "reabReadap", 1, 1, 1,
     [](const TInfoDeficiencia& d) -> QVariant { return SimNaoToStr(d.reabReadap); }},
    {T::tcTexto, "infoCota", 1, 1, 1,
     [](const TInfoDeficiencia& d) -> QVariant { return SimNaoFacultativoToStr(d.infoCota); },
     [](const TInfoDeficiencia& d, const TContextoDaEscrita& c) {
       return c.tipoEvento != 3 && !SimNaoFacultativoToStr(d.infoCota).isEmpty();
     }},
    {T::tcTexto, "observacao", 1, 255, 0, [](const TInfoDeficiencia& d) -> QVariant { return d.observacao; }},
};

const TElemento<TContatoTrabalhador> kContato[] = {
    {T::tcTexto, "fonePrinc", 0, 13, 0, [](const TContatoTrabalhador& c) -> QVariant { return c.fonePrinc; }},
    {T::tcTexto, "foneAlternat", 0, 13, 0, [](const TContatoTrabalhador& c) -> QVariant { return c.foneAlternat; },
     AteV25<TContatoTrabalhador>},
    {T::tcTexto, "emailPrinc", 0, 60, 0, [](const TContatoTrabalhador& c) -> QVariant { return c.emailPrinc; }},
    {T::tcTexto, "emailAlternat", 0, 60, 0, [](const TContatoTrabalhador& c) -> QVariant { return c.emailAlternat; },
     AteV25<TContatoTrabalhador>},
};

}  // namespace

void TeSocialEvento::GeraTrabalhador(const TTrabalhador& trabalhador, int cadIni, int codCateg, int tipoEvento,
                                     const QString& grupo) {
  const bool dadosTrabalhador = grupo == QLatin1String("dadosTrabalhador");
  Gerador.EscreveGrupo(grupo);
  if (!dadosTrabalhador)
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfTrab"), 11, 11, 1, trabalhador.cpfTrab);
  if (VersaoDF <= TVersaoeSocial::ve02_05_00)
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nisTrab"), 1, 11, CategoriaSemNIS(codCateg) ? 0 : 1,
                         trabalhador.nisTrab);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nmTrab"), 1, 70, 1, trabalhador.nmTrab);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("sexo"), 1, 1, 1, trabalhador.sexo);
  Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("racaCor"), 1, 1, 1, trabalhador.racaCor);
  if (trabalhador.estCiv >= 1 && trabalhador.estCiv <= 5)
    Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("estCiv"), 1, 1, 0, trabalhador.estCiv);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("grauInstr"), 2, 2, 1, trabalhador.grauInstr);
  if (VersaoDF <= TVersaoeSocial::ve02_05_00 && tipoEvento == 2 && cadIni == 1)
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indPriEmpr"), 1, 1, 0, SimNaoToStr(trabalhador.indPriEmpr));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nmSoc"), 1, 70, 0, trabalhador.nmSoc);

  if (!dadosTrabalhador || VersaoDF == TVersaoeSocial::ve02_04_02 || VersaoDF == TVersaoeSocial::ve02_05_00)
    GeraNascimento(trabalhador.nascimento, QStringLiteral("nascimento"));
  else if (VersaoDF >= TVersaoeSocial::veS01_00_00)
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("paisNac"), 1, 3, 1, trabalhador.paisNac);
  if (VersaoDF <= TVersaoeSocial::ve02_05_00) GeraDocumentos(trabalhador.documentos);
  GeraEndereco(trabalhador.endereco, trabalhador.Estrangeiro);
  if (VersaoDF >= TVersaoeSocial::veS01_00_00)
    GeraTrabImig(trabalhador.trabImig);
  else
    GeraTrabEstrangeiro(trabalhador.trabEstrangeiro);
  GeraInfoDeficiencia(trabalhador.infoDeficiencia, tipoEvento);
  // The S-1.x start of a worker without a link has no sexoDep: one would
  // have the whole event refused.
  GeraDependente(trabalhador.dependente, false, !(tipoEvento == 3 && VersaoDF >= TVersaoeSocial::veS01_00_00));
  if ((tipoEvento == 1 || tipoEvento == 2) && VersaoDF <= TVersaoeSocial::ve02_05_00)
    GeraAposentadoria(trabalhador.aposentadoria);
  GeraContatoTrabalhador(trabalhador.contato);
  Gerador.EscreveGrupo(QLatin1Char('/') + grupo);
}

void TeSocialEvento::GeraNascimento(const TNascimento& nascimento, const QString& grupo) {
  EscreveGrupoDeElementos(Gerador, grupo, {VersaoDF}, nascimento, kNascimento);
}

void TeSocialEvento::GeraDocumentos(const TDocumentos& d) {
  if (d.CTPS.nrCtps.isEmpty() && d.RIC.nrRic.isEmpty() && d.RG.nrRg.isEmpty() && d.RNE.nrRne.isEmpty() &&
      d.OC.nrOc.isEmpty() && d.CNH.nrRegCnh.isEmpty())
    return;
  Gerador.EscreveGrupo(QStringLiteral("documentos"));
  if (!d.CTPS.nrCtps.isEmpty()) GeraCTPS(d.CTPS);
  if (!d.RIC.nrRic.isEmpty()) GeraRIC(d.RIC);
  if (!d.RG.nrRg.isEmpty()) GeraRG(d.RG);
  if (!d.RNE.nrRne.isEmpty()) GeraRNE(d.RNE);
  if (!d.OC.nrOc.isEmpty()) GeraOC(d.OC);
  if (!d.CNH.nrRegCnh.isEmpty()) GeraCNH(d.CNH);
  Gerador.EscreveGrupo(QStringLiteral("/documentos"));
}

void TeSocialEvento::GeraCTPS(const TCTPS& ctps) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("CTPS"), {VersaoDF}, ctps, kCTPS);
}

void TeSocialEvento::GeraRIC(const TRIC& ric) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("RIC"), {VersaoDF}, ric, kRIC);
}

void TeSocialEvento::GeraRG(const TRG& rg) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("RG"), {VersaoDF}, rg, kRG);
}

void TeSocialEvento::GeraRNE(const TRNE& rne) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("RNE"), {VersaoDF}, rne, kRNE);
}

void TeSocialEvento::GeraOC(const TOC& oc) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("OC"), {VersaoDF}, oc, kOC);
}

void TeSocialEvento::GeraCNH(const TCNH& cnh) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("CNH"), {VersaoDF}, cnh, kCNH);
}

void TeSocialEvento::GeraEndereco(const TEndereco& endereco, bool estrangeiro) {
  Gerador.EscreveGrupo(QStringLiteral("endereco"));
  // Brazil ("105") is written as a Brazilian address whatever the flag says.
  if (estrangeiro && endereco.NoExterior())
    GeraExterior(endereco.exterior);
  else
    GeraBrasil(endereco.brasil);
  Gerador.EscreveGrupo(QStringLiteral("/endereco"));
}

void TeSocialEvento::GeraBrasil(const TBrasil& brasil) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("brasil"), {VersaoDF}, brasil, kBrasil);
}

void TeSocialEvento::GeraExterior(const TExterior& exterior) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("exterior"), {VersaoDF}, exterior, kExterior);
}

void TeSocialEvento::GeraEndExt(const TEndExt& endExt) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("endExt"), {VersaoDF}, endExt, kEndExt);
}

void TeSocialEvento::GeraTrabEstrangeiro(const TTrabEstrangeiro& trabEstrangeiro) {
  if (!DataInformada(trabEstrangeiro.dtChegada)) return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("trabEstrangeiro"), {VersaoDF}, trabEstrangeiro, kTrabEstrangeiro);
}

void TeSocialEvento::GeraTrabImig(const TtrabImig& trabImig) {
  if (trabImig.condIng == tpCondIng::v0) return;
  Gerador.EscreveGrupo(QStringLiteral("trabImig"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tmpResid"), 1, 1, 0, TmpResidToStr(trabImig.tmpResid));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("condIng"), 1, 1, 1, CondIngToStr(trabImig.condIng));
  Gerador.EscreveGrupo(QStringLiteral("/trabImig"));
}

void TeSocialEvento::GeraInfoDeficiencia(const TInfoDeficiencia& d, int tipoEvento) {
  if (d.defFisica == tpSimNao::vN && d.defVisual == tpSimNao::vN && d.defAuditiva == tpSimNao::vN &&
      d.defMental == tpSimNao::vN && d.defIntelectual == tpSimNao::vN && d.reabReadap == tpSimNao::vN)
    return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("infoDeficiencia"), {VersaoDF, tipoEvento}, d, kInfoDeficiencia);
}

void TeSocialEvento::GeraDependente(const TDependenteCollection& dependentes, bool formaDeBeneficio, bool comSexoDep) {
  EscreveLista(Gerador, dependentes, QStringLiteral("dependente"), 99, QStringLiteral("Lista de Dependentes"),
               [this, formaDeBeneficio, comSexoDep](const TDependenteCollectionItem& d) {
                 Gerador.EscreveGrupo(QStringLiteral("dependente"));
                 // A beneficiary's dependant may go without a kind: none is written then.
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpDep"), 1, 2, formaDeBeneficio ? 0 : 1,
                                      TpDepToStr(d.tpDep));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nmDep"), 1, 70, 1, d.nmDep);
                 Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtNascto"), 10, 10, 1, d.dtNascto);
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfDep"), 11, 11, 0, d.cpfDep);
                 if (comSexoDep && VersaoDF >= TVersaoeSocial::ve02_05_00 &&
                     (d.sexoDep == QLatin1String("F") || d.sexoDep == QLatin1String("M")))
                   Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("sexoDep"), 1, 1, 0, d.sexoDep);
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("depIRRF"), 1, 1, 1, SimNaoToStr(d.depIRRF));
                 if (!formaDeBeneficio)
                   Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("depSF"), 1, 1, 1, SimNaoToStr(d.depSF));
                 Gerador.EscreveCampo(T::tcTexto, {},
                                      formaDeBeneficio ? QStringLiteral("incFisMen") : QStringLiteral("incTrab"), 1, 1,
                                      1, SimNaoToStr(d.incTrab));
                 if (VersaoDF >= TVersaoeSocial::veS01_02_00)
                   Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("descrDep"), 0, 100, 0, d.descrDep);
                 Gerador.EscreveGrupo(QStringLiteral("/dependente"));
               });
}

void TeSocialEvento::GeraAposentadoria(const TAposentadoria& aposentadoria) {
  if (aposentadoria.trabAposent != tpSimNao::vS) return;
  Gerador.EscreveGrupo(QStringLiteral("aposentadoria"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("trabAposent"), 1, 1, 1, SimNaoToStr(aposentadoria.trabAposent));
  Gerador.EscreveGrupo(QStringLiteral("/aposentadoria"));
}

void TeSocialEvento::GeraContatoTrabalhador(const TContatoTrabalhador& contato) {
  // The group exists only when it holds a phone or an address the layout takes.
  const bool ateV25 = VersaoDF <= TVersaoeSocial::ve02_05_00;
  if (contato.fonePrinc.trimmed().isEmpty() && contato.emailPrinc.trimmed().isEmpty() &&
      (!ateV25 || (contato.foneAlternat.trimmed().isEmpty() && contato.emailAlternat.trimmed().isEmpty())))
    return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("contato"), {VersaoDF}, contato, kContato);
}
