#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <functional>

#include "PKIDeTeste.h"
#include "esocial/framework/CodigoVerificado.h"
#include "esocial/framework/ListasDeCodigoseSocial.h"
#include "foundation/Cp1252.h"

namespace {

// One element or attribute of the S-1.2 schemas whose values are enumerated:
// by a named type of tipos.xsd or by a type of its own ("inline").
struct TOcorrencia {
  QString elemento;
  QString tipo;
  QString esquema;  // the file's name without "-v…" ("evtDeslig", "tipos")
  QStringList valores;
};

QString NomeDoEsquema(const QString& arquivo) {
  return QFileInfo(arquivo).completeBaseName().section(QStringLiteral("-v"), 0, 0);
}

// Reads every enumeration of the shipped schemas of one layout.
QList<TOcorrencia> Enumeracoes(const QString& pasta) {
  const QString xs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
  QMap<QString, QStringList> tiposNomeados;
  struct TElemento {
    QString nome;
    QString tipo;
    QString esquema;
    QStringList proprios;
  };
  QList<TElemento> elementos;
  const QStringList arquivos = QDir(pasta).entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name);
  for (const QString& nome : arquivos) {
    if (nome.startsWith(QLatin1String("xmldsig"))) continue;
    QFile arquivo(QDir(pasta).filePath(nome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
    QXmlStreamReader leitor(&arquivo);
    // What each open xs:element, xs:attribute or xs:simpleType collects into: an index of
    // `elementos`, a named type, or nothing.
    struct TAberto {
      QString marca;
      qsizetype elemento = -1;
      QString tipoNomeado;
    };
    QList<TAberto> abertos;
    while (!leitor.atEnd()) {
      const auto token = leitor.readNext();
      if (token == QXmlStreamReader::StartElement && leitor.namespaceUri() == xs) {
        const QString marca = leitor.name().toString();
        TAberto aberto{marca};
        const bool campo = marca == QLatin1String("element") || marca == QLatin1String("attribute");
        if (campo && leitor.attributes().hasAttribute(QStringLiteral("name"))) {
          elementos.append({leitor.attributes().value(QStringLiteral("name")).toString(),
                            leitor.attributes().value(QStringLiteral("type")).toString().section(':', -1),
                            NomeDoEsquema(nome),
                            {}});
          aberto.elemento = elementos.size() - 1;
        } else if (marca == QLatin1String("simpleType") && leitor.attributes().hasAttribute(QStringLiteral("name"))) {
          aberto.tipoNomeado = leitor.attributes().value(QStringLiteral("name")).toString();
        } else if (marca == QLatin1String("enumeration")) {
          const QString valor = leitor.attributes().value(QStringLiteral("value")).toString();
          for (auto i = abertos.size() - 1; i >= 0; --i) {
            if (!abertos.at(i).tipoNomeado.isEmpty()) {
              tiposNomeados[abertos.at(i).tipoNomeado] << valor;
              break;
            }
            if (abertos.at(i).elemento >= 0) {
              elementos[abertos.at(i).elemento].proprios << valor;
              break;
            }
          }
        }
        abertos.append(aberto);
      } else if (token == QXmlStreamReader::EndElement && leitor.namespaceUri() == xs) {
        abertos.removeLast();
      }
    }
    EXPECT_FALSE(leitor.hasError()) << nome.toStdString() << ": " << leitor.errorString().toStdString();
  }
  QList<TOcorrencia> ocorrencias;
  for (const TElemento& e : elementos) {
    if (!e.proprios.isEmpty())
      ocorrencias.append({e.nome, QStringLiteral("inline"), e.esquema, e.proprios});
    else if (!tiposNomeados.value(e.tipo).isEmpty())
      ocorrencias.append({e.nome, e.tipo, e.esquema, tiposNomeados.value(e.tipo)});
  }
  return ocorrencias;
}

// Which list writes an enumerated element: "*" stands for any element, the
// qualifier (when given) is the type's name, "inline" or the schema's name.
// No list: the field is written as text or a number of its own (codes of the
// government's tables, values of the totalizers that are only read).
struct TCampo {
  const char* lista;
  const char* elemento;
  const char* qualificador;
};

const TCampo kCampos[] = {
    {"tpSimNao", "*", "TS_sim_nao"},
    {"tpSimNaoFacultativo", "*", "TS_sim_nao"},
    {"tpSimNao", "cadIni", "inline"},
    {"tpSimNao", "indPorte", ""},
    {"tpSimFacultativo", "*", "TS_sim"},
    {"tpSimNaoFacultativo", "indExcApur1250", ""},
    {"tpSimNaoFacultativo", "naoValid", ""},
    {"tpSimNaoFacultativo", "transDCTFWeb", ""},
    {"tpSimNaoFacultativo", "indTribFolhaPisCofins", ""},
    {"TTipoAmbiente", "tpAmb", ""},
    {"tpProcEmi", "procEmi", ""},
    {"tpIndRetif", "indRetif", ""},
    {"tpIndApuracao", "indApuracao", ""},
    {"tpIndApurIR", "indApurIR", ""},
    {"tpTpInsc", "tpInsc", ""},
    {"tpTpInscContrat", "tpInscContrat", ""},
    {"tpTpInscProp", "tpInscProp", ""},
    {"tpTpInsc", "tpInscTrab", ""},
    {"tpNatEstagio", "natEstagio", ""},
    {"tpNivEstagio", "nivEstagio", ""},
    {"tpIndAprend", "indAprend", ""},
    {"tpIndConstr", "indConstr", ""},
    {"tpIndOptRegEletron", "indOptRegEletron", ""},
    {"tpIndAcordoIsenMulta", "indAcordoIsenMulta", ""},
    {"tpIndOpcCP", "indOpcCP", ""},
    {"tpIndDesFolha", "indDesFolha", ""},
    {"tpIndCoop", "indCoop", ""},
    {"tpIndSubstPatr", "indSubstPatr", ""},
    {"tpIndSubstPatrObra", "indSubstPatrObra", ""},
    {"tpTpCaepf", "tpCaepf", ""},
    {"tpAliqRat", "aliqRat", ""},
    {"tpPercTransf", "percTransf", ""},
    {"tpIndComerc", "indComerc", ""},
    {"tpIndAquis", "indAquis", ""},
    {"tpIndSimples", "indSimples", ""},
    {"tpIndMV", "indMV", ""},
    {"tpIndNIF", "indNIF", ""},
    {"tpTpProc", "tpProc", ""},
    {"tpTpProcRet", "tpProcRet", ""},
    {"tpTpProcRRA", "tpProcRRA", ""},
    {"tpIndAutoria", "indAutoria", ""},
    {"tpIndMatProc", "indMatProc", ""},
    {"tpIndSusp", "indSusp", ""},
    {"tpExtDecisao", "extDecisao", ""},
    {"tpTpRubr", "tpRubr", ""},
    {"tpCodIncCP", "codIncCP", ""},
    {"tpCodIncCPRP", "codIncCPRP", ""},
    {"tpCodIncFGTS", "codIncFGTS", ""},
    {"tpTpTrib", "tpTrib", ""},
    {"tpTpRegTrab", "tpRegTrab", ""},
    {"tpTpRegPrev", "tpRegPrev", "TS_tpRegPrev"},
    {"tpTpRegPrevCedido", "tpRegPrev", "TS_tpRegPrev_1_2_3"},
    {"tpTpPlanRP", "tpPlanRP", ""},
    {"tpTpPenMorte", "tpPenMorte", ""},
    {"tpCondIng", "condIng", ""},
    {"tpTmpResid", "tmpResid", ""},
    {"tpIndAdmissao", "indAdmissao", ""},
    {"tpTpAdmissao", "tpAdmissao", ""},
    {"tpTpRegJor", "tpRegJor", ""},
    {"tpNatAtividade", "natAtividade", ""},
    {"tpUndSalFixo", "undSalFixo", ""},
    {"tpTpContr", "tpContr", "TS_tpContr"},
    {"tpTpContrProcTrab", "tpContr", "inline"},
    {"tpTmpParc", "tmpParc", ""},
    {"tpPensAlim", "pensAlim", ""},
    {"tpPensaoAlim", "pensAlim", ""},
    {"tpTpJornada", "tpJornada", ""},
    {"tpTpProv", "tpProv", ""},
    {"tpGrauExp", "grauExp", ""},
    {"tpTpAcConv", "tpAcConv", ""},
    {"tpIndRemun", "indRemun", ""},
    {"tpTpReint", "tpReint", ""},
    {"tpInfOnus", "infOnus", ""},
    {"tpInfOnusRemun", "infOnusRemun", ""},
    {"tpTpAcidTransito", "tpAcidTransito", ""},
    {"tpIniciatCAT", "iniciatCAT", ""},
    {"tpTpCat", "tpCat", ""},
    {"tpLateralidade", "lateralidade", ""},
    {"tpTpLocal", "tpLocal", ""},
    {"tpIdeOC", "ideOC", ""},
    {"tpResAso", "resAso", ""},
    {"tpOrdExame", "ordExame", ""},
    {"tpIndResult", "indResult", ""},
    {"tpTpExameOcup", "tpExameOcup", ""},
    {"tpLocalAmb", "localAmb", ""},
    {"tpTpAval", "tpAval", ""},
    {"tpUtilizEPC", "utilizEPC", ""},
    {"tpUtilizEPI", "utilizEPI", ""},
    {"tpTpCCP", "tpCCP", ""},
    {"tpIndReperc", "indReperc", ""},
    {"tpOrigem", "origem", ""},
    {"tpMtvSuspensao", "mtvSuspensao", ""},
    {"tpTpPgto", "tpPgto", ""},
    {"tpTpPrev", "tpPrev", ""},
    {"tpIndTpDeducao", "indTpDeducao", "TS_indTpDeducao"},
    {"tpIndTpDeducaoSusp", "indTpDeducao", "inline"},
    // Written as the text or number they hold.
    {"", "hipLeg", ""},
    {"", "origRetif", ""},
    {"", "tpAcid", ""},
    {"", "indSitBenef", ""},
    {"", "mtvDesligTSV", ""},
    {"", "grauInstr", ""},
    {"", "sexo", ""},
    {"", "sexoDep", ""},
    {"", "uf", ""},
    {"", "ufCRM", ""},
    {"", "ufOC", ""},
    {"", "ufVara", ""},
    {"", "unMed", ""},
    {"", "indGuia", ""},
    // Read from the totalizers and the answers only.
    {"", "tpCR", ""},
    {"", "CRDia", ""},
    {"", "CRMen", ""},
    {"", "tpInfoIR", ""},
    {"", "tpValor", ""},
    {"", "tpValorE", ""},
    {"", "tpValorProcTrab", ""},
    {"", "tpVrPerRef", ""},
    {"", "tpRend", ""},
    {"", "ind13", ""},
    {"", "indIncid", ""},
    {"", "indIncidE", ""},
    {"", "indExistInfo", ""},
    {"", "indOrgReemb", ""},
};

// Codes S-1.2 refuses that the lists keep for the layouts before it (2.x and
// S-1.0/S-1.1): an event of those layouts still carries them, and the schema
// validation refuses an S-1.2 event that does.
const QMap<QString, QStringList>& CodigosDeLeiautesAnteriores() {
  static const QMap<QString, QStringList> codigos = {
      {"tpCodIncCP", {"23", "24", "61"}},
      {"tpCodIncCPRP", {"99"}},
      {"tpTpTrib", {"3", "4"}},
      {"tpIndMatProc", {"2", "3", "4", "5", "6", "8", "99"}},
      {"tpLocalAmb", {"3"}},
      {"tpTpAcidTransito", {"4"}},
      {"tpTpJornada", {"1"}},
      {"tpTpProv", {"4"}},
      // "0" of the 2.x layouts, where these fields had it.
      {"tpTpRegTrab", {"0"}},
      {"tpTpRegPrev", {"0"}},
      {"tpTpRegPrevCedido", {"0"}},
      {"tpIndSubstPatr", {"0"}},
      {"tpNatAtividade", {"0"}},
      {"tpTmpResid", {"0"}},
      {"tpCondIng", {"0"}},
      {"tpIndSimples", {"0"}},
      {"tpIndRemun", {"0"}},
      {"tpIdeOC", {"0"}},
      {"tpMtvSuspensao", {"00"}},
  };
  return codigos;
}

bool Casa(const TCampo& campo, const TOcorrencia& o) {
  if (QLatin1String(campo.elemento) != QLatin1String("*") && o.elemento != QLatin1String(campo.elemento)) return false;
  const QLatin1String qualificador(campo.qualificador);
  return qualificador.isEmpty() || o.tipo == qualificador || o.esquema == qualificador;
}

QStringList CodigosDaLista(const TListaDeCodigos& lista) {
  QStringList codigos;
  for (int i = 0; i < lista.Quantidade; ++i) codigos << lista.Codigo(i);
  return codigos;
}

// The S-1.2 schemas and the lists agree both ways: every value a schema allows
// decodes, through the list that writes its field, to itself; every code of
// such a list is one the schemas allow or one kept for an older layout; and
// every enumerated element of the schemas is in the table above, so a new one
// cannot pass unseen.
TEST(CodigosDoLeiaute, ListasEEsquemasS12ConcordamNosDoisSentidos) {
  const QList<TOcorrencia> ocorrencias = Enumeracoes(PastaDosEsquemas(QStringLiteral("v_S_01_02_00")));
  ASSERT_GT(ocorrencias.size(), 100);
  QMap<QString, QSet<QString>> doEsquema;
  for (const TOcorrencia& o : ocorrencias) {
    const QString onde = o.elemento + " (" + o.tipo + ", " + o.esquema + ")";
    bool casou = false;
    for (const TCampo& campo : kCampos) {
      if (!Casa(campo, o)) continue;
      casou = true;
      if (QLatin1String(campo.lista).isEmpty()) continue;
      const TListaDeCodigos* lista = ListaDeCodigoseSocial(QString::fromLatin1(campo.lista));
      ASSERT_NE(lista, nullptr) << campo.lista;
      for (const QString& valor : o.valores) {
        doEsquema[campo.lista] << valor;
        if (lista->Valor) {
          bool ok = true;
          const int ordinal = lista->Valor(ok, valor);
          EXPECT_TRUE(ok && lista->Codigo(ordinal) == valor)
              << campo.lista << " não decodifica " << valor.toStdString() << " de " << onde.toStdString();
        } else {
          EXPECT_TRUE(CodigosDaLista(*lista).contains(valor))
              << campo.lista << " não tem " << valor.toStdString() << " de " << onde.toStdString();
        }
      }
    }
    EXPECT_TRUE(casou) << "enumeração sem lista na tabela: " << onde.toStdString();
  }

  for (auto lista = doEsquema.cbegin(); lista != doEsquema.cend(); ++lista) {
    const QStringList anteriores = CodigosDeLeiautesAnteriores().value(lista.key());
    const QStringList codigos = CodigosDaLista(*ListaDeCodigoseSocial(lista.key()));
    for (const QString& codigo : codigos) {
      if (codigo.isEmpty()) continue;  // "not informed": no element is written
      EXPECT_TRUE(lista.value().contains(codigo) || anteriores.contains(codigo))
          << lista.key().toStdString() << " tem " << codigo.toStdString() << ", que nenhum esquema S-1.2 aceita";
    }
    for (const QString& codigo : anteriores) {
      EXPECT_TRUE(codigos.contains(codigo)) << lista.key().toStdString() << " perdeu " << codigo.toStdString();
      EXPECT_FALSE(lista.value().contains(codigo))
          << lista.key().toStdString() << ": " << codigo.toStdString() << " é aceito em S-1.2";
    }
  }
}

// The leave reasons a user picks from the shipped table are the ones the
// events can write, and the other way round.
TEST(CodigosDoLeiaute, Tabela18EMotivosDeAfastamentoConcordam) {
  QFile arquivo(QStringLiteral(BRISCA_TABELAS_DE_CODIGOS "/Tabela 18 - Motivos de Afastamento.TXT"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  QStringList daTabela;
  for (const QString& linha : DeCp1252(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    daTabela << linha.section('|', 0, 0);
  ASSERT_GE(daTabela.size(), 36);
  for (const QString& codigo : daTabela) {
    bool ok = false;
    EXPECT_EQ(CodMotAfastToStr(StrToCodMotAfast(ok, codigo)), codigo);
    EXPECT_TRUE(ok) << codigo.toStdString();
  }
  const TListaDeCodigos* lista = ListaDeCodigoseSocial(QStringLiteral("tpCodMotAfast"));
  EXPECT_EQ(CodigosDaLista(*lista), daTabela);
}

TEST(CodigosDoLeiaute, CodigoDesconhecidoEhErroOndeSeEscreve) {
  EXPECT_EQ(CodigoVerificado(StrToCodMotAfast, QStringLiteral("40")), tpCodMotAfast::v40);
  EXPECT_EQ(CodigoVerificado(StrToCodIncFGTS, QStringLiteral("31")), tpCodIncFGTS::v31);
  // The decoder's own rules stay: a blank S/N indicator is "N".
  EXPECT_EQ(CodigoVerificado(StrToSimNao, QString()), tpSimNao::vN);
  const std::pair<std::function<void()>, const char*> recusados[] = {
      {[] { CodigoVerificado(StrToCodMotAfast, QStringLiteral("02")); }, "Código inválido para tpCodMotAfast: 02"},
      {[] { CodigoVerificado(StrToTpInsc, QStringLiteral(" 1")); }, "Código inválido para tpTpInsc:  1"},
      {[] { CodigoVerificado(StrToTipoAmbiente, QStringLiteral("3")); }, "Código inválido para TTipoAmbiente: 3"},
  };
  for (const auto& [escreve, mensagem] : recusados) {
    try {
      escreve();
      ADD_FAILURE() << "aceitou: " << mensagem;
    } catch (const EeSocialException& erro) {
      EXPECT_EQ(erro.Texto(), QString::fromUtf8(mensagem));
    }
  }
  // The readers of the government's answers keep the lenient decoder.
  bool ok = true;
  EXPECT_EQ(StrToCodMotAfast(ok, QStringLiteral("02")), tpCodMotAfast::v01);
  EXPECT_FALSE(ok);
}

}  // namespace
