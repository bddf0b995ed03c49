#include "esocial/framework/MatrizEventoseSocial.h"

#include <initializer_list>

namespace {

using T = TTipoEvento;
using S = TeSocialSchema;
using V = TVersaoeSocial;

// The event types of each block, in the matrix's order.
//
// S-1.2 carries S-2221 (evtToxic): the government's S-1.2 package has the
// event and its schema, and without the row an S-2221 file under S-1.2 was
// not recognised and loaded nothing. S-1.1 has no such event.
const std::initializer_list<T> kTiposS1_2 = {
    T::teS1000, T::teS1005, T::teS1010, T::teS1020, T::teS1070, T::teS1200, T::teS1202, T::teS1207, T::teS1210,
    T::teS1260, T::teS1270, T::teS1280, T::teS1298, T::teS1299, T::teS2190, T::teS2200, T::teS2205, T::teS2206,
    T::teS2210, T::teS2220, T::teS2221, T::teS2230, T::teS2231, T::teS2240, T::teS2298, T::teS2299, T::teS2300,
    T::teS2306, T::teS2399, T::teS2400, T::teS2405, T::teS2410, T::teS2416, T::teS2418, T::teS2420, T::teS2500,
    T::teS2501, T::teS3000, T::teS3500, T::teS5001, T::teS5002, T::teS5003, T::teS5011, T::teS5013, T::teS8299};

const std::initializer_list<T> kTiposS1_1 = {
    T::teS1000, T::teS1005, T::teS1010, T::teS1020, T::teS1070, T::teS1200, T::teS1202, T::teS1207, T::teS1210,
    T::teS1260, T::teS1270, T::teS1280, T::teS1298, T::teS1299, T::teS2190, T::teS2200, T::teS2205, T::teS2206,
    T::teS2210, T::teS2220, T::teS2230, T::teS2231, T::teS2240, T::teS2298, T::teS2299, T::teS2300, T::teS2306,
    T::teS2399, T::teS2400, T::teS2405, T::teS2410, T::teS2416, T::teS2418, T::teS2420, T::teS2500, T::teS2501,
    T::teS3000, T::teS3500, T::teS5001, T::teS5002, T::teS5003, T::teS5011, T::teS5013, T::teS8299};

const std::initializer_list<T> kTiposS1_0 = {
    T::teS1000, T::teS1005, T::teS1010, T::teS1020, T::teS1070, T::teS1200, T::teS1202, T::teS1207,
    T::teS1210, T::teS1220, T::teS1260, T::teS1270, T::teS1280, T::teS1298, T::teS1299, T::teS2100,
    T::teS2190, T::teS2200, T::teS2205, T::teS2206, T::teS2210, T::teS2220, T::teS2221, T::teS2230,
    T::teS2231, T::teS2240, T::teS2298, T::teS2299, T::teS2300, T::teS2305, T::teS2306, T::teS2399,
    T::teS2400, T::teS2405, T::teS2410, T::teS2416, T::teS2418, T::teS2420, T::teS3000, T::teS4000,
    T::teS4999, T::teS5001, T::teS5002, T::teS5003, T::teS5011, T::teS5013, T::teS8299,
    // Pseudo-types: documents of the services and answers, not events.
    T::teASO, T::teAdesao, T::teCadInicial, T::teConsultaIdentEventos, T::teConsultaLoteEventos,
    T::teDownloadEventos, T::teEnvioLoteEventos, T::teErro, T::teInsApo, T::teRetornoEnvioLoteEventos,
    T::teRetornoEvento, T::teRetornoProcessamentoLote};

const std::initializer_list<T> kTipos2_5 = {T::teS1030, T::teS1035, T::teS1040, T::teS1050, T::teS1060,
                                            T::teS1080, T::teS1207, T::teS1250, T::teS1295, T::teS1300,
                                            T::teS2245, T::teS2250, T::teS2260, T::teS5012};

bool EhPseudoTipo(T tipo) { return tipo >= T::teConsultaIdentEventos && tipo <= T::teASO; }

QString PrimeiraMinuscula(QString nome) {
  if (!nome.isEmpty()) nome[0] = nome.at(0).toLower();
  return nome;
}

// The schema of a pseudo-type's row; they validate against the document of
// the service, or against nothing.
S SchemaDoPseudoTipo(T tipo) {
  switch (tipo) {
    case T::teAdesao: return S::schevtAdesao;
    case T::teCadInicial: return S::schevtCadInicial;
    case T::teConsultaIdentEventos: return S::schConsultaIdentEventos;
    case T::teConsultaLoteEventos: return S::schConsultaLoteEventos;
    case T::teDownloadEventos: return S::schDownloadEventos;
    case T::teEnvioLoteEventos: return S::schEnvioLoteEventos;
    case T::teErro: return S::schErro;
    case T::teInsApo: return S::schevtInsApo;
    case T::teRetornoEnvioLoteEventos: return S::schRetornoEnvioLoteEventos;
    case T::teRetornoEvento: return S::schRetornoEvento;
    case T::teRetornoProcessamentoLote: return S::schRetornoProcessamentoLote;
    default: return S::schNaoIdentificado;
  }
}

TRecMatrixEventoInfo Linha(T tipo, V versao, const QString& rotulo) {
  TRecMatrixEventoInfo linha;
  linha.TipoEvento = tipo;
  linha.Codigo = TipoEventoToStr(tipo);
  linha.Versao = versao;
  linha.RotuloVersao = rotulo;
  // As a rule the element and the schema are named after the schema file.
  linha.Schema = TipoEventoToSchemaeSocial(tipo, versao);
  linha.NomeEvento = PrimeiraMinuscula(SchemaeSocialToStr(linha.Schema));
  linha.NomeSchema = linha.NomeEvento;

  const auto nomes = [&linha](const QString& evento, const QString& schema) {
    linha.NomeEvento = evento;
    linha.NomeSchema = schema;
  };
  // Totalizers are named by their code where a schema name is asked for.
  const auto totalizador = [&](const char* evento, S schema) {
    nomes(QLatin1String(evento), linha.Codigo);
    linha.Schema = schema;
  };
  const bool versao2_5 = versao == V::ve02_05_00;
  switch (tipo) {
    case T::teS1298:
      // The element has an upper-case P; the schema file does not.
      nomes(QStringLiteral("evtReabreEvPer"), QStringLiteral("evtReabreEvPer"));
      break;
    case T::teS1050:
      if (versao2_5) nomes(QStringLiteral("evtTabHorTur"), QStringLiteral("evtTabHorContratual"));
      break;
    case T::teS1080:
      if (versao2_5) nomes(QStringLiteral("evtTabOperPort"), QStringLiteral("evtTabOperPortuario"));
      break;
    case T::teS5001: totalizador("evtBasesTrab", S::schevtBasesTrab); break;
    case T::teS5002: totalizador("evtIrrfBenef", S::schevtIrrfBenef); break;
    case T::teS5003: totalizador("evtBasesFGTS", S::schNaoIdentificado); break;
    case T::teS5011: totalizador("evtCS", S::schevtCS); break;
    case T::teS5012: totalizador("evtIRRF", S::schevtIrrf); break;
    case T::teS5013: totalizador("evtFGTS", S::schNaoIdentificado); break;
    case T::teS8299:
      nomes(QStringLiteral("evtBaixa"), QStringLiteral("evtBaixa"));
      linha.Schema = S::schNaoIdentificado;
      break;
    case T::teS1220:
    case T::teS2100:
    case T::teS2305:
      nomes(linha.Codigo, linha.Codigo);
      linha.Schema = S::schNaoIdentificado;
      break;
    case T::teS4000:
    case T::teS4999:
      nomes(QStringLiteral("NI"), linha.Codigo);
      linha.Schema = S::schNaoIdentificado;
      break;
    default:
      if (EhPseudoTipo(tipo)) {
        const QString nome = QStringLiteral("evt") + IdentificadorDoTipoEvento(tipo).mid(2);
        nomes(nome, nome);
        linha.Schema = SchemaDoPseudoTipo(tipo);
      }
      break;
  }
  return linha;
}

// S-1.0 has types with no published event of their own under it.
QString RotuloS1_0(T tipo) {
  switch (tipo) {
    case T::teS1220:
    case T::teS2100:
    case T::teS2221:
    case T::teS2305:
    case T::teS4000:
    case T::teS4999:
      return QStringLiteral("NI");
    default:
      return EhPseudoTipo(tipo) ? QStringLiteral("NI") : QStringLiteral("vS1_00");
  }
}

std::vector<TRecMatrixEventoInfo> MontaMatriz() {
  std::vector<TRecMatrixEventoInfo> matriz;
  for (T tipo : kTiposS1_2) matriz.push_back(Linha(tipo, V::veS01_02_00, QStringLiteral("vS1_02")));
  for (T tipo : kTiposS1_1) matriz.push_back(Linha(tipo, V::veS01_01_00, QStringLiteral("vS1_01")));
  for (T tipo : kTiposS1_0) matriz.push_back(Linha(tipo, V::veS01_00_00, RotuloS1_0(tipo)));
  for (T tipo : kTipos2_5) matriz.push_back(Linha(tipo, V::ve02_05_00, QStringLiteral("v2_5")));
  return matriz;
}

QString CampoDaChave(const TRecMatrixEventoInfo& linha, int chave) {
  switch (chave) {
    case 0: return IdentificadorDoTipoEvento(linha.TipoEvento);
    case 1: return linha.Codigo;
    case 2: return linha.RotuloVersao;
    case 3: return linha.NomeEvento;
    case 4: return IdentificadorDoSchemaeSocial(linha.Schema);
    case 5:
    case 6: return linha.NomeSchema;
    default: return QString();
  }
}

}  // namespace

const std::vector<TRecMatrixEventoInfo>& MatrizEventoseSocial() {
  static const std::vector<TRecMatrixEventoInfo> matriz = MontaMatriz();
  return matriz;
}

TRecMatrixEventoInfo LocalizaMatrizEvento(int chave, const QString& texto, TVersaoeSocial versao) {
  if (chave >= 0 && chave <= 6) {
    for (const TRecMatrixEventoInfo& linha : MatrizEventoseSocial())
      if (linha.Versao == versao && CampoDaChave(linha, chave) == texto) return linha;
  }
  return TRecMatrixEventoInfo{};
}

QString TipoEventoToNomeEvento(TTipoEvento tipo, TVersaoeSocial versao) {
  return LocalizaMatrizEvento(0, IdentificadorDoTipoEvento(tipo), versao).NomeEvento;
}

namespace {

TTipoEvento TipoDoNomeEvento(bool& ok, const QString& nome, TVersaoeSocial versao) {
  if (nome.isEmpty()) return TTipoEvento::teNaoIdentificado;
  ok = true;
  return LocalizaMatrizEvento(3, nome, versao).TipoEvento;
}

}  // namespace

TTipoEvento TipoEventoDoXml(bool& ok, const QString& xml, TVersaoeSocial versao) {
  ok = false;
  const qsizetype id = xml.lastIndexOf(QLatin1String("Id=\""));
  if (id < 0) return TTipoEvento::teNaoIdentificado;
  const qsizetype abre = xml.lastIndexOf(QLatin1Char('<'), id);
  if (abre < 0) return TTipoEvento::teNaoIdentificado;
  return TipoDoNomeEvento(ok, xml.mid(abre + 1, id - abre - 1).trimmed(), versao);
}

TTipoEvento TipoEventoDoIni(bool& ok, const QString& ini, TVersaoeSocial versao) {
  ok = false;
  const qsizetype abre = ini.indexOf(QLatin1Char('['));
  const qsizetype fecha = ini.indexOf(QLatin1Char(']'));
  if (abre < 0 || fecha <= abre) return TTipoEvento::teNaoIdentificado;
  return TipoDoNomeEvento(ok, ini.mid(abre + 1, fecha - abre - 1).trimmed(), versao);
}
