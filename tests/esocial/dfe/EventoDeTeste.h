#pragma once

#include <QByteArray>

// An S-3000 of layout S-1.2, valid against evtExclusao once signed, with a
// non-ASCII letter in verProc: "São" travels as the bytes C3 A3.
inline QByteArray ExclusaoDeTeste() {
  return QByteArrayLiteral(
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtExclusao/v_S_01_02_00\">"
      "<evtExclusao Id=\"ID1123456780000002026121412000000001\">"
      "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Brisca S\xC3\xA3o 8.0</verProc></ideEvento>"
      "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
      "<infoExclusao><tpEvento>S-2200</tpEvento><nrRecEvt>1.1.1234567890123456789</nrRecEvt>"
      "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador></infoExclusao>"
      "</evtExclusao></eSocial>");
}
