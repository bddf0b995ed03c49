#pragma once

// The INI and XML rows of the contract groups that the worker events with a
// contract read the same way (S-2200, S-2206, S-2300): one table per group.
#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/GruposVinculo.h"

namespace campos_do_contrato {

using namespace campos;

inline const TCampo<TAprend> kAprend[] = {
    {{"indAprend", "1"}, Codigo<&TAprend::indAprend, StrToIndAprend>},
    {{"cnpjEntQual"}, Texto<&TAprend::cnpjEntQual>},
    {{"tpInsc", "1"}, Codigo<&TAprend::tpInsc, StrToTpInsc, TAprend>},
    {{"nrInsc"}, Texto<&TAprend::nrInsc, TAprend>},
    {{"cnpjPrat"}, Texto<&TAprend::cnpjPrat>},
};

inline const TCampo<TInfoContrato> kInfoContrato[] = {
    {{"codCargo"}, Texto<&TInfoContrato::codCargo>},
    {{"codFuncao"}, Texto<&TInfoContrato::codFuncao>},
    {{"codCateg", "0"}, Inteiro<&TInfoContrato::codCateg>},
    {{"codCarreira"}, Texto<&TInfoContrato::codCarreira>},
    {{"dtIngrCarr", "0"}, Data<&TInfoContrato::dtIngrCarr>},
    {{"nmCargo"}, Texto<&TInfoContrato::nmCargo>},
    {{"CBOCargo"}, Texto<&TInfoContrato::CBOCargo>},
    {{"dtIngrCargo", "0"}, Data<&TInfoContrato::dtIngrCargo>},
    {{"nmFuncao"}, Texto<&TInfoContrato::nmFuncao>},
    {{"CBOFuncao"}, Texto<&TInfoContrato::CBOFuncao>},
    {{"acumCargo"}, Codigo<&TInfoContrato::acumCargo, StrToSimNaoFacultativo>},
};

inline const TCampo<TRemuneracao> kRemuneracao[] = {
    {{"vrSalFx"}, Decimal<&TRemuneracao::vrSalFx>},
    {{"undSalFixo"}, Codigo<&TRemuneracao::undSalFixo, StrToUndSalFixo>},
    {{"dscSalVar"}, Texto<&TRemuneracao::dscSalVar>},
};

inline const TCampo<TDuracao> kDuracao[] = {
    {{"tpContr", "1"}, Codigo<&TDuracao::tpContr, StrToTpContr>},
    {{"dtTerm", "0"}, Data<&TDuracao::dtTerm>},
    {{"clauAssec", "S"}, Codigo<&TDuracao::clauAssec, StrToSimNao>},
    {{"objDet"}, Texto<&TDuracao::objDet>},
};

inline const TCampo<TLocalTrabGeral> kLocalTrabGeral[] = {
    {{"tpInsc", "1"}, Codigo<&TLocalTrabGeral::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TLocalTrabGeral::nrInsc>},
    {{"descComp"}, Texto<&TLocalTrabGeral::descComp>},
};

inline const TCampo<TLocalTrabDom> kLocalTrabDom[] = {
    {{"tpLograd"}, Texto<&TLocalTrabDom::tpLograd>},
    {{"dscLograd"}, Texto<&TLocalTrabDom::dscLograd>},
    {{"nrLograd"}, Texto<&TLocalTrabDom::nrLograd>},
    {{"complemento"}, Texto<&TLocalTrabDom::complemento>},
    {{"bairro"}, Texto<&TLocalTrabDom::bairro>},
    {{"cep"}, Texto<&TLocalTrabDom::cep>},
    {{"CodMunic", "0"}, Inteiro<&TLocalTrabDom::codMunic>},
    {{"uf", "SP"}, Texto<&TLocalTrabDom::uf>},
};

inline const TCampo<THorContratual> kHorContratual[] = {
    {{"qtdHrsSem", "0"}, Decimal<&THorContratual::qtdHrsSem>},
    {{"tpJornada", "1"}, Codigo<&THorContratual::tpJornada, StrToTpJornada>},
    {{"dscTpJorn"}, Texto<&THorContratual::dscTpJorn>},
    {{"dscJorn"}, Texto<&THorContratual::dscJorn>},
    {{"tmpParc", "0"}, Codigo<&THorContratual::tmpParc, StrToTmpParc>},
    {{"horNoturno", "S"}, Codigo<&THorContratual::horNoturno, StrToSimNao>},
};

inline const TCampo<THorarioCollectionItem> kHorario[] = {
    {{"dia"}, Codigo<&THorarioCollectionItem::dia, StrToDia>},
    {{"codHorContrat"}, Texto<&THorarioCollectionItem::codHorContrat>},
};

inline const TCampo<TFiliacaoSindicalItem> kFiliacaoSindical[] = {
    {{"cnpjSindTrab"}, Texto<&TFiliacaoSindicalItem::cnpjSindTrab>},
};

inline const TCampo<TAlvaraJudicial> kAlvaraJudicial[] = {
    {{"nrProcJud"}, Texto<&TAlvaraJudicial::nrProcJud>},
};

inline const TCampo<TObservacoesCollectionItem> kObservacoes[] = {
    {{"observacao"}, Texto<&TObservacoesCollectionItem::observacao>},
};

inline const TCampo<TtreiCapCollectionItem> kTreiCap[] = {
    {{"codTreiCap"}, Inteiro<&TtreiCapCollectionItem::codTreiCap>},
};

}  // namespace campos_do_contrato

// From S-1.2 an apprentice hired directly names the qualifying entity
// (indAprend 1 with cnpjEntQual); otherwise the inscription decides.
inline bool AprendInformado(const TFonteDeCampos& f, TVersaoeSocial versao) {
  if (versao < TVersaoeSocial::veS01_02_00) return f.Preenchido("tpInsc");
  const QString indAprend = f.Texto(TChave{"indAprend", "1"}).value_or(QStringLiteral("1"));
  return indAprend == QLatin1String("1") ? f.Preenchido("cnpjEntQual") : f.Preenchido("tpInsc");
}
