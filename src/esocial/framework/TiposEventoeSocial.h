#pragma once

#include <QString>

// The names of eSocial events, layouts, schemas and web services. An event
// type has a code ("S-2200") for file names, labels and the tpEvento of the
// exclusion and query events; its XML element depends on the layout version
// and is found in the event matrix (MatrizEventoseSocial.h).
//
// The ordinals are not in code order (teS2100 stands among the table events,
// teS2231 and teS5001 late): every table indexed by event type keeps this order.
enum class TTipoEvento {
  teS1000, teS1005, teS1010, teS1020, teS1030, teS1035, teS1040, teS1050, teS1060, teS1070, teS1080, teS2100,
  teS1200, teS1202, teS1207, teS1210, teS1220, teS1250, teS1260, teS1270, teS1280, teS1295, teS1298, teS1299,
  teS1300, teS2190, teS2200, teS2205, teS2206, teS2210, teS2220, teS2230, teS2240, teS2245, teS2250, teS2260,
  teS2298, teS2299, teS2300, teS2305, teS2306, teS2399, teS2400, teS3000, teS4000, teS4999, teS2231, teS5002,
  teS5003, teS5011, teS5012, teS5013, teS2221, teS2405, teS2410, teS5001, teS2416, teS2418, teS2420, teS2500,
  teS2501, teS3500, teS5501, teS5503, teS8299, teConsultaIdentEventos, teConsultaLoteEventos,
  teDownloadEventos, teEnvioLoteEventos, teErro, teRetornoEnvioLoteEventos, teRetornoEvento,
  teRetornoProcessamentoLote, teInsApo, teAdesao, teCadInicial, teASO, teNaoIdentificado
};

QString TipoEventoToStr(TTipoEvento valor);
// Case-insensitive; the empty text is teNaoIdentificado with ok True; an
// unknown text gives ok False and teS1000.
TTipoEvento StrToTipoEvento(bool& ok, const QString& texto);
// The identifier as written in the code ("teS2200"): the event matrix is
// searched by it and the tools show it.
QString IdentificadorDoTipoEvento(TTipoEvento valor);

// Writers compare layouts by ordinal ("from veS01_00_00 on").
enum class TVersaoeSocial { ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00, veS01_01_00, veS01_02_00 };
// The version part of the event namespaces and of the schema file names
// ("v_S_01_02_00").
QString VersaoeSocialToStr(TVersaoeSocial valor);
// Exact, letter case included; anything else raises dfe::EDFeException.
TVersaoeSocial StrToVersaoeSocial(const QString& texto);
// The document version the component reports (10.2 for S-1.2).
double VersaoeSocialToDbl(TVersaoeSocial valor);
QString IdentificadorDaVersaoeSocial(TVersaoeSocial valor);

// The identifier without "sch" is the base name of the schema file, with its
// letter case ("evtReabreEvper", "EvtToxic").
enum class TeSocialSchema {
  schErro, schConsultaLoteEventos, schEnvioLoteEventos, schevtAdesao, schevtAdmissao, schevtAdmPrelim,
  schevtAfastTemp, schevtAltCadastral, schevtAltContratual, schevtAqProd, schevtAvPrevio, schevtBasesTrab,
  schevtCdBenefIn, schevtCadInicial, schevtCAT, schevtBenPrRP, schevtComProd, schevtContratAvNP,
  schevtContrSindPatr, schevtConvInterm, schevtCS, schevtDeslig, schevtExclusao, schevtExpRisco,
  schevtFechaEvPer, schevtInfoComplPer, schevtInfoEmpregador, schevtInsApo, schevtIrrf, schevtIrrfBenef,
  schevtMonit, schevtPgtos, schevtReabreEvper, schevtReintegr, schevtRemun, schevtRmnRPPS, schevtTabAmbiente,
  schevtTabCargo, schevtTabCarreira, schevtTabEstab, schevtTabFuncao, schevtTabHorTur, schevtTabLotacao,
  schevtTabOperPort, schevtTabProcesso, schevtTabRubrica, schevtTotConting, schevtTSVAltContr,
  schevtTSVInicio, schevtTSVTermino, schRetornoEnvioLoteEventos, schRetornoEvento,
  schRetornoProcessamentoLote, schConsultaIdentEventos, schDownloadEventos, schEvtToxic, schEvtTreiCap,
  schevtCdBenefAlt, schevtCdBenIn, schevtCessao, schevtCdBenAlt, schevtReativBen, schevtCdBenTerm,
  schNaoIdentificado, schevtProcTrab, schevtContProc, schevtInfoIR, schevtExcProcTrab, schevtCdBenPrRP
};
QString SchemaeSocialToStr(TeSocialSchema valor);
QString IdentificadorDoSchemaeSocial(TeSocialSchema valor);
// The schema an event of that type is validated against; schErro for types
// that have no schema of their own (totalizers, pseudo-types, S-2100...).
TeSocialSchema TipoEventoToSchemaeSocial(TTipoEvento tipo, TVersaoeSocial versao);

// The four web services, by the key under which the services list holds each
// address.
enum class TServicoeSocial {
  seEnviarLoteEventos,
  seConsultarLoteEventos,
  seConsultarIdentificadoresEventos,
  seDownloadEventos
};
QString ServicoeSocialToStr(TServicoeSocial valor);
TServicoeSocial StrToServicoeSocial(bool& ok, const QString& texto);
// The schema of the service's request.
TeSocialSchema ServicoToSchemaeSocial(TServicoeSocial valor);

// Worker categories without a registration number: their contract
// identification carries no matricula.
bool CategoriaSemMatricula(int categoria);
