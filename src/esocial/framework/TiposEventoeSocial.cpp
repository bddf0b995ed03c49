/*
 * Translates event types, layout versions, schemas and services between their enumerators, their
 * text codes and their identifiers, and picks the schema for an event or a service request. The
 * text conversions go through the shared code tables, while event and version identifiers and the
 * version numbers are read from arrays by ordinal, so those arrays must keep the order of their
 * enums. The lookups coded here answer a value they do not cover with empty text, 0.0 or schErro
 * instead of raising. No call depends on an earlier one.
 */
#include "esocial/framework/TiposEventoeSocial.h"

#include <algorithm>
#include <array>

#include "esocial/framework/TabelasDeCodigoseSocial.h"

QString TipoEventoToStr(TTipoEvento valor) { return CodigoDoValor(valor); }

// An unknown text yields teS1000, which is also a real event, so the caller must test ok before
// using the result.
TTipoEvento StrToTipoEvento(bool& ok, const QString& texto) { return ValorDoCodigo<TTipoEvento>(ok, texto); }

// The ordinal is the index: teS2200 is the 27th enumerator and reads entry 26. Reordering only the
// enum or only the array would shift the names without any error. The cast to an unsigned type
// turns a negative value into a huge index, so the single comparison covers both ends of the
// range.
QString IdentificadorDoTipoEvento(TTipoEvento valor) {
  const auto i = static_cast<std::size_t>(valor);
  const auto& nomes = CodigoseSocial::kIdentificadoresTipoEvento;
  return i < nomes.size() ? QString::fromLatin1(nomes[i]) : QString();
}

QString VersaoeSocialToStr(TVersaoeSocial valor) { return CodigoDoValor(valor); }

// With no ok parameter, a failure can reach the caller only as an exception, unlike in
// StrToTipoEvento and StrToServicoeSocial.
TVersaoeSocial StrToVersaoeSocial(const QString& texto) { return ValorDoCodigoExato<TVersaoeSocial>(texto); }

// Reads the number by ordinal: veS01_02_00 is 5 and gives 10.2. A new layout needs its number at
// the matching position and a larger array size; if only the size grows, the missing entry is 0.0,
// the same result as for a value out of range.
double VersaoeSocialToDbl(TVersaoeSocial valor) {
  // Literals, not the text: the reported version never depends on the locale.
  static constexpr std::array<double, 6> kNumeros{2.0401, 2.0402, 2.05, 10.0, 10.1, 10.2};
  const auto i = static_cast<std::size_t>(valor);
  return i < kNumeros.size() ? kNumeros[i] : 0.0;
}

QString IdentificadorDaVersaoeSocial(TVersaoeSocial valor) {
  const auto i = static_cast<std::size_t>(valor);
  const auto& nomes = CodigoseSocial::kIdentificadoresVersao;
  return i < nomes.size() ? QString::fromLatin1(nomes[i]) : QString();
}

QString SchemaeSocialToStr(TeSocialSchema valor) { return CodigoDoValor(valor); }

// Derives the identifier from the schema text, so no second array has to be kept in step:
// "EvtToxic" becomes "schEvtToxic". The empty check keeps a value without text from coming out as
// a bare "sch".
QString IdentificadorDoSchemaeSocial(TeSocialSchema valor) {
  const QString nome = SchemaeSocialToStr(valor);
  return nome.isEmpty() ? QString() : QStringLiteral("sch") + nome;
}

// The layout version matters for teS1207 alone; the other types map to one schema whatever versao
// holds. Because of the default, a type added to the enum compiles without a case here and gives
// schErro until it gets one.
TeSocialSchema TipoEventoToSchemaeSocial(TTipoEvento tipo, TVersaoeSocial versao) {
  using S = TeSocialSchema;
  switch (tipo) {
    case TTipoEvento::teS1000: return S::schevtInfoEmpregador;
    case TTipoEvento::teS1005: return S::schevtTabEstab;
    case TTipoEvento::teS1010: return S::schevtTabRubrica;
    case TTipoEvento::teS1020: return S::schevtTabLotacao;
    case TTipoEvento::teS1030: return S::schevtTabCargo;
    case TTipoEvento::teS1035: return S::schevtTabCarreira;
    case TTipoEvento::teS1040: return S::schevtTabFuncao;
    case TTipoEvento::teS1050: return S::schevtTabHorTur;
    case TTipoEvento::teS1060: return S::schevtTabAmbiente;
    case TTipoEvento::teS1070: return S::schevtTabProcesso;
    case TTipoEvento::teS1080: return S::schevtTabOperPort;
    case TTipoEvento::teS1200: return S::schevtRemun;
    case TTipoEvento::teS1202: return S::schevtRmnRPPS;
    // Compares ordinals: ve02_05_00 is 2, below the 3 of veS01_00_00, and gives schevtCdBenPrRP,
    // while veS01_01_00 is 4 and gives schevtBenPrRP. This holds only while the enum lists the
    // layouts from oldest to newest.
    case TTipoEvento::teS1207:
      // The benefits event changed its name with the S-1.x layouts.
      return versao >= TVersaoeSocial::veS01_00_00 ? S::schevtBenPrRP : S::schevtCdBenPrRP;
    case TTipoEvento::teS1210: return S::schevtPgtos;
    case TTipoEvento::teS1220: return S::schevtInfoIR;
    case TTipoEvento::teS1250: return S::schevtAqProd;
    case TTipoEvento::teS1260: return S::schevtComProd;
    case TTipoEvento::teS1270: return S::schevtContratAvNP;
    case TTipoEvento::teS1280: return S::schevtInfoComplPer;
    case TTipoEvento::teS1295: return S::schevtTotConting;
    case TTipoEvento::teS1298: return S::schevtReabreEvper;
    case TTipoEvento::teS1299: return S::schevtFechaEvPer;
    case TTipoEvento::teS1300: return S::schevtContrSindPatr;
    case TTipoEvento::teS2190: return S::schevtAdmPrelim;
    case TTipoEvento::teS2200: return S::schevtAdmissao;
    case TTipoEvento::teS2205: return S::schevtAltCadastral;
    case TTipoEvento::teS2206: return S::schevtAltContratual;
    case TTipoEvento::teS2210: return S::schevtCAT;
    case TTipoEvento::teS2220: return S::schevtMonit;
    // Here and in schEvtTreiCap a capital E follows the prefix. The spelling carries over to the
    // schema file name, so it matters on file systems that distinguish letter case.
    case TTipoEvento::teS2221: return S::schEvtToxic;
    case TTipoEvento::teS2230: return S::schevtAfastTemp;
    case TTipoEvento::teS2231: return S::schevtCessao;
    case TTipoEvento::teS2240: return S::schevtExpRisco;
    case TTipoEvento::teS2245: return S::schEvtTreiCap;
    case TTipoEvento::teS2250: return S::schevtAvPrevio;
    case TTipoEvento::teS2260: return S::schevtConvInterm;
    case TTipoEvento::teS2298: return S::schevtReintegr;
    case TTipoEvento::teS2299: return S::schevtDeslig;
    case TTipoEvento::teS2300: return S::schevtTSVInicio;
    case TTipoEvento::teS2306: return S::schevtTSVAltContr;
    case TTipoEvento::teS2399: return S::schevtTSVTermino;
    case TTipoEvento::teS2400: return S::schevtCdBenefIn;
    case TTipoEvento::teS2405: return S::schevtCdBenefAlt;
    case TTipoEvento::teS2410: return S::schevtCdBenIn;
    case TTipoEvento::teS2416: return S::schevtCdBenAlt;
    case TTipoEvento::teS2418: return S::schevtReativBen;
    case TTipoEvento::teS2420: return S::schevtCdBenTerm;
    case TTipoEvento::teS2500: return S::schevtProcTrab;
    case TTipoEvento::teS2501: return S::schevtContProc;
    case TTipoEvento::teS3000: return S::schevtExclusao;
    case TTipoEvento::teS3500: return S::schevtExcProcTrab;
    // The totalizers such as teS5001 end here, so callers must check for schErro before looking
    // for a schema file.
    default: return S::schErro;
  }
}

QString ServicoeSocialToStr(TServicoeSocial valor) { return CodigoDoValor(valor); }

TServicoeSocial StrToServicoeSocial(bool& ok, const QString& texto) {
  return ValorDoCodigo<TServicoeSocial>(ok, texto);
}

// Without a default, compilers that check enum switches can report a service that has no case. The
// return after the switch answers a number cast to the enum that matches no enumerator.
TeSocialSchema ServicoToSchemaeSocial(TServicoeSocial valor) {
  switch (valor) {
    case TServicoeSocial::seEnviarLoteEventos: return TeSocialSchema::schEnvioLoteEventos;
    case TServicoeSocial::seConsultarLoteEventos: return TeSocialSchema::schConsultaLoteEventos;
    case TServicoeSocial::seConsultarIdentificadoresEventos: return TeSocialSchema::schConsultaIdentEventos;
    case TServicoeSocial::seDownloadEventos: return TeSocialSchema::schDownloadEventos;
  }
  return TeSocialSchema::schErro;
}

// Searches the whole list, so the order of the numbers has no effect: 701 is found and gives true,
// 101 is not and gives false. The array size must match the list: an extra number does not
// compile, and a removed one leaves a trailing 0 that would make category 0 match.
bool CategoriaSemMatricula(int categoria) {
  static constexpr std::array<int, 28> kCategorias{201, 202, 304, 305, 308, 311, 313, 401, 410, 501,
                                                   701, 711, 712, 721, 722, 723, 731, 734, 738, 741,
                                                   751, 761, 771, 781, 901, 902, 903, 904};
  return std::find(kCategorias.begin(), kCategorias.end(), categoria) != kCategorias.end();
}
