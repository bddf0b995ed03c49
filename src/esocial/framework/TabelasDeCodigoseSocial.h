#pragma once

// The code lists of the eSocial layout, one constant table per list, shared by
// every enumeration that has the same codes, and the binding of each
// enumeration to its table. Only the converters and the tools read them.
#include <array>

#include "esocial/framework/TabelaDeCodigos.h"
#include "esocial/framework/TiposEventoeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"

namespace CodigoseSocial {

// 7, 8 and 9 are the government's internal environments: answers may carry
// them, this system never sends to them.
inline constexpr std::array<const char*, 5> kCodigosTipoAmbiente{"1", "2", "7", "8", "9"};
inline constexpr std::array<const char*, 9> kCodigosTipoEmissao{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline constexpr std::array<const char*, 2> kCodigos_S_N{"S", "N"};
inline constexpr std::array<const char*, 3> kCodigos_Vazio_S_N{"", "S", "N"};
inline constexpr std::array<const char*, 2> kCodigos_Vazio_S{"", "S"};
inline constexpr std::array<const char*, 2> kCodigos_O_N{"O", "N"};
inline constexpr std::array<const char*, 2> kCodigos_0_1{"0", "1"};
inline constexpr std::array<const char*, 2> kCodigos_1_2{"1", "2"};
inline constexpr std::array<const char*, 3> kCodigos_Vazio_0_1{"", "0", "1"};
inline constexpr std::array<const char*, 3> kCodigos_Vazio_1_2{"", "1", "2"};
inline constexpr std::array<const char*, 3> kCodigos_0_1_2{"0", "1", "2"};
inline constexpr std::array<const char*, 3> kCodigos_1_2_3{"1", "2", "3"};
inline constexpr std::array<const char*, 3> kCodigos_1_5_7{"1", "5", "7"};
inline constexpr std::array<const char*, 3> kCodigos_00_01_99{"00", "01", "99"};
inline constexpr std::array<const char*, 3> kCodigos_inclusao_alteracao_exclusao{"inclusao", "alteracao", "exclusao"};
inline constexpr std::array<const char*, 4> kCodigos_0_1_2_3{"0", "1", "2", "3"};
inline constexpr std::array<const char*, 4> kCodigos_1_2_3_4{"1", "2", "3", "4"};
inline constexpr std::array<const char*, 4> kCodigos_1_2_3_9{"1", "2", "3", "9"};
inline constexpr std::array<const char*, 5> kCodigos_0_1_2_3_Vazio{"0", "1", "2", "3", ""};
inline constexpr std::array<const char*, 5> kCodigos_0_1_2_3_4{"0", "1", "2", "3", "4"};
inline constexpr std::array<const char*, 5> kCodigos_1_2_3_4_5{"1", "2", "3", "4", "5"};
inline constexpr std::array<const char*, 5> kCodigos_2_3_7_8_9{"2", "3", "7", "8", "9"};
inline constexpr std::array<const char*, 6> kCodigos_0_1_2_3_4_9{"0", "1", "2", "3", "4", "9"};
inline constexpr std::array<const char*, 6> kCodigos_1_2_3_4_5_6{"1", "2", "3", "4", "5", "6"};
inline constexpr std::array<const char*, 6> kCodigos_1_2_3_4_5_7{"1", "2", "3", "4", "5", "7"};
inline constexpr std::array<const char*, 6> kCodigos_1_2_3_4_8_9{"1", "2", "3", "4", "8", "9"};
inline constexpr std::array<const char*, 7> kCodigos_1_2_3_4_8_9_22{"1", "2", "3", "4", "8", "9", "22"};
inline constexpr std::array<const char*, 7> kCodigos_1_2_3_4_5_6_7{"1", "2", "3", "4", "5", "6", "7"};
inline constexpr std::array<const char*, 7> kCodigos_1_2_3_4_5_6_9{"1", "2", "3", "4", "5", "6", "9"};
inline constexpr std::array<const char*, 10> kCodigos_A_a_J{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
inline constexpr std::array<const char*, 8> kCodigos_00_11_12_21_31_91_92_93{"00", "11", "12", "21", "31", "91", "92", "93"};
inline constexpr std::array<const char*, 8> kCodigos_0_1_2_3_4_5_6_7{"0", "1", "2", "3", "4", "5", "6", "7"};
inline constexpr std::array<const char*, 8> kCodigos_1_2_3_4_5_6_7_8{"1", "2", "3", "4", "5", "6", "7", "8"};
inline constexpr std::array<const char*, 9> kCodigos_1_2_3_4_5_6_7_9_Vazio{"1", "2", "3", "4", "5", "6", "7", "9", ""};
inline constexpr std::array<const char*, 8> kCodigos_00_11_12_31_32_91_92_99{"00", "11", "12", "31", "32", "91", "92", "99"};
inline constexpr std::array<const char*, 8> kCodigos_01_02_03_04_05_06_07_99{"01", "02", "03", "04", "05", "06", "07", "99"};
inline constexpr std::array<const char*, 9> kCodigos_1_2_3_4_5_6_7_8_9{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline constexpr std::array<const char*, 9> kCodigos_1_2_3_4_5_6_7_8_99{"1", "2", "3", "4", "5", "6", "7", "8", "99"};
inline constexpr std::array<const char*, 9> kCodigos_A_B_C_D_E_AB_AC_AD_AE{"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE"};
inline constexpr std::array<const char*, 12> kCodigosTpProv{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "99"};
inline constexpr std::array<const char*, 12> kCodigosTpDep{"01", "02", "03", "04", "06", "07", "09", "10", "11", "12", "99", ""};
inline constexpr std::array<const char*, 12> kCodigosMotCessBenef{"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"};
inline constexpr std::array<const char*, 13> kCodigosClassTrabEstrang{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "99"};
inline constexpr std::array<const char*, 14> kCodigosIndSusp{"01", "02", "03", "04", "05", "08", "09", "10", "11", "12", "13", "14", "90", "92"};
inline constexpr std::array<const char*, 20> kCodigosClassTrib{"00", "01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "13", "14", "21", "22", "60", "70", "80", "85", "99"};
inline constexpr std::array<const char*, 28> kCodigosCodIncCP{"00", "01", "11", "12", "13", "14", "15", "16", "21", "22", "23", "24", "25", "26", "31", "32", "34", "35", "51", "61", "91", "92", "93", "94", "95", "96", "97", "98"};
inline constexpr std::array<const char*, 36> kCodigosCodMotAfast{"01", "03", "05", "06", "07", "08", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "33", "34", "35", "36", "37", "38", "39", "40"};
inline constexpr std::array<const char*, 83> kCodigosCodIncIRRF{"00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34", "35", "41", "42", "43", "44", "46", "47", "48", "51", "52", "53", "54", "55", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "76", "77", "78", "79", "81", "82", "83", "91", "92", "93", "94", "95", "700", "701", "9011", "9012", "9013", "9014", "9031", "9032", "9033", "9034", "9831", "9832", "9833", "9834", "9041", "9042", "9043", "9046", "9047", "9048", "9051", "9052", "9053", "9054", "9061", "9062", "9063", "9064", "9065", "9066", "9067", "9082", "9083"};

inline constexpr std::array<const char*, 78> kCodigosTipoEvento{
    "S-1000", "S-1005", "S-1010", "S-1020", "S-1030", "S-1035", "S-1040", "S-1050", "S-1060", "S-1070",
    "S-1080", "S-2100", "S-1200", "S-1202", "S-1207", "S-1210", "S-1220", "S-1250", "S-1260", "S-1270",
    "S-1280", "S-1295", "S-1298", "S-1299", "S-1300", "S-2190", "S-2200", "S-2205", "S-2206", "S-2210",
    "S-2220", "S-2230", "S-2240", "S-2245", "S-2250", "S-2260", "S-2298", "S-2299", "S-2300", "S-2305",
    "S-2306", "S-2399", "S-2400", "S-3000", "S-4000", "S-4999", "S-2231", "S-5002", "S-5003", "S-5011",
    "S-5012", "S-5013", "S-2221", "S-2405", "S-2410", "S-5001", "S-2416", "S-2418", "S-2420", "S-2500",
    "S-2501", "S-3500", "S-5501", "S-5503", "S-8299", "S-CONSULTAIDENTEVENTOS", "S-CONSULTALOTEEVENTOS",
    "S-DOWNLOADEVENTOS", "S-ENVIOLOTEEVENTOS", "S-ERRO", "S-RETORNOENVIOLOTEEVENTOS", "S-RETORNOEVENTO",
    "S-RETORNOPROCESSAMENTOLOTE", "S-EVTINSAPO", "S-EVTADESAO", "S-EVTCADINICIAL", "S-EVTASO", ""};
inline constexpr std::array<const char*, 78> kIdentificadoresTipoEvento{
    "teS1000", "teS1005", "teS1010", "teS1020", "teS1030", "teS1035", "teS1040", "teS1050", "teS1060",
    "teS1070", "teS1080", "teS2100", "teS1200", "teS1202", "teS1207", "teS1210", "teS1220", "teS1250",
    "teS1260", "teS1270", "teS1280", "teS1295", "teS1298", "teS1299", "teS1300", "teS2190", "teS2200",
    "teS2205", "teS2206", "teS2210", "teS2220", "teS2230", "teS2240", "teS2245", "teS2250", "teS2260",
    "teS2298", "teS2299", "teS2300", "teS2305", "teS2306", "teS2399", "teS2400", "teS3000", "teS4000",
    "teS4999", "teS2231", "teS5002", "teS5003", "teS5011", "teS5012", "teS5013", "teS2221", "teS2405",
    "teS2410", "teS5001", "teS2416", "teS2418", "teS2420", "teS2500", "teS2501", "teS3500", "teS5501",
    "teS5503", "teS8299", "teConsultaIdentEventos", "teConsultaLoteEventos", "teDownloadEventos",
    "teEnvioLoteEventos", "teErro", "teRetornoEnvioLoteEventos", "teRetornoEvento",
    "teRetornoProcessamentoLote", "teInsApo", "teAdesao", "teCadInicial", "teASO", "teNaoIdentificado"};
inline constexpr std::array<const char*, 69> kNomesSchema{
    "Erro", "ConsultaLoteEventos", "EnvioLoteEventos", "evtAdesao", "evtAdmissao", "evtAdmPrelim",
    "evtAfastTemp", "evtAltCadastral", "evtAltContratual", "evtAqProd", "evtAvPrevio", "evtBasesTrab",
    "evtCdBenefIn", "evtCadInicial", "evtCAT", "evtBenPrRP", "evtComProd", "evtContratAvNP",
    "evtContrSindPatr", "evtConvInterm", "evtCS", "evtDeslig", "evtExclusao", "evtExpRisco", "evtFechaEvPer",
    "evtInfoComplPer", "evtInfoEmpregador", "evtInsApo", "evtIrrf", "evtIrrfBenef", "evtMonit", "evtPgtos",
    "evtReabreEvper", "evtReintegr", "evtRemun", "evtRmnRPPS", "evtTabAmbiente", "evtTabCargo",
    "evtTabCarreira", "evtTabEstab", "evtTabFuncao", "evtTabHorTur", "evtTabLotacao", "evtTabOperPort",
    "evtTabProcesso", "evtTabRubrica", "evtTotConting", "evtTSVAltContr", "evtTSVInicio", "evtTSVTermino",
    "RetornoEnvioLoteEventos", "RetornoEvento", "RetornoProcessamentoLote", "ConsultaIdentEventos",
    "DownloadEventos", "EvtToxic", "EvtTreiCap", "evtCdBenefAlt", "evtCdBenIn", "evtCessao", "evtCdBenAlt",
    "evtReativBen", "evtCdBenTerm", "NaoIdentificado", "evtProcTrab", "evtContProc", "evtInfoIR",
    "evtExcProcTrab", "evtCdBenPrRP"};
inline constexpr std::array<const char*, 6> kTextosVersao{"v02_04_01",    "v02_04_02",    "v02_05_00",
                                                          "v_S_01_00_00", "v_S_01_01_00", "v_S_01_02_00"};
inline constexpr std::array<const char*, 6> kIdentificadoresVersao{"ve02_04_01",  "ve02_04_02",  "ve02_05_00",
                                                                   "veS01_00_00", "veS01_01_00", "veS01_02_00"};
inline constexpr std::array<const char*, 4> kChavesServico{"EnviarLoteEventos", "ConsultarLoteEventos",
                                                           "ConsultarIdentificadoresEventos", "DownloadEventos"};

}  // namespace CodigoseSocial

BRISCA_TABELA_DE_CODIGOS(TTipoEvento, CodigoseSocial::kCodigosTipoEvento, 78);
BRISCA_TABELA_DE_CODIGOS(TVersaoeSocial, CodigoseSocial::kTextosVersao, 6);
BRISCA_TABELA_DE_CODIGOS(TeSocialSchema, CodigoseSocial::kNomesSchema, 69);
BRISCA_TABELA_DE_CODIGOS(TServicoeSocial, CodigoseSocial::kChavesServico, 4);
BRISCA_TABELA_DE_CODIGOS(TTipoAmbiente, CodigoseSocial::kCodigosTipoAmbiente, 5);
BRISCA_TABELA_DE_CODIGOS(TTipoEmissao, CodigoseSocial::kCodigosTipoEmissao, 9);
BRISCA_TABELA_DE_CODIGOS(tpSimNao, CodigoseSocial::kCodigos_S_N, 2);
BRISCA_TABELA_DE_CODIGOS(tpSimNaoFacultativo, CodigoseSocial::kCodigos_Vazio_S_N, 3);
BRISCA_TABELA_DE_CODIGOS(tpSimFacultativo, CodigoseSocial::kCodigos_Vazio_S, 2);
BRISCA_TABELA_DE_CODIGOS(tpNatEstagio, CodigoseSocial::kCodigos_O_N, 2);
BRISCA_TABELA_DE_CODIGOS(tpIndConstr, CodigoseSocial::kCodigos_0_1, 2);
BRISCA_TABELA_DE_CODIGOS(tpIndOptRegEletron, CodigoseSocial::kCodigos_0_1, 2);
BRISCA_TABELA_DE_CODIGOS(tpIndAcordoIsenMulta, CodigoseSocial::kCodigos_0_1, 2);
BRISCA_TABELA_DE_CODIGOS(tpOpcFGTS, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpIndProvim, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpResAso, CodigoseSocial::kCodigos_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpOrdExame, CodigoseSocial::kCodigos_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpIndOpcCP, CodigoseSocial::kCodigos_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpExtDecisao, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpTpInscContrat, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpTpInscProp, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpIndAutoria, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpIndRetif, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpIndApuracao, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpTpProcRRA, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpTpProcRet, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpTpAval, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpTpProf, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpNacProf, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpRepercProc, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpOrigem, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpIndAprend, CodigoseSocial::kCodigos_1_2, 2);
BRISCA_TABELA_DE_CODIGOS(tpIndApurIR, CodigoseSocial::kCodigos_Vazio_0_1, 3);
BRISCA_TABELA_DE_CODIGOS(tpTpPenMorte, CodigoseSocial::kCodigos_Vazio_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpTpRegTrab, CodigoseSocial::kCodigos_0_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpIndSubstPatr, CodigoseSocial::kCodigos_0_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpIndDesFolha, CodigoseSocial::kCodigos_0_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpIndSubstPatrObra, CodigoseSocial::kCodigos_0_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpNatAtividade, CodigoseSocial::kCodigos_0_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpUtilizEPC, CodigoseSocial::kCodigos_0_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpUtilizEPI, CodigoseSocial::kCodigos_0_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpTmpResid, CodigoseSocial::kCodigos_0_1_2, 3);
BRISCA_TABELA_DE_CODIGOS(tpIndAdmissao, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpTpContr, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpTpCat, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpIniciatCAT, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpAliqRat, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpIndMV, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpIndNIF, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpLocalAmb, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpInfOnus, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpInfOnusRemun, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpModTreiCap, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpTpCCP, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpIndReperc, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpTpPrev, CodigoseSocial::kCodigos_1_2_3, 3);
BRISCA_TABELA_DE_CODIGOS(tpIndTpDeducaoSusp, CodigoseSocial::kCodigos_1_5_7, 3);
BRISCA_TABELA_DE_CODIGOS(tpMtvSuspensao, CodigoseSocial::kCodigos_00_01_99, 3);
BRISCA_TABELA_DE_CODIGOS(tpModoLancamento, CodigoseSocial::kCodigos_inclusao_alteracao_exclusao, 3);
BRISCA_TABELA_DE_CODIGOS(tpTpPlanRP, CodigoseSocial::kCodigos_0_1_2_3, 4);
BRISCA_TABELA_DE_CODIGOS(tpTpRegPrev, CodigoseSocial::kCodigos_0_1_2_3_4, 5);
BRISCA_TABELA_DE_CODIGOS(tpTpRegPrevCedido, CodigoseSocial::kCodigos_0_1_2_3, 4);
BRISCA_TABELA_DE_CODIGOS(tpLateralidade, CodigoseSocial::kCodigos_0_1_2_3, 4);
BRISCA_TABELA_DE_CODIGOS(tpIndCoop, CodigoseSocial::kCodigos_0_1_2_3, 4);
BRISCA_TABELA_DE_CODIGOS(tpIndSimples, CodigoseSocial::kCodigos_0_1_2_3, 4);
BRISCA_TABELA_DE_CODIGOS(tpTpCaepf, CodigoseSocial::kCodigos_0_1_2_3, 4);
BRISCA_TABELA_DE_CODIGOS(tpPensAlim, CodigoseSocial::kCodigos_0_1_2_3, 4);
BRISCA_TABELA_DE_CODIGOS(tpIndRemun, CodigoseSocial::kCodigos_0_1_2_3, 4);
BRISCA_TABELA_DE_CODIGOS(tpTpRegJor, CodigoseSocial::kCodigos_1_2_3_4, 4);
BRISCA_TABELA_DE_CODIGOS(tpIndResult, CodigoseSocial::kCodigos_1_2_3_4, 5);
BRISCA_TABELA_DE_CODIGOS(tpTpProc, CodigoseSocial::kCodigos_1_2_3_4, 4);
BRISCA_TABELA_DE_CODIGOS(tpTpTrib, CodigoseSocial::kCodigos_1_2_3_4, 4);
BRISCA_TABELA_DE_CODIGOS(tpGrauExp, CodigoseSocial::kCodigos_1_2_3_4, 4);
BRISCA_TABELA_DE_CODIGOS(tpTpRubr, CodigoseSocial::kCodigos_1_2_3_4, 4);
BRISCA_TABELA_DE_CODIGOS(tpAcumCargo, CodigoseSocial::kCodigos_1_2_3_4, 4);
BRISCA_TABELA_DE_CODIGOS(tpContagemEsp, CodigoseSocial::kCodigos_1_2_3_4, 4);
BRISCA_TABELA_DE_CODIGOS(tpTpAcidTransito, CodigoseSocial::kCodigos_1_2_3_4, 4);
BRISCA_TABELA_DE_CODIGOS(tpMtvAlter, CodigoseSocial::kCodigos_1_2_3_9, 4);
BRISCA_TABELA_DE_CODIGOS(tpTmpParc, CodigoseSocial::kCodigos_0_1_2_3_Vazio, 5);
BRISCA_TABELA_DE_CODIGOS(tpPensaoAlim, CodigoseSocial::kCodigos_0_1_2_3_Vazio, 5);
BRISCA_TABELA_DE_CODIGOS(tpIndCumprParc, CodigoseSocial::kCodigos_0_1_2_3_4, 5);
BRISCA_TABELA_DE_CODIGOS(tpTpPgto, CodigoseSocial::kCodigos_1_2_3_4_5, 5);
BRISCA_TABELA_DE_CODIGOS(tpTpTreiCap, CodigoseSocial::kCodigos_1_2_3_4_5, 5);
BRISCA_TABELA_DE_CODIGOS(tpPercTransf, CodigoseSocial::kCodigos_1_2_3_4_5, 5);
BRISCA_TABELA_DE_CODIGOS(tpIndComerc, CodigoseSocial::kCodigos_2_3_7_8_9, 5);
BRISCA_TABELA_DE_CODIGOS(tpTpExameOcup, CodigoseSocial::kCodigos_0_1_2_3_4_9, 6);
BRISCA_TABELA_DE_CODIGOS(tpIdeOC, CodigoseSocial::kCodigos_0_1_2_3_4_9, 6);
BRISCA_TABELA_DE_CODIGOS(tpTpInsc, CodigoseSocial::kCodigos_1_2_3_4_5_6, 6);
BRISCA_TABELA_DE_CODIGOS(tpIndAquis, CodigoseSocial::kCodigos_1_2_3_4_5_6, 6);
BRISCA_TABELA_DE_CODIGOS(tpIndTpDeducao, CodigoseSocial::kCodigos_1_2_3_4_5_7, 6);
BRISCA_TABELA_DE_CODIGOS(tpTpReint, CodigoseSocial::kCodigos_1_2_3_4_5_6_9, 7);
BRISCA_TABELA_DE_CODIGOS(tpNivEstagio, CodigoseSocial::kCodigos_1_2_3_4_8_9, 6);
BRISCA_TABELA_DE_CODIGOS(tpProcEmi, CodigoseSocial::kCodigos_1_2_3_4_8_9_22, 7);
BRISCA_TABELA_DE_CODIGOS(tpUndSalFixo, CodigoseSocial::kCodigos_1_2_3_4_5_6_7, 7);
BRISCA_TABELA_DE_CODIGOS(tpTpAdmissao, CodigoseSocial::kCodigos_1_2_3_4_5_6_7, 7);
BRISCA_TABELA_DE_CODIGOS(tpTpLocal, CodigoseSocial::kCodigos_1_2_3_4_5_6_9, 7);
BRISCA_TABELA_DE_CODIGOS(tpTpAcConv, CodigoseSocial::kCodigos_A_a_J, 10);
BRISCA_TABELA_DE_CODIGOS(tpCodIncFGTS, CodigoseSocial::kCodigos_00_11_12_21_31_91_92_93, 8);
BRISCA_TABELA_DE_CODIGOS(tpCondIng, CodigoseSocial::kCodigos_0_1_2_3_4_5_6_7, 8);
BRISCA_TABELA_DE_CODIGOS(tpDia, CodigoseSocial::kCodigos_1_2_3_4_5_6_7_8, 8);
BRISCA_TABELA_DE_CODIGOS(tpTpJornada, CodigoseSocial::kCodigos_1_2_3_4_5_6_7_9_Vazio, 9);
BRISCA_TABELA_DE_CODIGOS(tpCodIncCPRP, CodigoseSocial::kCodigos_00_11_12_31_32_91_92_99, 8);
BRISCA_TABELA_DE_CODIGOS(tpRelDep, CodigoseSocial::kCodigos_01_02_03_04_05_06_07_99, 8);
BRISCA_TABELA_DE_CODIGOS(tpTpContrProcTrab, CodigoseSocial::kCodigos_1_2_3_4_5_6_7_8_9, 9);
BRISCA_TABELA_DE_CODIGOS(tpIndMatProc, CodigoseSocial::kCodigos_1_2_3_4_5_6_7_8_99, 9);
BRISCA_TABELA_DE_CODIGOS(tpCategoriaCnh, CodigoseSocial::kCodigos_A_B_C_D_E_AB_AC_AD_AE, 9);
BRISCA_TABELA_DE_CODIGOS(tpTpProv, CodigoseSocial::kCodigosTpProv, 12);
BRISCA_TABELA_DE_CODIGOS(tpTpDep, CodigoseSocial::kCodigosTpDep, 12);
BRISCA_TABELA_DE_CODIGOS(tpMotCessBenef, CodigoseSocial::kCodigosMotCessBenef, 12);
BRISCA_TABELA_DE_CODIGOS(tpClassTrabEstrang, CodigoseSocial::kCodigosClassTrabEstrang, 13);
BRISCA_TABELA_DE_CODIGOS(tpIndSusp, CodigoseSocial::kCodigosIndSusp, 14);
BRISCA_TABELA_DE_CODIGOS(tpClassTrib, CodigoseSocial::kCodigosClassTrib, 20);
BRISCA_TABELA_DE_CODIGOS(tpCodIncCP, CodigoseSocial::kCodigosCodIncCP, 28);
BRISCA_TABELA_DE_CODIGOS(tpCodMotAfast, CodigoseSocial::kCodigosCodMotAfast, 36);
BRISCA_TABELA_DE_CODIGOS(tpCodIncIRRF, CodigoseSocial::kCodigosCodIncIRRF, 83);
