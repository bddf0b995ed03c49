// S-2206's own groups are each one table that both its writer and its INI
// reader walk; the shared contract groups go through the shared writers and
// the rows every contract event reads.
#include "esocial/events/EvtAltContratual.h"

#include "esocial/events/CamposDoContrato.h"
#include "esocial/events/LeituraINIDoTrabalhador.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/TabelaDeCampos.h"

namespace {

using namespace s2206;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

// The test by which the writers below choose between the 2.x and the S-1.x structure; it relies on
// TVersaoeSocial's enumerators standing in release order.
bool S1x(const C& c) { return c.versao >= TVersaoeSocial::veS01_00_00; }

// Row order is element order in the XML, and a row's name is both the element's tag and the INI
// key, so renaming a row changes what is written and what is read. dtAlteracao has no condition of
// its own, while dtEf is skipped until a date is given.
const TCampoDeTabela<TAltContratual> kAltContratual[] = {
    {T::tcData, "dtAlteracao", 10, 10, 1, CAMPO_DATA(TAltContratual, dtAlteracao), "0"},
    {T::tcData, "dtEf", 10, 10, 0, CAMPO_DATA(TAltContratual, dtEf), "0",
     [](const TAltContratual& a, const C&) { return DataInformada(a.dtEf); }},
    {T::tcTexto, "dscAlt", 1, 150, 0, CAMPO_TEXTO(TAltContratual, dscAlt), ""},
};

// Reading uses this row in every layout; writing uses it in the S-1.x branch of GeraAltContratual,
// since 2.x goes through GeraVinculo.
const TCampoDeTabela<TVinculo> kVinculo[] = {
    {T::tcTexto, "tpRegPrev", 1, 1, 1, CAMPO_CODIGO(TVinculo, tpRegPrev, TpRegPrev), "1"},
};

// dtBase goes as two digits, and only when the month is given.
const TCampoDeTabela<TInfoCeletista> kInfoCeletista[] = {
    {T::tcTexto, "tpRegJor", 1, 1, 1, CAMPO_CODIGO(TInfoCeletista, tpRegJor, TpRegJor), "1"},
    {T::tcTexto, "natAtividade", 1, 1, 1, CAMPO_CODIGO(TInfoCeletista, natAtividade, NatAtividade), "1"},
    {T::tcTexto, "dtBase", 1, 2, 0,
     [](const TInfoCeletista& c) -> QVariant { return QStringLiteral("%1").arg(c.dtBase, 2, 10, QLatin1Char('0')); },
     &campos::PoeInteiro<TInfoCeletista, &TInfoCeletista::dtBase>, "0",
     [](const TInfoCeletista& c, const C&) { return c.dtBase > 0; }},
    {T::tcTexto, "cnpjSindCategProf", 14, 14, 1, CAMPO_TEXTO(TInfoCeletista, cnpjSindCategProf), ""},
};

const TCampoDeTabela<TTrabTemporario> kTrabTemporario[] = {
    {T::tcTexto, "justProrr", 1, 999, 1, CAMPO_TEXTO(TTrabTemporario, justProrr), ""},
};

// indTetoRGPS and indAbonoPerm go only when given, though S-1.x asks for both:
// the validation names the one missing.
const TCampoDeTabela<TInfoEstatutario> kInfoEstatutario[] = {
    {T::tcInteiro, "tpPlanRP", 1, 1, 1,
     [](const TInfoEstatutario& e) -> QVariant { return TpPlanRPToStr(e.tpPlanRP).toInt(); },
     &campos::PoeCodigo<TInfoEstatutario, &TInfoEstatutario::tpPlanRP, &StrToTpPlanRP>, "1"},
    {T::tcTexto, "indTetoRGPS", 0, 1, 0, CAMPO_CODIGO(TInfoEstatutario, indTetoRGPS, SimNaoFacultativo), "",
     DesdeS10<TInfoEstatutario>},
    {T::tcTexto, "indAbonoPerm", 0, 1, 0, CAMPO_CODIGO(TInfoEstatutario, indAbonoPerm, SimNaoFacultativo), "",
     DesdeS10<TInfoEstatutario>},
};

// dtIngrCargo is read and kept, but no layout of this event has it: a change
// carrying it would be refused whole.
const TCampoDeTabela<TInfoContrato> kInfoContratoS2206[] = {
    {T::tcTexto, "nmCargo", 0, 100, 0, CAMPO_TEXTO(TInfoContrato, nmCargo), "", DesdeS10<TInfoContrato>},
    {T::tcTexto, "CBOCargo", 0, 6, 0, CAMPO_TEXTO(TInfoContrato, CBOCargo), "", DesdeS10<TInfoContrato>},
    {T::tcData, "dtIngrCargo", 0, 10, 0, CAMPO_DATA(TInfoContrato, dtIngrCargo), "0", SoDoINI<TInfoContrato>},
    {T::tcTexto, "nmFuncao", 0, 100, 0, CAMPO_TEXTO(TInfoContrato, nmFuncao), "", DesdeS10<TInfoContrato>},
    {T::tcTexto, "CBOFuncao", 0, 6, 0, CAMPO_TEXTO(TInfoContrato, CBOFuncao), "", DesdeS10<TInfoContrato>},
    {T::tcTexto, "acumCargo", 0, 1, 0, CAMPO_CODIGO(TInfoContrato, acumCargo, SimNaoFacultativo), "",
     DesdeS10<TInfoContrato>},
    {T::tcTexto, "codCargo", 1, 30, 0, CAMPO_TEXTO(TInfoContrato, codCargo), "", AteV25<TInfoContrato>},
    {T::tcTexto, "codFuncao", 1, 30, 0, CAMPO_TEXTO(TInfoContrato, codFuncao), "", AteV25<TInfoContrato>},
    {T::tcInteiro, "codCateg", 1, 3, 1, CAMPO_INTEIRO(TInfoContrato, codCateg), "0"},
    {T::tcTexto, "codCarreira", 1, 30, 0, CAMPO_TEXTO(TInfoContrato, codCarreira), "", AteV25<TInfoContrato>},
    {T::tcData, "dtIngrCarr", 10, 10, 0, CAMPO_DATA(TInfoContrato, dtIngrCarr), "0",
     [](const TInfoContrato& i, const C& c) { return !S1x(c) && DataInformada(i.dtIngrCarr); }},
};

// No schema of S-1.x has servPubl: a change carrying it would be refused
// whole, so it goes only up to layout 2.5; the object keeps it.
const TCampoDeTabela<TServPubl> kServPubl[] = {
    {T::tcInteiro, "mtvAlter", 1, 1, 1, [](const TServPubl& s) -> QVariant { return MtvAlterToStr(s.mtvAlter).toInt(); },
     &campos::PoeCodigo<TServPubl, &TServPubl::mtvAlter, &StrToMtvAlter>, "1"},
};

const TCampo<TIdeVinculo> kIdeVinculo[] = {
    {{"cpfTrab"}, campos::Texto<&TIdeVinculo::cpfTrab>},
    {{"nisTrab"}, campos::Texto<&TIdeVinculo::nisTrab>},
    {{"matricula"}, campos::Texto<&TIdeVinculo::matricula>},
};

}  // namespace

bool TEvtAltContratual::GeraXML() {
  return MontaXML(
      QStringLiteral("evtAltContratual"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeVinculo2(ideVinculo, false);
        GeraAltContratual();
      });
}

// Writes the altContratual group from m_altContratual: the dates and description, the regime, then
// the contract. The tags are opened and closed by hand, so the layout test that opens vinculo and
// the one that closes it must stay the same.
void TEvtAltContratual::GeraAltContratual() {
  const C contexto{VersaoDF};
  const TAltContratual& alt = m_altContratual;
  Gerador.EscreveGrupo(QStringLiteral("altContratual"));
  EscreveElementos(Gerador, contexto, alt, kAltContratual);
  // S-1.x: vinculo encloses the regime and the contract; 2.x: it holds
  // tpRegPrev alone and they follow it.
  if (S1x(contexto)) {
    Gerador.EscreveGrupo(QStringLiteral("vinculo"));
    EscreveElementos(Gerador, contexto, alt.vinculo, kVinculo);
  } else {
    GeraVinculo(alt.vinculo, 3);
  }
  Gerador.EscreveGrupo(QStringLiteral("infoRegimeTrab"));
  // A filled cnpjSindCategProf marks the contract as celetista and is tested before tpRegPrev:
  // with a CNPJ given and tpRegPrev v2, infoCeletista is written and infoEstatutario is not. With
  // no CNPJ, tpRegPrev v2 leads to infoEstatutario and any other value leaves infoRegimeTrab
  // without a child.
  if (!alt.infoRegimeTrab.infoCeletista.cnpjSindCategProf.isEmpty())
    GeraInfoCeletista(alt.infoRegimeTrab.infoCeletista);
  else if (alt.vinculo.tpRegPrev == tpTpRegPrev::v2)
    GeraInfoEstatutario(alt.infoRegimeTrab.infoEstatutario);
  Gerador.EscreveGrupo(QStringLiteral("/infoRegimeTrab"));
  GeraInfoContrato(alt.infoContrato);
  if (S1x(contexto)) Gerador.EscreveGrupo(QStringLiteral("/vinculo"));
  Gerador.EscreveGrupo(QStringLiteral("/altContratual"));
}

void TEvtAltContratual::GeraInfoCeletista(const TInfoCeletista& infoCeletista) {
  Gerador.EscreveGrupo(QStringLiteral("infoCeletista"));
  // The row of dtBase pads the month: 5 goes out as "05" and 12 as "12", while 0 leaves the
  // element out.
  EscreveElementos(Gerador, C{VersaoDF}, infoCeletista, kInfoCeletista);
  GeraTrabTemporario(infoCeletista.trabTemporario);
  GeraAprend(infoCeletista.aprend);
  Gerador.EscreveGrupo(QStringLiteral("/infoCeletista"));
}

// An empty justProrr leaves out the whole group, so a contract that is not temporary carries no
// empty trabTemporario tag.
void TEvtAltContratual::GeraTrabTemporario(const TTrabTemporario& trabTemporario) {
  if (trabTemporario.justProrr.isEmpty()) return;
  EscreveGrupoDeElementos(Gerador, QStringLiteral("trabTemporario"), C{VersaoDF}, trabTemporario, kTrabTemporario);
}

void TEvtAltContratual::GeraInfoEstatutario(const TInfoEstatutario& infoEstatutario) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("infoEstatutario"), C{VersaoDF}, infoEstatutario, kInfoEstatutario);
}

// Writes infoContrato, choosing its parts by two questions: whether the contract is celetista and
// which layout is in use. The first answer comes from m_altContratual, not from the argument, so
// the contract passed in has to belong to this event's own change.
void TEvtAltContratual::GeraInfoContrato(const TInfoContratoS2206& infoContrato) {
  const C contexto{VersaoDF};
  // Must stay the same test GeraAltContratual uses for infoCeletista. If the two differed, pay and
  // hours could go out beside a statutory regime or be missing from a celetista one.
  const bool celetista = !m_altContratual.infoRegimeTrab.infoCeletista.cnpjSindCategProf.isEmpty();
  Gerador.EscreveGrupo(QStringLiteral("infoContrato"));
  EscreveElementos(Gerador, contexto, static_cast<const TInfoContrato&>(infoContrato), kInfoContratoS2206);
  // Without the CNPJ, pay and duration stay out of the XML even when the object holds them.
  if (celetista) {
    GeraRemuneracao(infoContrato.remuneracao);
    GeraDuracao(infoContrato.duracao, 3);
  }
  GeraLocalTrabalho(infoContrato.localTrabalho);
  // The schedule needs both conditions: a celetista contract and tpRegJor v1. With any other
  // tpRegJor, what was read into horContratual stays in the object.
  if (celetista && m_altContratual.infoRegimeTrab.infoCeletista.tpRegJor == tpTpRegJor::v1)
    GeraHorContratual(infoContrato.horContratual);
  if (!S1x(contexto)) GeraFiliacaoSindical(infoContrato.filiacaoSindical);
  GeraAlvaraJudicial(infoContrato.alvaraJudicial);
  GeraObservacoes(infoContrato.observacoes);
  // servPublCriado gives null when no servPubl was created, and the group is then left out.
  if (const TServPubl* servPubl = infoContrato.servPublCriado(); servPubl != nullptr && !S1x(contexto))
    GeraServPubl(*servPubl);
  // The opposite layout test to that of servPubl: trainings go from S-1.x on, so the two groups
  // never appear in the same document.
  if (const TtreiCapCollection* treiCap = infoContrato.treiCapCriado(); treiCap != nullptr && S1x(contexto))
    GeraTreiCap(*treiCap);
  Gerador.EscreveGrupo(QStringLiteral("/infoContrato"));
}

void TEvtAltContratual::GeraServPubl(const TServPubl& servPubl) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("servPubl"), C{VersaoDF}, servPubl, kServPubl);
}

bool TEvtAltContratual::LeINI(const QString& textoOuArquivo) {
  using namespace campos_do_contrato;
  // The identification of the event and of the employer is handed over here; no later line of this
  // method fills either.
  TLeituraINIDoTrabalhador leitura(*this, textoOuArquivo, ideEvento, ideEmpregador);
  TLeitorINI& leitor = leitura.leitor;
  TLeitorDeGruposINI& l = leitura.grupos;
  l.Grupo("ideVinculo", "ideVinculo", {}, kIdeVinculo, ideVinculo);

  TAltContratual& alt = m_altContratual;
  LeCamposINI(leitor, QStringLiteral("altContratual"), alt, kAltContratual);
  LeCamposINI(leitor, QStringLiteral("vinculo"), alt.vinculo, kVinculo);
  TInfoCeletista& celetista = alt.infoRegimeTrab.infoCeletista;
  // The result of LeGrupo guards the nested sections: trabTemp and aprend are looked up only when
  // infoCeletista was read, with tpRegJor as its key. A text with aprend but no infoCeletista
  // leaves celetista.aprend untouched.
  if (leitor.LeGrupo(QStringLiteral("infoCeletista"), QStringLiteral("tpRegJor"),
                     [&] { LeCamposINI(leitor, QStringLiteral("infoCeletista"), celetista, kInfoCeletista); })) {
    // The section of the other program is trabTemp, not the group's name.
    leitor.LeGrupo(QStringLiteral("trabTemp"), QStringLiteral("justProrr"), [&] {
      LeCamposINI(leitor, QStringLiteral("trabTemp"), celetista.trabTemporario, kTrabTemporario);
    });
    const TVersaoeSocial versao = l.Versao;
    l.Grupo(
        "aprend", "aprend", [versao](const TFonteDeCampos& f) { return AprendInformado(f, versao); }, kAprend,
        celetista.aprend);
  }
  // Read whether or not infoCeletista was found, so a text can fill both regimes;
  // GeraAltContratual then writes at most one of them.
  leitor.LeGrupo(QStringLiteral("infoEstatutario"), QStringLiteral("tpPlanRP"), [&] {
    LeCamposINI(leitor, QStringLiteral("infoEstatutario"), alt.infoRegimeTrab.infoEstatutario, kInfoEstatutario);
  });

  TInfoContratoS2206& contrato = alt.infoContrato;
  LeCamposINI(leitor, QStringLiteral("infoContrato"), static_cast<TInfoContrato&>(contrato), kInfoContratoS2206);
  l.Grupo("remuneracao", "remuneracao", {}, kRemuneracao, contrato.remuneracao);
  l.Grupo("duracao", "duracao", {}, kDuracao, contrato.duracao);
  l.Grupo("localTrabGeral", "localTrabGeral", Chave("tpInsc"), kLocalTrabGeral,
          contrato.localTrabalho.localTrabGeral);
  l.Grupo("localTempDom", "localTempDom", Chave("tpLograd"), kLocalTrabDom, contrato.localTrabalho.localTempDom);
  l.Grupo("horContratual", "horContratual", Chave("qtdHrsSem"), kHorContratual, contrato.horContratual);
  // The number is the width of the counter in the section's name: 2 gives names such as horario01
  // and the treiCap01 tested below, while filiacaoSindical uses 1, as in filiacaoSindical1.
  l.Lista("horario", 2, "horario", kHorario, contrato.horContratual.horario);
  l.Lista("filiacaoSindical", 1, "filiacaoSindical", kFiliacaoSindical, contrato.filiacaoSindical);
  l.Grupo("alvaraJudicial", "alvaraJudicial", Chave("nrProcJud"), kAlvaraJudicial, contrato.alvaraJudicial);
  l.Lista("observacoes", 2, "observacoes", kObservacoes, contrato.observacoes);
  // The trainings exist only once the first one is read.
  if (leitor.Tem(QStringLiteral("treiCap01"), QStringLiteral("codTreiCap")))
    l.Lista("treiCap", 2, "treiCap", kTreiCap, contrato.treiCap());
  // servPubl() is called inside the callback so that the object is created only when the section
  // is read. Called outside, it would create the object for any text and defeat the null test in
  // GeraInfoContrato.
  leitor.LeGrupo(QStringLiteral("servPubl"), QStringLiteral("mtvAlter"),
                 [&] { LeCamposINI(leitor, QStringLiteral("servPubl"), contrato.servPubl(), kServPubl); });
  // Has to come last: the XML is built from the event as it stands at this call, and a section
  // read afterwards would be missing from it.
  leitor.Conclui(*this);
  return true;
}
