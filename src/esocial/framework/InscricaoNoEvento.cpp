#include "esocial/framework/InscricaoNoEvento.h"

#include "esocial/dfe/TextosDFe.h"

namespace {

bool OrgaoPublicoFederal(TEmpregador tipo) {
  return tipo == TEmpregador::teOrgaoPublicoExecutivoFederal || tipo == TEmpregador::teOrgaoPublicoLegislativoFederal ||
         tipo == TEmpregador::teOrgaoPublicoJudiciarioFederal || tipo == TEmpregador::teOrgaoPublicoAutonomoFederal;
}

}  // namespace

QString NrInscDoEmpregador(tpTpInsc tpInsc, const QString& inscricao, TEmpregador tipo) {
  // "12.345.678/0001-95" is the root 12345678: the digits decide, not the text.
  const QString digitos = dfe::SomenteDigitos(inscricao);
  if (tpInsc == tpTpInsc::v1 && !OrgaoPublicoFederal(tipo)) return digitos.left(8);
  return digitos;
}

tpTpInsc TpInscPelosDigitos(const QString& inscricao) {
  return dfe::SomenteDigitos(inscricao).size() == 11 ? tpTpInsc::v2 : tpTpInsc::v1;
}

QString InscricaoDoId(tpTpInsc tpInsc, const QString& inscricao, TEmpregador tipo) {
  return TpInscToStr(tpInsc) + (NrInscDoEmpregador(tpInsc, inscricao, tipo) + QString(14, QLatin1Char('0'))).left(14);
}
