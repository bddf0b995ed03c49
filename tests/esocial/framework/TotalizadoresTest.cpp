/*
 * Feeds eSocial totalizer answers to their readers and checks the object tree that comes out. The
 * documents are either shared fixtures, sometimes edited by text replacement, or literals of
 * layout 2.x; the version at the end of the namespace decides which groups a reader takes.
 * DefineXml does the reading, and Lido() tells a complete reading from one that stopped halfway.
 * The Tem...() calls show whether an optional group was read, and they come before the group's
 * accessor is used. One test goes through the batch consultation instead, where the reader is
 * chosen by the type of the tot.
 */
#include <gtest/gtest.h>

#include "RetornosDeTeste.h"
#include "TotalizadoresDeTeste.h"
#include "esocial/framework/RetConsultaLote.h"
#include "esocial/framework/TotalizadorS5001.h"
#include "esocial/framework/TotalizadorS5002.h"
#include "esocial/framework/TotalizadorS5003.h"
#include "esocial/framework/TotalizadorS5011.h"
#include "esocial/framework/TotalizadorS5012.h"
#include "esocial/framework/TotalizadorS5013.h"
#include "esocial/framework/Totalizadores.h"

namespace {

QString Texto(const QByteArray& xml) { return QString::fromUtf8(xml); }

// The result of DeTexto is dereferenced without a check, so the literal passed here must be a
// well-formed number.
TNumeroDecimal Numero(const char* texto) { return *TNumeroDecimal::DeTexto(QString::fromLatin1(texto)); }

}  // namespace

// The match is on the whole text: a hyphen, a lower-case letter, a leading blank or an empty type
// gives a null reader, and so does S5502, although its neighbours S5501 and S5503 are known.
TEST(Totalizadores, OTipoDoTotEscolheOLeitorExatamente) {
  struct Caso {
    const char* tipo;
    // Empty when no reader is expected for the type.
    std::optional<TTipoEvento> evento;
  };
  for (const Caso& c : {Caso{"S5001", TTipoEvento::teS5001}, Caso{"S5002", TTipoEvento::teS5002},
                        Caso{"S5003", TTipoEvento::teS5003}, Caso{"S5011", TTipoEvento::teS5011},
                        Caso{"S5012", TTipoEvento::teS5012}, Caso{"S5013", TTipoEvento::teS5013},
                        Caso{"S5501", TTipoEvento::teS5501}, Caso{"S5503", TTipoEvento::teS5503},
                        Caso{"S5502", std::nullopt}, Caso{"S-5001", std::nullopt},
                        Caso{"s5001", std::nullopt}, Caso{" S5001", std::nullopt}, Caso{"", std::nullopt}}) {
    const std::shared_ptr<IEventoeSocial> leitor = TotalizadorDoTipo(QString::fromLatin1(c.tipo));
    // Compares presence with presence, so a known type without a reader and an unknown type with
    // one both fail. As an ASSERT it also ends the test before *c.evento could be read while
    // empty.
    ASSERT_EQ(leitor != nullptr, c.evento.has_value()) << c.tipo;
    if (leitor) {
      EXPECT_EQ(leitor->ObtemTipoEvento(), *c.evento) << c.tipo;
      // The event is the reader itself, not a copy; the cast to TS5002 in the batch test below
      // relies on this.
      EXPECT_EQ(&leitor->ObtemEvento(), leitor.get());
      // A new reader starts with an empty Id, since no document has been given to it yet.
      EXPECT_TRUE(leitor->EventoTotalizador().Id.isEmpty());
    }
  }
}

// The same document given twice is read once; another document starts over,
// or its totals would be added to the first one's.
TEST(Totalizadores, DefineXmlLeCadaDocumentoUmaVezEDoZero) {
  TS5001 totalizador;
  totalizador.DefineXml(Texto(BasesTrab()));
  // Reading the same text again without noticing would leave four infoCpCalc items instead of two.
  totalizador.DefineXml(Texto(BasesTrab()));
  EXPECT_EQ(totalizador.EvtBasesTrab().infoCpCalc.Count(), 2);
  EXPECT_EQ(totalizador.ObtemXml(), Texto(BasesTrab()));

  // The Id is changed as well, so that the assertions can tell which of the two documents the
  // reader now holds.
  totalizador.DefineXml(Texto(BasesTrab(false)).replace("ID1123456780000002024040509080700001",
                                                        "ID1123456780000002024040509080700009"));
  EXPECT_EQ(totalizador.EvtBasesTrab().Id, "ID1123456780000002024040509080700009");
  EXPECT_EQ(totalizador.EvtBasesTrab().infoCpCalc.Count(), 2);
  // This document yields no ideEstabLot, so an item found here would be a leftover of the first
  // reading.
  EXPECT_EQ(totalizador.EvtBasesTrab().infoCp.ideEstabLot.Count(), 0);
  EXPECT_TRUE(totalizador.EvtBasesTrab().Lido());
}

// The batch answer hands each known tot to its reader; another tipo keeps
// its document without one.
TEST(Totalizadores, ConsultaDoLoteLeOsTotalizadoresConhecidos) {
  TRetConsultaLote retorno;
  retorno.Leitor.Arquivo = Texto(ProcessamentoComEventos());
  // The items below are reached by index, so a failed reading has to end the test here.
  ASSERT_TRUE(retorno.LeXML());
  const TtotCollection& tot = retorno.retornoEventos.Item(0).tot;
  ASSERT_EQ(tot.Count(), 2);
  ASSERT_NE(tot.Item(0).Evento, nullptr);
  EXPECT_EQ(tot.Item(0).Evento->ObtemTipoEvento(), TTipoEvento::teS5001);
  EXPECT_EQ(tot.Item(0).Evento->EventoTotalizador().Id, "ID1123456780000002024030509080700011");
  EXPECT_EQ(tot.Item(0).Evento->EventoTotalizador().ideEvento.nrRecArqBase, "1.2.0000000000012345678");
  ASSERT_NE(tot.Item(1).Evento, nullptr);
  // The cast is unchecked: it holds as long as the second tot of the fixture is an S5002. VersaoDF
  // shows that the reader took the layout from its own document.
  EXPECT_EQ(static_cast<TS5002&>(tot.Item(1).Evento->ObtemEvento()).EvtIrrfBenef().VersaoDF,
            TVersaoeSocial::veS01_02_00);
  const TtotCollectionItem& outro = retorno.retornoEventos.Item(1).tot.Item(0);
  // A tot without a reader is no error: Evento stays null, and callers must test it before use,
  // while the XML text is still kept.
  EXPECT_EQ(outro.Evento, nullptr);
  EXPECT_TRUE(outro.XML.startsWith("<eSocial"));
}

// In layout 2.x the groups infoDep and infoIrrf are written inside ideTrabalhador but are reached
// from the event itself. The worker is named by cpfTrab, so cpfBenef stays empty.
TEST(TotalizadorS5002, Layout2xLeOsGruposPorCategoria) {
  const QString xml = QStringLiteral(
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v02_05_00\">"
      "<evtIrrfBenef Id=\"ID1\"><ideEvento><nrRecArqBase>1.1.01</nrRecArqBase><indApuracao>2</indApuracao>"
      "<perApur>2019</perApur></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
      "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><infoDep><vrDedDep>379.18</vrDedDep></infoDep>"
      "<infoIrrf><codCateg>101</codCateg><indResBr>S</indResBr>"
      "<basesIrrf><tpValor>11</tpValor><valor>5000.00</valor></basesIrrf>"
      "<basesIrrf><tpValor>12</tpValor><valor>1234567890123.45</valor></basesIrrf>"
      "<irrf><tpCR>056107</tpCR><vrIrrfDesc>505.64</vrIrrfDesc></irrf>"
      "<idePgtoExt><idePais><codPais>105</codPais><indNIF>2</indNIF></idePais>"
      "<endExt><nmCid>Porto</nmCid></endExt></idePgtoExt></infoIrrf>"
      "<dmDev><perRef>2019-01</perRef></dmDev></ideTrabalhador></evtIrrfBenef></eSocial>");
  TS5002 totalizador;
  totalizador.DefineXml(xml);
  const s5002::TEvtIrrfBenef& e = totalizador.EvtIrrfBenef();
  EXPECT_TRUE(e.Lido());
  EXPECT_EQ(e.VersaoDF, TVersaoeSocial::ve02_05_00);
  EXPECT_EQ(e.ideEvento.indApuracao, tpIndApuracao::v2);
  EXPECT_EQ(e.ideTrabalhador.cpfTrab, "12345678909");
  EXPECT_TRUE(e.ideTrabalhador.cpfBenef.isEmpty());
  // The document does carry a dmDev, but this layout does not read it, so the group must be
  // reported as absent.
  EXPECT_FALSE(e.ideTrabalhador.TemDmDev());
  EXPECT_FALSE(e.ideTrabalhador.TemInfoIRComplem());
  EXPECT_EQ(e.infoDep.vrDedDep, Numero("379.18"));
  ASSERT_EQ(e.infoIrrf.Count(), 1);
  // Thirteen integer digits and two decimals must survive the reading unchanged.
  EXPECT_EQ(e.infoIrrf.Item(0).basesIrrf.Item(1).valor, Numero("1234567890123.45"));
  // Kept as text: as a number, 056107 would lose its leading zero.
  EXPECT_EQ(e.infoIrrf.Item(0).irrf.Item(0).tpCR, "056107");
  EXPECT_EQ(e.infoIrrf.Item(0).idePgtoExt.idePais.indNIF, tpIndNIF::v2);
  EXPECT_EQ(e.infoIrrf.Item(0).idePgtoExt.endExt.nmCid, "Porto");
}

// Complements an answer puts inside each payment statement join the one of
// the beneficiary, after it is read under the beneficiary as the layout says.
TEST(TotalizadorS5002, ComplementosDosDmDevSeJuntamAoDoBeneficiario) {
  // replace() changes every occurrence of its marker, so the count of 3 below needs each marker to
  // stand once in the fixture: one dependant from each insertion plus the one already there.
  QString xml = Texto(IrrfBenef12());
  xml.replace("<totApurMen>",
              "<infoIRComplem><ideDep><cpfDep>11111111111</cpfDep></ideDep></infoIRComplem><totApurMen>");
  xml.replace("</infoPgtoExt>", "</infoPgtoExt><infoIRComplem><ideDep><cpfDep>22222222222</cpfDep></ideDep>"
                                "</infoIRComplem>");
  TS5002 totalizador;
  totalizador.DefineXml(xml);
  const s5002::TideTrabalhador4& t = totalizador.EvtIrrfBenef().ideTrabalhador;
  ASSERT_TRUE(t.TemInfoIRComplem());
  // The accessor needs a non-const object. The cast is allowed because totalizador itself is not
  // const; t merely views it through a const reference.
  auto& deps = const_cast<s5002::TideTrabalhador4&>(t).infoIRComplem().ideDep();
  ASSERT_EQ(deps.Count(), 3);
  // Order matters as well as number: the two inserted dependants come first and the one already in
  // the fixture comes last.
  EXPECT_EQ(deps.Item(0).cpfDep, "11111111111");
  EXPECT_EQ(deps.Item(1).cpfDep, "22222222222");
  EXPECT_EQ(deps.Item(2).cpfDep, "98765432100");
}

// The basePerApur elements stand directly under the worker in layout 2.x, yet they are reached
// through infoBaseFGTS. The two infoDpsFGTS groups, one for M1 and one for M2, end up as a single
// group with two workers.
TEST(TotalizadorS5003, Layout2xBasesNoTrabalhadorEDepositosNumSoGrupo) {
  const QString xml = QStringLiteral(
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesFGTS/v02_05_00\"><evtBasesFGTS Id=\"ID2\">"
      "<ideEvento><nrRecArqBase>1.1.02</nrRecArqBase><IndApuracao>1</IndApuracao><perApur>2019-05</perApur></ideEvento>"
      "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>12027112271</nisTrab></ideTrabalhador>"
      "<infoFGTS><dtVenc>2019-06-07</dtVenc>"
      "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>L1</codLotacao>"
      "<infoTrabFGTS><matricula>M1</matricula><codCateg>101</codCateg><dtAdm>2018-02-01</dtAdm>"
      "<basePerApur><tpValor>11</tpValor><remFGTS>1000.00</remFGTS></basePerApur>"
      "<basePerApur><tpValor>12</tpValor><remFGTS>300.00</remFGTS></basePerApur></infoTrabFGTS></ideEstabLot>"
      "<infoDpsFGTS><infoTrabDps><matricula>M1</matricula><dpsPerApur><tpDps>51</tpDps><dpsFGTS>80.00</dpsFGTS>"
      "</dpsPerApur></infoTrabDps></infoDpsFGTS>"
      "<infoDpsFGTS><infoTrabDps><matricula>M2</matricula><dpsPerApur><tpDps>51</tpDps><dpsFGTS>24.00</dpsFGTS>"
      "</dpsPerApur></infoTrabDps></infoDpsFGTS></infoFGTS></evtBasesFGTS></eSocial>");
  TS5003 totalizador;
  totalizador.DefineXml(xml);
  s5003::TEvtBasesFGTS& e = totalizador.EvtBasesFGTS();
  EXPECT_TRUE(e.Lido());
  EXPECT_EQ(e.ideEvento.indApuracao, tpIndApuracao::v1);
  EXPECT_EQ(e.ideTrabalhador.nisTrab, "12027112271");
  // Layout 2.x fills ideEstabLot and leaves ideEstab absent; the fixture used in the next test is
  // read into ideEstab.
  EXPECT_FALSE(e.infoFGTS.TemIdeEstab());
  ASSERT_TRUE(e.infoFGTS.TemIdeEstabLot());
  s5003::TInfoTrabFGTSCollectionItem& trabalhador = e.infoFGTS.ideEstabLot().Item(0).infoTrabFGTS().Item(0);
  EXPECT_EQ(trabalhador.dtAdm, QDate(2018, 2, 1));
  ASSERT_EQ(trabalhador.infoBaseFGTS.basePerApur().Count(), 2);
  // Amounts compare by value: 300.00 in the document equals 300 here.
  EXPECT_EQ(trabalhador.infoBaseFGTS.basePerApur().Item(1).remFGTS, Numero("300"));
  ASSERT_TRUE(e.infoFGTS.TemInfoDpsFGTS());
  ASSERT_EQ(e.infoFGTS.infoDpsFGTS().infoTrabDps().Count(), 2);
  // Item 1 is the worker of the second infoDpsFGTS group; if that group replaced the first one,
  // the count above would be 1.
  EXPECT_EQ(e.infoFGTS.infoDpsFGTS().infoTrabDps().Item(1).dpsPerApur().Item(0).dpsFGTS, Numero("24"));
}

// The lotação's inscription is read only for the kinds that have one; a kind
// that is no number ends the reading.
TEST(TotalizadorS5003, InscricaoDaLotacaoPeloTipo) {
  struct Caso {
    const char* tpLotacao;
    bool lido;
    // The inscription expected after the reading, empty where the kind has none or the reading
    // stopped before it.
    const char* nrInsc;
  };
  // The kind is taken as a number, so "9" without its leading zero still gets its inscription. An
  // empty kind reads on without one, whereas "X1" stops the reading.
  for (const Caso& c : {Caso{"01", true, ""}, Caso{"10", true, ""}, Caso{"", true, ""},
                        Caso{"02", true, "123456789012"}, Caso{"9", true, "123456789012"}, Caso{"X1", false, ""}}) {
    QString xml = Texto(BasesFGTS());
    xml.replace("<tpLotacao>04</tpLotacao>", QStringLiteral("<tpLotacao>%1</tpLotacao>").arg(c.tpLotacao));
    TS5003 totalizador;
    totalizador.DefineXml(xml);
    s5003::TEvtBasesFGTS& e = totalizador.EvtBasesFGTS();
    EXPECT_EQ(e.Lido(), c.lido) << c.tpLotacao;
    // The lotação whose kind was replaced is the second one of the first establishment. It is
    // already in the collection when its kind is read, so Item(1) exists even for "X1".
    s5003::TideLotacaoCOllectionItem& obra = e.infoFGTS.ideEstab().Item(0).ideLotacao().Item(1);
    EXPECT_EQ(obra.nrInsc, c.nrInsc) << c.tpLotacao;
    // The reading stops at that lotação: its workers and what follows are not read.
    EXPECT_EQ(obra.TemInfoTrabFGTS(), c.lido) << c.tpLotacao;
    // A complete reading finds two establishments; one stopped inside the first never reaches the
    // second.
    EXPECT_EQ(e.infoFGTS.ideEstab().Count(), c.lido ? 2 : 1) << c.tpLotacao;
  }
}

// Layout 2.x: the building site is the lotação's own, from its own partial
// contract, never one read for a lotação before it; the FGTS base of casual
// workers is read, the S-1.x amounts are not.
TEST(TotalizadorS5011, Layout2xObraDaPropriaLotacao) {
  const QString xml = QStringLiteral(
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtCS/v02_05_00\"><evtCS Id=\"ID3\">"
      "<ideEvento><indApuracao>1</indApuracao><perApur>2019-05</perApur></ideEvento>"
      "<infoCS><nrRecArqBase>1.1.03</nrRecArqBase><infoContrib><classTrib>99</classTrib></infoContrib>"
      "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
      "<ideLotacao><codLotacao>OBRA</codLotacao><infoEmprParcial><tpInscContrat>1</tpInscContrat>"
      "<cnoObra>111111111111</cnoObra></infoEmprParcial>"
      "<basesRemun><basesCp><vrBcCp00>10.00</vrBcCp00><vrBcCp00VA>7.00</vrBcCp00VA></basesCp></basesRemun>"
      "<basesAvNPort><vrBcFgts>300.00</vrBcFgts><vrDescCP>30.00</vrDescCP></basesAvNPort></ideLotacao>"
      "<ideLotacao><codLotacao>SEDE</codLotacao></ideLotacao></ideEstab></infoCS></evtCS></eSocial>");
  TS5011 totalizador;
  totalizador.DefineXml(xml);
  s5011::TEvtCS& e = totalizador.EvtCS();
  EXPECT_TRUE(e.Lido());
  EXPECT_EQ(e.infoCS.infoContrib.classTrib, "99");
  const s5011::TideLotacaoCollection& lotacoes = e.infoCS.ideEstab.Item(0).ideLotacao;
  ASSERT_EQ(lotacoes.Count(), 2);
  // The site is written inside infoEmprParcial but stored on the lotação; the next check shows
  // that the group's own field stays empty.
  EXPECT_EQ(lotacoes.Item(0).cnoObra, "111111111111");
  EXPECT_TRUE(lotacoes.Item(0).infoEmprParcial.cnoObra.isEmpty());
  // SEDE has no partial contract, so a value here could only have been carried over from OBRA.
  EXPECT_TRUE(lotacoes.Item(1).cnoObra.isEmpty());
  EXPECT_EQ(lotacoes.Item(0).basesRemun.Item(0).basesCp.vrBcCp00, Numero("10"));
  // The document says 7.00, but the field is not read in this layout and stays at zero.
  EXPECT_TRUE(lotacoes.Item(0).basesRemun.Item(0).basesCp.vrBcCp00VA.EhZero());
  EXPECT_EQ(lotacoes.Item(0).basesAvNPort.vrBcFgts, Numero("300"));
  EXPECT_EQ(lotacoes.Item(0).basesAvNPort.vrDescCP, Numero("30"));
}

// The body is the same in the three cases and just the version in the namespace changes: 2.5 takes
// infoCRContrib, S-1.0 takes neither group, and S-1.1 takes infoCRMen.
TEST(TotalizadorS5012, GruposPorLayout) {
  struct Caso {
    const char* versao;
    // Number of infoCRContrib items expected.
    qsizetype contrib;
    bool mensal;
  };
  for (const Caso& c : {Caso{"v02_05_00", 1, false}, Caso{"v_S_01_00_00", 0, false}, Caso{"v_S_01_01_00", 0, true}}) {
    const QString xml =
        QStringLiteral(
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrf/%1\"><evtIrrf Id=\"ID4\">"
            "<ideEvento><perApur>2019-05</perApur></ideEvento><infoIRRF><nrRecArqBase>1.1.04</nrRecArqBase>"
            "<indExistInfo>1</indExistInfo><infoCRContrib><tpCR>056107</tpCR><vrCR>9.99</vrCR></infoCRContrib>"
            "<infoCRMen><CRMen>056107</CRMen><vrCRMen>9.99</vrCRMen></infoCRMen></infoIRRF></evtIrrf></eSocial>")
            .arg(QLatin1String(c.versao));
    TS5012 totalizador;
    totalizador.DefineXml(xml);
    s5012::TEvtIrrf& e = totalizador.EvtIrrf();
    EXPECT_TRUE(e.Lido()) << c.versao;
    EXPECT_EQ(e.infoIRRF.nrRecArqBase, "1.1.04") << c.versao;
    EXPECT_EQ(e.infoIRRF.indExistInfo, 1) << c.versao;
    EXPECT_EQ(e.infoIRRF.infoCRContrib.Count(), c.contrib) << c.versao;
    EXPECT_EQ(e.infoIRRF.TemInfoCRMen(), c.mensal) << c.versao;
    // The document has no infoCRDia, so it is absent whatever the layout.
    EXPECT_FALSE(e.infoIRRF.TemInfoCRDia()) << c.versao;
  }
}

// Layout 2.x: bases and deposits straight under infoFGTS, no apuration
// indicator; from S-1.0 an empty lotação type ends the reading there (S-5003
// reads no inscription instead).
TEST(TotalizadorS5013, Layout2xETipoDeLotacaoVazio) {
  const QString antigo = QStringLiteral(
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtFGTS/v02_05_00\"><evtFGTS Id=\"ID5\">"
      "<ideEvento><indApuracao>2</indApuracao><perApur>2019</perApur></ideEvento>"
      "<infoFGTS><nrRecArqBase>1.1.05</nrRecArqBase><infoBaseFGTS><basePerApur><tpValor>11</tpValor>"
      "<indIncid>9</indIncid><baseFGTS>1234.5678</baseFGTS></basePerApur></infoBaseFGTS>"
      "<infoDpsFGTS><dpsPerApur><tpDps>51</tpDps><vrFGTS>98.7654</vrFGTS></dpsPerApur></infoDpsFGTS>"
      "</infoFGTS></evtFGTS></eSocial>");
  TS5013 totalizador;
  totalizador.DefineXml(antigo);
  s5013::TEvtFGTS& e = totalizador.EvtFGTS();
  EXPECT_TRUE(e.Lido());
  // The document says 2, but the indicator is not read in this layout and the field stays at v1.
  EXPECT_EQ(e.ideEvento.indApuracao, tpIndApuracao::v1);
  EXPECT_FALSE(e.infoFGTS.TemIdeEstab());
  ASSERT_TRUE(e.infoFGTS.TemInfoBaseFGTS());
  const s5013::TBasePerApurCollectionItem& base = e.infoFGTS.infoBaseFGTS().basePerApur().Item(0);
  // Four decimals are kept: 1234.5678 is 12345678 ten-thousandths. Rounding to cents would fail
  // here.
  EXPECT_EQ(base.baseFGTS, Moeda::DeDezMilesimos(12345678));
  // The document says 9; this layout does not read the field, so it stays at 0.
  EXPECT_EQ(base.indIncid, 0);
  EXPECT_EQ(e.infoFGTS.infoDpsFGTS().dpsPerApur().Item(0).vrFGTS, Moeda::DeDezMilesimos(987654));

  QString vazio = Texto(FGTSConsolidado());
  vazio.replace("<tpLotacao>09</tpLotacao>", "<tpLotacao></tpLotacao>");
  TS5013 outro;
  outro.DefineXml(vazio);
  EXPECT_FALSE(outro.EvtFGTS().Lido());
  s5013::TIdeLotacaoCollection& lotacoes = outro.EvtFGTS().infoFGTS.ideEstab().Item(0).ideLotacao();
  // The second lotação joins the collection before its type is read. It therefore exists with its
  // code, while the inscription that would follow the type is empty.
  ASSERT_EQ(lotacoes.Count(), 2);
  EXPECT_EQ(lotacoes.Item(1).codLotacao, "TOMADOR");
  EXPECT_TRUE(lotacoes.Item(1).nrInsc.isEmpty());
}
