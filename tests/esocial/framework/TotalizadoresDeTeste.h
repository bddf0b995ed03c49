/*
 * Builds small eSocial XML documents in memory, with fixed values that a test can compare with
 * what a reader extracts. Each builder joins its own groups with the shared employer block and
 * hands them to one wrapper, which adds the namespace, the root element and the Id. Nothing is
 * cached or modified between calls: each call returns a fresh QByteArray, so a test may alter its
 * copy freely. The groups mix complete and sparse siblings, and amounts mostly differ, so that a
 * value taken from the wrong element shows up. Changing a figure or removing an element here
 * therefore changes what the tests can tell apart.
 */
#pragma once

// Totalizer documents written by us from the government's S-1.2 and S-1.1
// schemas (evtBasesTrab, evtIrrfBenef, evtBasesFGTS, evtCS, evtIrrf, evtFGTS,
// evtTribProcTrab, evtFGTSProcTrab), unsigned: the tests sign them with the
// test PKI, as the government signs what it returns.
#include <QByteArray>

// The root name is used three times: in the namespace, in the opening tag and in the closing tag.
// With evtIrrf and v_S_01_02_00 the namespace ends in evtIrrf/v_S_01_02_00, so the same root under
// another version lands in another namespace. The arguments go in as they are, without XML
// escaping, so grupos must already be well-formed markup and id must hold no quotes.
inline QByteArray DocumentoTotalizador(const char* raiz, const char* versao, const char* id, const QByteArray& grupos) {
  // Starting from a QByteArray makes each + a concatenation; two plain character pointers could
  // not be added.
  return QByteArray("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/") + raiz + "/" + versao + "\"><" + raiz +
         " Id=\"" + id + "\">" + grupos + "</" + raiz + "></eSocial>";
}

// The eight digits are the first eight of the establishment numbers 12345678000195 and
// 12345678000276 used below, so employer and establishments agree. Being inline, it is one object
// shared by all the test sources that include this header.
inline const QByteArray kEmpregadorDoTotalizador =
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

// Two establishments, the first with two categories (the first without
// indSimples), two contribution calculations, a reference period with two
// amounts.
inline QByteArray BasesTrab(bool comInfoCp = true) {
  // Not const, because the infoCp block may be appended below. Adjacent literals merge before any
  // + is applied, which is why an operator stands only around the employer block. The second
  // infoComplCont carries codCBO alone, so a reader must cope with the missing natAtividade and
  // qtdDiasTrab and must not carry over the values of the first.
  QByteArray grupos =
      "<ideEvento><nrRecArqBase>1.2.0000000000000000101</nrRecArqBase><indApuracao>1</indApuracao>"
      "<perApur>2024-03</perApur></ideEvento>" +
      kEmpregadorDoTotalizador +
      "<ideTrabalhador><cpfTrab>12345678909</cpfTrab>"
      "<infoCompl><infoComplCont><codCBO>411010</codCBO><natAtividade>1</natAtividade><qtdDiasTrab>20</qtdDiasTrab>"
      "</infoComplCont><infoComplCont><codCBO>252105</codCBO></infoComplCont></infoCompl>"
      "<procJudTrab><nrProcJud>00012345620245020001</nrProcJud><codSusp>1</codSusp></procJudTrab></ideTrabalhador>"
      "<infoCpCalc><tpCR>108201</tpCR><vrCpSeg>120.00</vrCpSeg><vrDescSeg>120.00</vrDescSeg></infoCpCalc>"
      "<infoCpCalc><tpCR>108221</tpCR><vrCpSeg>15.30</vrCpSeg><vrDescSeg>15.30</vrDescSeg></infoCpCalc>";
  // Without this block the document still has its worker and both infoCpCalc groups, which gives a
  // totalizer with calculations but no establishments. With it, type 11 appears as 1000.00, 800.00
  // and 2000.00 in three different categories, so a base attached to the wrong category is
  // noticed. The last category has no matricula and is the only one with ind13 set to 1. The
  // reference period amounts, 10.00 and 35.25, have their own element names and do not belong to
  // the infoBaseCS list.
  if (comInfoCp)
    grupos +=
        "<infoCp><classTrib>01</classTrib>"
        "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>LOT01</codLotacao>"
        "<infoCategIncid><matricula>001.00001-9</matricula><codCateg>101</codCateg>"
        "<infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>1000.00</valor></infoBaseCS>"
        "<infoBaseCS><ind13>0</ind13><tpValor>12</tpValor><valor>1500.50</valor></infoBaseCS>"
        "<calcTerc><tpCR>121802</tpCR><vrCsSegTerc>58.00</vrCsSegTerc><vrDescTerc>58.00</vrDescTerc></calcTerc>"
        "<infoPerRef><perRef>2024-02</perRef>"
        "<detInfoPerRef><ind13>0</ind13><tpVrPerRef>11</tpVrPerRef><vrPerRef>10.00</vrPerRef></detInfoPerRef>"
        "<detInfoPerRef><ind13>0</ind13><tpVrPerRef>12</tpVrPerRef><vrPerRef>35.25</vrPerRef></detInfoPerRef>"
        "</infoPerRef></infoCategIncid>"
        "<infoCategIncid><matricula>001.00002-7</matricula><codCateg>101</codCateg><indSimples>1</indSimples>"
        "<infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>800.00</valor></infoBaseCS></infoCategIncid>"
        "</ideEstabLot>"
        "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000276</nrInsc><codLotacao>LOT02</codLotacao>"
        "<infoCategIncid><codCateg>701</codCateg>"
        "<infoBaseCS><ind13>1</ind13><tpValor>11</tpValor><valor>2000.00</valor></infoBaseCS></infoCategIncid>"
        "</ideEstabLot></infoCp>";
  return DocumentoTotalizador("evtBasesTrab", "v_S_01_02_00", "ID1123456780000002024040509080700001", grupos);
}

// S-1.2: two payment statements, the first with lawsuit data on its second
// income and cumulative income, the second paid abroad; the complement under
// the beneficiary, as the layout puts it.
inline QByteArray IrrfBenef12(const char* versao = "v_S_01_02_00") {
  // infoIRComplem is a sibling of the two dmDev groups, so it belongs to the beneficiary and to
  // neither statement. One CPF, 98765432100, recurs in ideDep, dedDepen, benefPen and infoDepSau,
  // and is what ties the deduction, the suspended pension and the health plan share to the same
  // dependant. The first statement has the monthly total and infoRRA but no foreign payment, the
  // second the reverse, so fields left over from the first would be visible in the second. The
  // 12.5 months need a fractional type; an integer would lose the half.
  const QByteArray grupos =
      "<ideEvento><nrRecArqBase>1.2.0000000000000000102</nrRecArqBase><perApur>2024-03</perApur></ideEvento>" +
      kEmpregadorDoTotalizador +
      "<ideTrabalhador><cpfBenef>12345678909</cpfBenef>"
      "<dmDev><perRef>2024-03</perRef><ideDmDev>FOLHA-03</ideDmDev><tpPgto>1</tpPgto><dtPgto>2024-04-05</dtPgto>"
      "<codCateg>101</codCateg>"
      "<infoIR><tpInfoIR>11</tpInfoIR><valor>3000.00</valor></infoIR>"
      "<infoIR><tpInfoIR>31</tpInfoIR><valor>150.00</valor>"
      "<infoProcJudRub><nrProc>00012345620245020001</nrProc><ufVara>SP</ufVara><codMunic>3550308</codMunic>"
      "<idVara>12</idVara></infoProcJudRub></infoIR>"
      "<totApurMen><CRMen>056107</CRMen><vlrCRMen>200.00</vlrCRMen></totApurMen>"
      "<infoRRA><tpProcRRA>1</tpProcRRA><nrProcRRA>00012345620245020001</nrProcRRA><descRRA>Acordo de horas</descRRA>"
      "<qtdMesesRRA>12.5</qtdMesesRRA><despProcJud><vlrDespCustas>100.00</vlrDespCustas>"
      "<vlrDespAdvogados>500.00</vlrDespAdvogados></despProcJud>"
      "<ideAdv><tpInsc>2</tpInsc><nrInsc>98765432100</nrInsc><vlrAdv>500.00</vlrAdv></ideAdv></infoRRA></dmDev>"
      "<dmDev><perRef>2024-03</perRef><ideDmDev>EXT-03</ideDmDev><tpPgto>1</tpPgto><dtPgto>2024-04-05</dtPgto>"
      "<codCateg>101</codCateg><infoIR><tpInfoIR>11</tpInfoIR><valor>800.00</valor></infoIR>"
      "<infoPgtoExt><paisResidExt>607</paisResidExt><indNIF>1</indNIF><nifBenef>PT123456789</nifBenef>"
      "<frmTribut>10</frmTribut><endExt><endDscLograd>Rua Augusta</endDscLograd><endNrLograd>10</endNrLograd>"
      "<endCidade>Lisboa</endCidade><endCodPostal>1100053</endCodPostal></endExt></infoPgtoExt></dmDev>"
      "<infoIRComplem>"
      "<ideDep><cpfDep>98765432100</cpfDep><depIRRF>S</depIRRF><dtNascto>2010-05-06</dtNascto><nome>Maria Teste</nome><tpDep>03</tpDep></ideDep>"
      "<infoIRCR><tpCR>056107</tpCR>"
      "<dedDepen><tpRend>11</tpRend><cpfDep>98765432100</cpfDep><vlrDedDep>189.59</vlrDedDep></dedDepen>"
      "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>00012345620245020001</nrProcRet>"
      "<infoValores><indApuracao>1</indApuracao><vlrNRetido>20.00</vlrNRetido>"
      "<dedSusp><indTpDeducao>5</indTpDeducao><vlrDedSusp>10.00</vlrDedSusp>"
      "<benefPen><cpfDep>98765432100</cpfDep><vlrDepenSusp>10.00</vlrDepenSusp></benefPen></dedSusp>"
      "</infoValores></infoProcRet></infoIRCR>"
      "<planSaude><cnpjOper>11222333000181</cnpjOper><regANS>123456</regANS><vlrSaudeTit>250.00</vlrSaudeTit>"
      "<infoDepSau><cpfDep>98765432100</cpfDep><vlrSaudeDep>120.00</vlrSaudeDep></infoDepSau></planSaude>"
      "</infoIRComplem></ideTrabalhador>";
  // Only the namespace follows versao. Asking for another version gives the same groups under that
  // version's name, not the body that layout would have.
  return DocumentoTotalizador("evtIrrfBenef", versao, "ID1123456780000002024040509080700002", grupos);
}

// S-1.1: the suspended amounts still stand in the monthly and daily totals.
inline QByteArray IrrfBenef11() {
  // Each suspended amount sits beside its total and differs from it: 150.00 with 12.34 for the
  // month, 5.00 with 1.50 for the day. Mixing up the pairs, or netting one against the other,
  // therefore changes a checked figure. Codes such as 056107 and 047301 start with a zero and keep
  // it only if they are handled as text. There is no infoIRComplem, so the complement has to come
  // out absent rather than fail.
  const QByteArray grupos =
      "<ideEvento><nrRecArqBase>1.2.0000000000000000103</nrRecArqBase><perApur>2023-11</perApur></ideEvento>" +
      kEmpregadorDoTotalizador +
      "<ideTrabalhador><cpfBenef>12345678909</cpfBenef>"
      "<dmDev><perRef>2023-11</perRef><ideDmDev>FOLHA-11</ideDmDev><tpPgto>1</tpPgto><dtPgto>2023-12-05</dtPgto>"
      "<codCateg>101</codCateg><infoIR><tpInfoIR>11</tpInfoIR><valor>2500.00</valor></infoIR>"
      "<totApurMen><CRMen>056107</CRMen><vlrCRMen>150.00</vlrCRMen><vlrCRMenSusp>12.34</vlrCRMenSusp></totApurMen>"
      "<totApurDia><perApurDia>10</perApurDia><CRDia>047301</CRDia><vlrCRDia>5.00</vlrCRDia>"
      "<vlrCRDiaSusp>1.50</vlrCRDiaSusp></totApurDia></dmDev></ideTrabalhador>";
  return DocumentoTotalizador("evtIrrfBenef", "v_S_01_01_00", "ID1123456780000002024040509080700003", grupos);
}

// Two establishments: lotações of type 01 (its inscription not read), 04 (a
// building site, read) and 03; a worker with suspended rubrics and earlier
// periods, one with only his lawsuit; the second establishment leaves its
// inscription out, its lotação has one.
inline QByteArray BasesFGTS() {
  // Base and deposit agree at 8 percent: 1500.00 gives 120.00. The earlier period has a base of
  // 50.00 and no deposit, so a missing deposit must be told from a calculated one. The second
  // worker has procCS but no infoBaseFGTS, and the third has only a category, which leaves their
  // base lists empty. In the second ideEstab the first inscription met on the way down is the one
  // inside ideLotacao; a search through all descendants would wrongly give 11222333000181 to the
  // establishment.
  const QByteArray grupos =
      "<ideEvento><nrRecArqBase>1.2.0000000000000000104</nrRecArqBase><indApuracao>1</indApuracao>"
      "<perApur>2024-03</perApur></ideEvento>" +
      kEmpregadorDoTotalizador +
      "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
      "<infoFGTS><dtVenc>2024-04-07</dtVenc><classTrib>01</classTrib>"
      "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
      "<ideLotacao><codLotacao>LOT01</codLotacao><tpLotacao>01</tpLotacao><tpInsc>1</tpInsc>"
      "<nrInsc>12345678000195</nrInsc>"
      "<infoTrabFGTS><matricula>001.00001-9</matricula><codCateg>101</codCateg><tpRegTrab>1</tpRegTrab>"
      "<infoBaseFGTS>"
      "<basePerApur><tpValor>11</tpValor><indIncid>1</indIncid><remFGTS>1500.00</remFGTS><dpsFGTS>120.00</dpsFGTS>"
      "<detRubrSusp><codRubr>1000</codRubr><ideTabRubr>RUBR</ideTabRubr><vrRubr>100.00</vrRubr>"
      "<ideProcessoFGTS><nrProc>12345678901234567890</nrProc></ideProcessoFGTS></detRubrSusp></basePerApur>"
      "<infoBasePerAntE><perRef>2023-11</perRef><tpAcConv>E</tpAcConv>"
      "<basePerAntE><tpValorE>13</tpValorE><indIncidE>1</indIncidE><remFGTSE>50.00</remFGTSE></basePerAntE>"
      "</infoBasePerAntE></infoBaseFGTS></infoTrabFGTS></ideLotacao>"
      "<ideLotacao><codLotacao>OBRA01</codLotacao><tpLotacao>04</tpLotacao><tpInsc>4</tpInsc>"
      "<nrInsc>123456789012</nrInsc>"
      "<infoTrabFGTS><matricula>001.00002-7</matricula><codCateg>101</codCateg>"
      "<procCS><nrProcJud>98765432109876543210</nrProcJud></procCS></infoTrabFGTS></ideLotacao></ideEstab>"
      "<ideEstab><ideLotacao><codLotacao>LOT03</codLotacao><tpLotacao>03</tpLotacao><tpInsc>1</tpInsc>"
      "<nrInsc>11222333000181</nrInsc><infoTrabFGTS><codCateg>721</codCateg></infoTrabFGTS></ideLotacao></ideEstab>"
      "</infoFGTS>";
  return DocumentoTotalizador("evtBasesFGTS", "v_S_01_02_00", "ID1123456780000002024040509080700004", grupos);
}

// S-5011 S-1.2: an establishment with a lotação of casual workers' bases and a
// building site of a partial contract, rural commercialisation; another
// establishment with one lotação, its own fap left out (its reference
// establishment has one).
inline QByteArray ContribuicoesSociais() {
  // Kept apart so that the long run of amounts does not hide the structure below; it is inserted
  // once, in the basesRemun of LOT01. Only vrBcCp00 with 5000.00 and vrBcCp00VA with 100.00 are
  // above zero, so reading a neighbouring field in place of either gives 0.00.
  const QByteArray basesCp =
      "<basesCp><vrBcCp00>5000.00</vrBcCp00><vrBcCp15>0.00</vrBcCp15><vrBcCp20>0.00</vrBcCp20><vrBcCp25>0.00</vrBcCp25>"
      "<vrSuspBcCp00>0.00</vrSuspBcCp00><vrSuspBcCp15>0.00</vrSuspBcCp15><vrSuspBcCp20>0.00</vrSuspBcCp20>"
      "<vrSuspBcCp25>0.00</vrSuspBcCp25><vrBcCp00VA>100.00</vrBcCp00VA><vrDescSest>0.00</vrDescSest>"
      "<vrCalcSest>0.00</vrCalcSest><vrDescSenat>0.00</vrDescSenat><vrCalcSenat>0.00</vrCalcSenat>"
      "<vrSalFam>0.00</vrSalFam><vrSalMat>0.00</vrSalMat></basesCp>";
  // In the first establishment the adjusted rate follows from the others: 2 times 1.0500 is
  // 2.1000. The second has its own aliqRat of 1, while infoEstabRef holds 2 and 1.2000; a lookup
  // that descends into children would report 1.2000 as the establishment's own fap. The three
  // lotações cover different shapes: LOT01 has basesRemun, OBRA01 has infoEmprParcial and
  // basesAvNPort, and LOT03 has none of these. Of the two infoCRContrib at the end, only the
  // second has a suspended amount, so the first must not end up with 10.00.
  const QByteArray grupos =
      "<ideEvento><indApuracao>1</indApuracao><perApur>2024-03</perApur></ideEvento>" + kEmpregadorDoTotalizador +
      "<infoCS><nrRecArqBase>1.2.0000000000000000201</nrRecArqBase><indExistInfo>1</indExistInfo>"
      "<infoCPSeg><vrDescCP>550.00</vrDescCP><vrCpSeg>550.00</vrCpSeg></infoCPSeg>"
      "<infoContrib><classTrib>01</classTrib><infoPJ><indCoop>0</indCoop><indConstr>0</indConstr>"
      "<infoAtConc><fatorMes>85.50</fatorMes><fator13>90.00</fator13></infoAtConc></infoPJ></infoContrib>"
      "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
      "<infoEstab><cnaePrep>4711302</cnaePrep><aliqRat>2</aliqRat><fap>1.0500</fap><aliqRatAjust>2.1000</aliqRatAjust>"
      "</infoEstab>"
      "<ideLotacao><codLotacao>LOT01</codLotacao><fpas>515</fpas><codTercs>0115</codTercs>"
      "<basesRemun><indIncid>1</indIncid><codCateg>101</codCateg>" +
      basesCp +
      "</basesRemun></ideLotacao>"
      "<ideLotacao><codLotacao>OBRA01</codLotacao><fpas>507</fpas><codTercs>0079</codTercs>"
      "<infoEmprParcial><tpInscContrat>1</tpInscContrat><nrInscContrat>11222333000181</nrInscContrat>"
      "<tpInscProp>1</tpInscProp><nrInscProp>11222333000181</nrInscProp><cnoObra>123456789012</cnoObra>"
      "</infoEmprParcial>"
      "<basesAvNPort><vrBcCp00>1000.00</vrBcCp00><vrBcCp15>0.00</vrBcCp15><vrBcCp20>0.00</vrBcCp20>"
      "<vrBcCp25>0.00</vrBcCp25><vrBcCp13>0.00</vrBcCp13><vrDescCP>90.00</vrDescCP></basesAvNPort></ideLotacao>"
      "<basesComerc><indComerc>2</indComerc><vrBcComPR>1000.00</vrBcComPR></basesComerc></ideEstab>"
      "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000276</nrInsc>"
      "<infoEstab><cnaePrep>4711302</cnaePrep><aliqRat>1</aliqRat>"
      "<infoEstabRef><aliqRat>2</aliqRat><fap>1.2000</fap></infoEstabRef></infoEstab>"
      "<ideLotacao><codLotacao>LOT03</codLotacao><fpas>515</fpas><codTercs>0115</codTercs></ideLotacao></ideEstab>"
      "<infoCRContrib><tpCR>108201</tpCR><vrCR>500.00</vrCR></infoCRContrib>"
      "<infoCRContrib><tpCR>108221</tpCR><vrCR>84.15</vrCR><vrCRSusp>10.00</vrCRSusp></infoCRContrib>"
      "</infoCS>";
  return DocumentoTotalizador("evtCS", "v_S_01_02_00", "ID1123456780000002024040509080700011", grupos);
}

// S-5012: by month and by day (S-1.2), or with the suspended amounts (S-1.1).
inline QByteArray IrrfConsolidado(const char* versao = "v_S_01_02_00") {
  // Wrapping versao in a QByteArray compares the characters; == on two plain pointers would
  // compare addresses. The match is exact, so a version other than v_S_01_01_00 gets the S-1.2
  // body under its own namespace.
  const bool s11 = QByteArray(versao) == "v_S_01_01_00";
  // s11 chooses between two things that do not appear together here: the suspended 12.34 inside
  // the first monthly group, or the daily group for day 10. The second monthly group, 35.00, has
  // no suspended amount in either form, so even an S-1.1 reader must accept its absence.
  const QByteArray grupos =
      "<ideEvento><perApur>2024-03</perApur></ideEvento>" + kEmpregadorDoTotalizador +
      "<infoIRRF><nrRecArqBase>1.2.0000000000000000202</nrRecArqBase><indExistInfo>1</indExistInfo>"
      "<infoCRMen><CRMen>056107</CRMen><vrCRMen>1200.00</vrCRMen>" +
      QByteArray(s11 ? "<vrCRMenSusp>12.34</vrCRMenSusp>" : "") +
      "</infoCRMen><infoCRMen><CRMen>058806</CRMen><vrCRMen>35.00</vrCRMen></infoCRMen>" +
      QByteArray(s11 ? ""
                     : "<infoCRDia><perApurDia>10</perApurDia><CRDia>047301</CRDia><vrCRDia>5.00</vrCRDia></infoCRDia>") +
      "</infoIRRF>";
  return DocumentoTotalizador("evtIrrf", versao, "ID1123456780000002024040509080700012", grupos);
}

// S-5013 S-1.2: a lotação of type 01 (its inscription not read) with two
// bases and two earlier periods, one of type 09 (read).
inline QByteArray FGTSConsolidado() {
  // perApur is a bare year here, unlike the year and month in the other documents, so a parser
  // that insists on a month fails on it. Amounts are given for only one of each pair: 3000.00 has
  // 240.00 but 1500.55 has none, and 200.00 has 16.00 but 100.00 has none. In the bases the
  // complete entry comes first, in the earlier periods last, which exposes a value carried forward
  // as well as one filed under the wrong period. The second lotação has no infoBaseFGTS at all.
  const QByteArray grupos =
      "<ideEvento><indApuracao>2</indApuracao><perApur>2024</perApur></ideEvento>" + kEmpregadorDoTotalizador +
      "<infoFGTS><nrRecArqBase>1.2.0000000000000000203</nrRecArqBase><indExistInfo>1</indExistInfo>"
      "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
      "<ideLotacao><codLotacao>LOT01</codLotacao><tpLotacao>01</tpLotacao><tpInsc>1</tpInsc>"
      "<nrInsc>12345678000195</nrInsc><infoBaseFGTS>"
      "<basePerApur><tpValor>11</tpValor><indIncid>1</indIncid><baseFGTS>3000.00</baseFGTS><vrFGTS>240.00</vrFGTS>"
      "</basePerApur>"
      "<basePerApur><tpValor>12</tpValor><indIncid>1</indIncid><baseFGTS>1500.55</baseFGTS></basePerApur>"
      "<infoBasePerAntE><perRef>2023-11</perRef><tpAcConv>E</tpAcConv><basePerAntE><tpValorE>13</tpValorE>"
      "<indIncidE>1</indIncidE><baseFGTSE>100.00</baseFGTSE></basePerAntE></infoBasePerAntE>"
      "<infoBasePerAntE><perRef>2023-12</perRef><tpAcConv>E</tpAcConv><basePerAntE><tpValorE>13</tpValorE>"
      "<indIncidE>1</indIncidE><baseFGTSE>200.00</baseFGTSE><vrFGTSE>16.00</vrFGTSE></basePerAntE>"
      "</infoBasePerAntE></infoBaseFGTS></ideLotacao>"
      "<ideLotacao><codLotacao>TOMADOR</codLotacao><tpLotacao>09</tpLotacao><tpInsc>1</tpInsc>"
      "<nrInsc>11222333000181</nrInsc></ideLotacao></ideEstab></infoFGTS>";
  return DocumentoTotalizador("evtFGTS", "v_S_01_02_00", "ID1123456780000002024040509080700013", grupos);
}

// S-5501: two reference periods with two and one contributions, then the
// income tax.
inline QByteArray TributosDoProcesso() {
  // ideEvento holds only the receipt; the period stands in ideProc, so reading it from the usual
  // place finds nothing. Code 113851 occurs in both reference periods, with 330.00 and 310.00, so
  // contributions have to be kept by period and not by code alone. infoCRIRRF follows the
  // infoTributos groups as their sibling: its 120.00 belongs to the lawsuit and not to 2023-02.
  const QByteArray grupos =
      "<ideEvento><nrRecArqBase>1.2.0000000000000000204</nrRecArqBase></ideEvento>" + kEmpregadorDoTotalizador +
      "<ideProc><nrProcTrab>00012345620245020001</nrProcTrab><perApur>2024-03</perApur>"
      "<infoTributos><perRef>2023-01</perRef>"
      "<infoCRContrib><tpCR>113851</tpCR><vrCR>330.00</vrCR></infoCRContrib>"
      "<infoCRContrib><tpCR>164651</tpCR><vrCR>84.15</vrCR></infoCRContrib></infoTributos>"
      "<infoTributos><perRef>2023-02</perRef><infoCRContrib><tpCR>113851</tpCR><vrCR>310.00</vrCR></infoCRContrib>"
      "</infoTributos>"
      "<infoCRIRRF><tpCR>056152</tpCR><vrCR>120.00</vrCR></infoCRIRRF></ideProc>";
  return DocumentoTotalizador("evtTribProcTrab", "v_S_01_02_00", "ID1123456780000002024040509080700014", grupos);
}

// S-5503: two contracts of three reference periods each; the second states
// no category of its own, its periods do.
inline QByteArray FGTSDoProcesso() {
  // Writes the same three periods for either contract, each with a different set of optional
  // amounts. January has the lawsuit deposit of 80.00, February the Sefip base of 100.00 with its
  // deposit of 8.00, and March only an earlier declared base of 50.00. The category is a parameter
  // because it is repeated inside each period.
  const auto periodos = [](const char* categoria) {
    // The leading QByteArray lets the category, a plain character pointer, be joined to the
    // literals around it.
    return QByteArray("<basePerRef><perRef>2023-01</perRef><codCateg>") + categoria +
           "</codCateg><tpValorProcTrab>71</tpValorProcTrab><remFGTSProcTrab>1000.00</remFGTSProcTrab>"
           "<dpsFGTSProcTrab>80.00</dpsFGTSProcTrab></basePerRef>"
           "<basePerRef><perRef>2023-02</perRef><codCateg>" +
           categoria +
           "</codCateg><tpValorProcTrab>71</tpValorProcTrab><remFGTSProcTrab>1000.00</remFGTSProcTrab>"
           "<remFGTSSefip>100.00</remFGTSSefip><dpsFGTSSefip>8.00</dpsFGTSSefip></basePerRef>"
           "<basePerRef><perRef>2023-03</perRef><codCateg>" +
           categoria +
           "</codCateg><tpValorProcTrab>72</tpValorProcTrab><remFGTSProcTrab>500.00</remFGTSProcTrab>"
           "<remFGTSDecAnt>50.00</remFGTSDecAnt></basePerRef>";
  };
  // In the first contract the total of 88.00 is the 80.00 of January plus the 8.00 of February.
  // The second goes straight from matricula to infoFGTSProcTrab, so its own category must stay
  // unset; a search through its descendants would pick up the 101 of a period instead. Both
  // contracts name the same establishment, so its number alone does not tell their periods apart.
  const QByteArray grupos =
      "<ideEvento><nrRecArqBase>1.2.0000000000000000205</nrRecArqBase><perApur>2024-03</perApur></ideEvento>" +
      kEmpregadorDoTotalizador +
      "<ideProc><origem>1</origem><nrProcTrab>00012345620245020001</nrProcTrab></ideProc>"
      "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
      "<infoTrabFGTS><matricula>001.00001-9</matricula><codCateg>101</codCateg><infoFGTSProcTrab>"
      "<totalFGTS>88.00</totalFGTS><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>" +
      periodos("101") +
      "</ideEstab></infoFGTSProcTrab></infoTrabFGTS>"
      "<infoTrabFGTS><matricula>001.00002-7</matricula><infoFGTSProcTrab><totalFGTS>8.00</totalFGTS>"
      "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>" +
      periodos("101") + "</ideEstab></infoFGTSProcTrab></infoTrabFGTS>";
  return DocumentoTotalizador("evtFGTSProcTrab", "v_S_01_02_00", "ID1123456780000002024040509080700015", grupos);
}
