#pragma once

// The admission (S-2200) and the start of a worker without a bond (S-2300)
// made from the worker register: the one fill that the row creation of the
// eSocial form and `zevdb esocial-cria` both use.
class TClssCadEmpresa;
class TClssCadFuncionarios;
class TEvtAdmissao;
class TEvtTSVInicio;

// indRetif 1, procEmi 1, verProc "1.0", the employer from the company record,
// the groups from the worker's eSocial data. A worker whose register holds a
// code that is no code of its list is refused with EeSocialException
// ("Código inválido para ..."): read as the list's first value it would send
// another fact.
void PreencheAdmissaoDoTrabalhador(TEvtAdmissao& evento, const TClssCadFuncionarios& funcionario,
                                   const TClssCadEmpresa& empresa);
void PreencheInicioSemVinculoDoTrabalhador(TEvtTSVInicio& evento, const TClssCadFuncionarios& funcionario,
                                           const TClssCadEmpresa& empresa);
