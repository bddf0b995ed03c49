// The contract writers of the event base: the contract, its pay, duration,
// work places, working hours, union membership, court permit, remarks and
// trainings.
#include "esocial/framework/EscritaDeGrupos.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

using T = TTipoCampoXML;

const TElemento<TInfoContrato> kInfoContrato[] = {
    {T::tcTexto, "nmCargo", 0, 100, 0, [](const TInfoContrato& c) -> QVariant { return c.nmCargo; },
     DesdeS10<TInfoContrato>},
    {T::tcTexto, "CBOCargo", 0, 6, 0, [](const TInfoContrato& c) -> QVariant { return c.CBOCargo; },
     DesdeS10<TInfoContrato>},
    {T::tcData, "dtIngrCargo", 0, 10, 0, [](const TInfoContrato& c) -> QVariant { return c.dtIngrCargo; },
     DesdeS10<TInfoContrato>},
    {T::tcTexto, "nmFuncao", 0, 100, 0, [](const TInfoContrato& c) -> QVariant { return c.nmFuncao; },
     DesdeS10<TInfoContrato>},
    {T::tcTexto, "CBOFuncao", 0, 6, 0, [](const TInfoContrato& c) -> QVariant { return c.CBOFuncao; },
     DesdeS10<TInfoContrato>},
    {T::tcTexto, "acumCargo", 0, 1, 0,
     [](const TInfoContrato& c) -> QVariant { return SimNaoFacultativoToStr(c.acumCargo); }, DesdeS10<TInfoContrato>},
    {T::tcTexto, "codCargo", 0, 30, 0, [](const TInfoContrato& c) -> QVariant { return c.codCargo; },
     AteV25<TInfoContrato>},
    {T::tcTexto, "codFuncao", 0, 30, 0, [](const TInfoContrato& c) -> QVariant { return c.codFuncao; },
     AteV25<TInfoContrato>},
    {T::tcInteiro, "codCateg", 1, 3, 1, [](const TInfoContrato& c) -> QVariant { return c.codCateg; }},
    {T::tcTexto, "codCarreira", 0, 30, 0, [](const TInfoContrato& c) -> QVariant { return c.codCarreira; },
     AteV25<TInfoContrato>},
    {T::tcData, "dtIngrCarr", 0, 10, 0, [](const TInfoContrato& c) -> QVariant { return c.dtIngrCarr; },
     AteV25<TInfoContrato>},
};

bool SalarioVariavel(const TRemuneracao& r) {
  return r.undSalFixo == tpUndSalFixo::v6 || r.undSalFixo == tpUndSalFixo::v7;
}

const TElemento<TRemuneracao> kRemuneracao[] = {
    {T::tcDecimal2, "vrSalFx", 1, 14, 1,
     [](const TRemuneracao& r) -> QVariant { return QVariant::fromValue(r.vrSalFx); }},
    {T::tcTexto, "undSalFixo", 1, 1, 1,
     [](const TRemuneracao& r) -> QVariant { return UndSalFixoToStr(r.undSalFixo); }},
    {T::tcTexto, "dscSalVar", 0, 255, 0, [](const TRemuneracao& r) -> QVariant { return r.dscSalVar; },
     [](const TRemuneracao& r, const TContextoDaEscrita&) { return SalarioVariavel(r); }},
};

const TElemento<TDuracao> kDuracao[] = {
    {T::tcTexto, "tpContr", 1, 1, 1, [](const TDuracao& d) -> QVariant { return TpContrToStr(d.tpContr); }},
    {T::tcData, "dtTerm", 10, 10, 0, [](const TDuracao& d) -> QVariant { return d.dtTerm; }},
    {T::tcTexto, "clauAssec", 1, 1, 0, [](const TDuracao& d) -> QVariant { return SimNaoToStr(d.clauAssec); },
     [](const TDuracao& d, const TContextoDaEscrita& c) {
       return d.tpContr != tpTpContr::v1 && (c.tipoEvento == 1 || c.tipoEvento == 2);
     }},
    {T::tcTexto, "objDet", 1, 255, 1, [](const TDuracao& d) -> QVariant { return d.objDet; },
     [](const TDuracao& d, const TContextoDaEscrita&) { return d.tpContr == tpTpContr::v3; }},
};

const TElemento<TLocalTrabGeral> kLocalTrabGeral[] = {
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TLocalTrabGeral& l) -> QVariant { return TpInscToStr(l.tpInsc); }},
    {T::tcTexto, "nrInsc", 1, 15, 1, [](const TLocalTrabGeral& l) -> QVariant { return l.nrInsc; }},
    {T::tcTexto, "descComp", 0, 80, 0, [](const TLocalTrabGeral& l) -> QVariant { return l.descComp; }},
};

// The address of a work place; `complem` is the name of its complement.
void EscreveEnderecoDoLocal(TGerador& g, const QString& grupo, const TLocalTrabDom& l, const QString& complem) {
  if (l.tpLograd.isEmpty()) return;
  g.EscreveGrupo(grupo);
  g.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpLograd"), 1, 4, 1, l.tpLograd);
  g.EscreveCampo(T::tcTexto, {}, QStringLiteral("dscLograd"), 1, 80, 1, l.dscLograd);
  g.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrLograd"), 1, 10, 1, l.nrLograd);
  g.EscreveCampo(T::tcTexto, {}, complem, 0, 30, 0, l.complemento);
  g.EscreveCampo(T::tcTexto, {}, QStringLiteral("bairro"), 0, 60, 0, l.bairro);
  g.EscreveCampo(T::tcTexto, {}, QStringLiteral("cep"), 1, 8, 1, l.cep);
  g.EscreveCampo(T::tcInteiro, {}, QStringLiteral("codMunic"), 7, 7, 1, l.codMunic);
  g.EscreveCampo(T::tcTexto, {}, QStringLiteral("uf"), 2, 2, 1, l.uf);
  g.EscreveGrupo(QLatin1Char('/') + grupo);
}

bool TreinamentoDoLeiaute(int codigo) { return codigo == 1006 || codigo == 1207 || (codigo >= 3701 && codigo <= 3719); }

}  // namespace

void TeSocialEvento::GeraInfoContrato(const TInfoContrato& infoContrato, int tipoEvento,
                                      const TInfoRegimeTrab& infoRegimeTrab) {
  Gerador.EscreveGrupo(QStringLiteral("infoContrato"));
  EscreveElementos(Gerador, {VersaoDF}, infoContrato, kInfoContrato);
  const TRemuneracao& remuneracao = infoContrato.remuneracao;
  if ((!remuneracao.vrSalFx.EhZero() && !remuneracao.vrSalFx.EhNegativo()) ||
      remuneracao.undSalFixo == tpUndSalFixo::v7)
    GeraRemuneracao(remuneracao);
  if (!TpContrToStr(infoContrato.duracao.tpContr).isEmpty()) GeraDuracao(infoContrato.duracao, tipoEvento);
  GeraLocalTrabalho(infoContrato.localTrabalho);
  const TInfoCeletista& celetista = infoRegimeTrab.infoCeletista;
  if (!celetista.cnpjSindCategProf.isEmpty() && celetista.tpRegJor == tpTpRegJor::v1)
    GeraHorContratual(infoContrato.horContratual);
  if (VersaoDF <= TVersaoeSocial::ve02_05_00) GeraFiliacaoSindical(infoContrato.filiacaoSindical);
  GeraAlvaraJudicial(infoContrato.alvaraJudicial);
  GeraObservacoes(infoContrato.observacoes);
  if (const TtreiCapCollection* treiCap = infoContrato.treiCapCriado();
      treiCap != nullptr && VersaoDF >= TVersaoeSocial::veS01_00_00)
    GeraTreiCap(*treiCap);
  Gerador.EscreveGrupo(QStringLiteral("/infoContrato"));
}

void TeSocialEvento::GeraRemuneracao(const TRemuneracao& remuneracao) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("remuneracao"), {VersaoDF}, remuneracao, kRemuneracao);
}

void TeSocialEvento::GeraDuracao(const TDuracao& duracao, int tipoEvento) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("duracao"), {VersaoDF, tipoEvento}, duracao, kDuracao);
}

void TeSocialEvento::GeraLocalTrabalho(const TLocalTrabalho& localTrabalho) {
  Gerador.EscreveGrupo(QStringLiteral("localTrabalho"));
  GeraLocalTrabGeral(localTrabalho.localTrabGeral);
  if (VersaoDF >= TVersaoeSocial::veS01_00_00)
    GeraLocalTempDom(localTrabalho.localTempDom);
  else
    GeraLocalTrabDom(localTrabalho.localTrabDom);
  Gerador.EscreveGrupo(QStringLiteral("/localTrabalho"));
}

void TeSocialEvento::GeraLocalTrabGeral(const TLocalTrabGeral& localTrabGeral) {
  if (localTrabGeral.nrInsc.isEmpty()) return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("localTrabGeral"), {VersaoDF}, localTrabGeral, kLocalTrabGeral);
}

void TeSocialEvento::GeraLocalTrabDom(const TLocalTrabDom& local) {
  EscreveEnderecoDoLocal(Gerador, QStringLiteral("localTrabDom"), local, QStringLiteral("complemento"));
}

void TeSocialEvento::GeraLocalTempDom(const TLocalTempDom& local) {
  EscreveEnderecoDoLocal(Gerador, QStringLiteral("localTempDom"), local, QStringLiteral("complemento"));
}

void TeSocialEvento::GeraLocalTrabInterm(const TLocalTrabDom& local) {
  EscreveEnderecoDoLocal(Gerador, QStringLiteral("localTrabInterm"), local, QStringLiteral("complem"));
}

void TeSocialEvento::GeraHorContratual(const THorContratual& h) {
  Gerador.EscreveGrupo(QStringLiteral("horContratual"));
  Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("qtdHrsSem"), 0, 4, 0, QVariant::fromValue(h.qtdHrsSem));
  // A journey type of the other layouts is written all the same, with a warning.
  const QString jornada = TpJornadaToStr(h.tpJornada);
  if (VersaoDF <= TVersaoeSocial::ve02_05_00 && (h.tpJornada == tpTpJornada::v4 || h.tpJornada == tpTpJornada::v5 ||
                                                 h.tpJornada == tpTpJornada::v6 || h.tpJornada == tpTpJornada::v7))
    Gerador.AdicionaAlerta(QString(), QStringLiteral("tpJornada"), QString(),
                           QStringLiteral("Atenção! Tipo de Jornada não existe na versão ve02_05_00"));
  if (VersaoDF >= TVersaoeSocial::veS01_00_00 && h.tpJornada == tpTpJornada::v1)
    Gerador.AdicionaAlerta(QString(), QStringLiteral("tpJornada"), QString(),
                           QStringLiteral("Atenção! Tipo de Jornada não existe na versão veS01_00_00"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpJornada"), 1, 1, 1, jornada);
  if (VersaoDF <= TVersaoeSocial::ve02_05_00 && h.tpJornada == tpTpJornada::v9)
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("dscTpJorn"), 0, 100, 0, h.dscTpJorn);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tmpParc"), 1, 1, 1, TmpParcToStr(h.tmpParc));
  if (VersaoDF >= TVersaoeSocial::veS01_00_00) {
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("horNoturno"), 0, 1, 0, SimNaoToStr(h.horNoturno));
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("dscJorn"), 0, 999, 0, h.dscJorn);
  } else {
    GeraHorario(h.horario);
  }
  Gerador.EscreveGrupo(QStringLiteral("/horContratual"));
}

void TeSocialEvento::GeraHorario(const THorarioCollection& horario) {
  EscreveLista(Gerador, horario, QStringLiteral("horario"), 99, QStringLiteral("Lista de Diárias do Horário Contatual"),
               [this](const THorarioCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("horario"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("dia"), 1, 1, 1, DiaToStr(item.dia));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codHorContrat"), 1, 30, 1, item.codHorContrat);
                 Gerador.EscreveGrupo(QStringLiteral("/horario"));
               });
}

void TeSocialEvento::GeraFiliacaoSindical(const TFiliacaoSindical& filiacao) {
  EscreveLista(Gerador, filiacao, QStringLiteral("filiacaoSindical"), 2, QStringLiteral("Lista de Filiação Sindical"),
               [this](const TFiliacaoSindicalItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("filiacaoSindical"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cnpjSindTrab"), 1, 14, 1, item.cnpjSindTrab);
                 Gerador.EscreveGrupo(QStringLiteral("/filiacaoSindical"));
               });
}

void TeSocialEvento::GeraAlvaraJudicial(const TAlvaraJudicial& alvara) {
  if (alvara.nrProcJud.isEmpty()) return;
  Gerador.EscreveGrupo(QStringLiteral("alvaraJudicial"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrProcJud"), 1, 20, 1, alvara.nrProcJud);
  Gerador.EscreveGrupo(QStringLiteral("/alvaraJudicial"));
}

void TeSocialEvento::GeraObservacoes(const TObservacoesCollection& observacoes) {
  EscreveLista(Gerador, observacoes, QStringLiteral("observacoes"), 99, QStringLiteral("Lista de Observações"),
               [this](const TObservacoesCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("observacoes"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("observacao"), 1, 255, 1, item.observacao);
                 Gerador.EscreveGrupo(QStringLiteral("/observacoes"));
               });
}

void TeSocialEvento::GeraTreiCap(const TtreiCapCollection& treiCap) {
  // Only the codes this group takes are written; the list limit counts them all.
  EscreveLista(Gerador, treiCap, QStringLiteral("treiCap"), 99,
               QStringLiteral("Treinamentos, capacitações, exercícios simulados, autorizações ou outras anotações"),
               [this](const TtreiCapCollectionItem& item) {
                 if (!TreinamentoDoLeiaute(item.codTreiCap)) return;
                 Gerador.EscreveGrupo(QStringLiteral("treiCap"));
                 Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("codTreiCap"), 4, 4, 1, item.codTreiCap);
                 Gerador.EscreveGrupo(QStringLiteral("/treiCap"));
               });
}
